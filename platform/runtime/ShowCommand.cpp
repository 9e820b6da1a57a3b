/*
 * Works out how the main window opens from the start-up information Windows gives the process;
 * elsewhere the answer is Normal.
 */
#include "ShowCommand.h"

#ifdef _WIN32
#include <windows.h>
#endif

ShowCommand ShowCommandOf(int windowsShowValue)
{
    switch (windowsShowValue) {
    case 3:
        return ShowCommand::Maximized;
    case 7:
        return ShowCommand::MinimizedNoActivate;
    default:
        return ShowCommand::Normal;
    }
}

ShowCommand StartupShowCommand()
{
#ifdef _WIN32
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // wShowWindow holds a show value only when this flag is set; without it the window opens
    // normally.
    if (startup.dwFlags & STARTF_USESHOWWINDOW)
        return ShowCommandOf(startup.wShowWindow);
#endif
    return ShowCommand::Normal;
}
