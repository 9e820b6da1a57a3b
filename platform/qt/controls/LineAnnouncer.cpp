#include "LineAnnouncer.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// From the window, a frame on the accessibility bus: Orca 48 drops an announcement that follows
// another from the same program within 0.1 s, but not one from a frame, so a quick second draw
// is heard too.
LineAnnouncer::LineAnnouncer(QWidget& list)
    : source_(*list.window())
{
}

void LineAnnouncer::Announce(const QString& line)
{
    QAccessibleAnnouncementEvent announcement(&source_, line);
    QAccessible::updateAccessibility(&announcement);
}

#else

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

// A widget that screen readers know as a notification, spoken with its name as it is shown.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget& owner)
        : QWidget(&owner)
    {
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

QAccessibleInterface* notificationRole(const QString& /*className*/, QObject* object)
{
    if (auto* notification = qobject_cast<Notification*>(object))
        return new QAccessibleWidget(notification, QAccessible::Notification);
    return nullptr;
}

void installNotificationRole() { QAccessible::installFactory(notificationRole); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installNotificationRole)

LineAnnouncer::LineAnnouncer(QWidget& list)
    : source_(*new Notification(list))
{
}

void LineAnnouncer::Announce(const QString& line)
{
    source_.hide();
    source_.setAccessibleName(line);
    source_.show();
}

#include "LineAnnouncer.moc"

#endif
