#include "ScreenReaderCatchUp.h"

#include <QAccessibleEvent>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The window's first child taken out and put back at the same place, as the screen reader
// sees it: its tree stays the same, and Orca 48 forgets the objects it holds for dead.
void ReinsertFirstChild(QWidget& window)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&window);
    if (!view || view->childCount() == 0)
        return;
    QAccessibleEvent reinserted(view->child(0), QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&reinserted);
}

// What Qt sends as a window becomes active, and the focus within it.
void AnnounceActivation(QWidget& window)
{
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activation(&window, active);
    QAccessible::updateAccessibility(&activation);
    if (QWidget* focus = QApplication::focusWidget()) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

} // namespace

ScreenReaderCatchUp::ScreenReaderCatchUp() { QAccessible::installActivationObserver(this); }

ScreenReaderCatchUp::~ScreenReaderCatchUp() { QAccessible::removeActivationObserver(this); }

void ScreenReaderCatchUp::accessibilityActiveChanged(bool active)
{
    // Qt may report the same state more than once.
    if (active == active_)
        return;
    active_ = active;
    if (!active)
        return;
    // Qt calls this before its bridge can send anything: a window active now was announced to
    // no one. What goes to the screen reader goes from the event loop, once the bridge is there.
    QPointer<QWidget> unannounced = QApplication::activeWindow();
    QMetaObject::invokeMethod(
        qApp,
        [unannounced] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    ReinsertFirstChild(*window);
            }
            if (unannounced && unannounced == QApplication::activeWindow())
                AnnounceActivation(*unannounced);
        },
        Qt::QueuedConnection);
}
