/*
 * Turns a show command into the matching Qt call.
 */
#include "ShowWindowAs.h"

#include <QWidget>

void ShowWindowAs(QWidget& window, ShowCommand showCommand)
{
    switch (showCommand) {
    case ShowCommand::Maximized:
        window.showMaximized();
        break;
    case ShowCommand::MinimizedNoActivate:
        // Set before showing, since it governs whether that first show activates the window.
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.showMinimized();
        break;
    case ShowCommand::Normal:
        window.show();
        break;
    }
}
