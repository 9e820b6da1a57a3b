#pragma once

#include <QObject>

class QWidget;

// Turns Qt's accessibility bridge on when the desktop's screen-reader setting (org.a11y.Status
// on the session bus) is turned on after the program started. A workaround for Qt 6.4, which
// reads the setting once, at start ("QtDbus doesn't support notifications for property changes
// yet", DBusConnection::serviceRegistered); Qt 6.8 follows it itself, so this is built for Qt
// before 6.8 only. Under X11, Qt 6.4 connects to the accessibility bus anyway when the bus's
// address is on the root window, but leaves its bridge off. Without that connection (Wayland,
// or no accessibility bus at the start) the bridge stays off: only Qt's private DBusConnection,
// which nothing hands out, could connect it.
class ScreenReaderSettingFollower : public QObject {
    Q_OBJECT

public:
    // Follows from the window's first frame on, so that a start without a screen reader pays
    // nothing for it.
    explicit ScreenReaderSettingFollower(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void StatusChanged(
        const QString& interfaceName, const QVariantMap& changed, const QStringList&);
};
