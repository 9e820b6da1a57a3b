/*
 * Waits for the window's first exposed frame, then subscribes on the session bus to property
 * changes and turns Qt's AT-SPI bridge on when one of them enables accessibility. Control passes
 * from the event filter through a queued call to StatusChanged, which looks the bridge up anew for
 * each signal it acts on. Nothing here turns the bridge off.
 */
#include "ScreenReaderSettingFollower.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

namespace {

// Qt's AT-SPI bridge, where the platform has one, once Qt has connected it to the
// accessibility bus.
QSpiAccessibleBridge* ConnectedBridge()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    auto* bridge
        = integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    return bridge && bridge->dBusConnection().isConnected() ? bridge : nullptr;
}

} // namespace

ScreenReaderSettingFollower::ScreenReaderSettingFollower(QWidget& window)
    : QObject(&window)
{
    // The window handle is null until the native window exists, so the window must be shown or
    // created first.
    window.windowHandle()->installEventFilter(this);
}

bool ScreenReaderSettingFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        // Later exposures must not subscribe again.
        watched->removeEventFilter(this);
        // From the event loop, once the frame is drawn.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QDBusConnection::sessionBus().connect(QStringLiteral("org.a11y.Bus"),
                    QStringLiteral("/org/a11y/bus"),
                    QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), this,
                    SLOT(StatusChanged(QString, QVariantMap, QStringList)));
            },
            Qt::QueuedConnection);
    }
    return false;
}

// A property missing from the map reads as false: ScreenReaderEnabled true alone passes, IsEnabled
// false alone does nothing.
void ScreenReaderSettingFollower::StatusChanged(
    const QString& interfaceName, const QVariantMap& changed, const QStringList&)
{
    // Either property on turns accessibility on, as Qt reads them at start.
    if (interfaceName != QLatin1String("org.a11y.Status") || QAccessible::isActive()
        || !(changed.value(QStringLiteral("IsEnabled")).toBool()
            || changed.value(QStringLiteral("ScreenReaderEnabled")).toBool()))
        return;
    // Without a connected bridge this signal is dropped; only a later one tries again.
    if (QSpiAccessibleBridge* bridge = ConnectedBridge())
        bridge->enabledChanged(true);
}
