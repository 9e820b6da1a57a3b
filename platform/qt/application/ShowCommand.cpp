/*
 * Reads the show command from the Windows startup information, or falls back to Default, and opens
 * a window by it.
 */
#include "ShowCommand.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int StartupShowCommand()
{
#ifdef Q_OS_WIN
    STARTUPINFOW startup {};
    GetStartupInfoW(&startup);
    // The field wShowWindow holds a valid value only when this flag is set.
    if (startup.dwFlags & STARTF_USESHOWWINDOW)
        return startup.wShowWindow;
#endif
    return ShowCommand::Default;
}

void ShowWindowAs(QWidget& window, int showCommand)
{
    switch (showCommand) {
    case ShowCommand::Maximized:
        window.showMaximized();
        break;
    case ShowCommand::MinimizedNoActivate:
        // Has to be set before the window is shown to keep it from being activated.
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.showMinimized();
        break;
    default:
        window.show();
        break;
    }
}
