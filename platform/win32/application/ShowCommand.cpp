/*
 * Reads how the starter wants the window shown, and maps ShowCommand values to the SW_ constants
 * of Windows.
 */
#include "ShowCommand.h"

#include <windows.h>

int StartupShowCommand()
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // wShowWindow means something only when this flag is set.
    if (startup.dwFlags & STARTF_USESHOWWINDOW)
        return startup.wShowWindow;
    return ShowCommand::Default;
}

int NativeShowCommand(int showCommand)
{
    switch (showCommand) {
    case ShowCommand::Maximized:
        return SW_SHOWMAXIMIZED;
    case ShowCommand::MinimizedNoActivate:
        return SW_SHOWMINNOACTIVE;
    default:
        return SW_SHOWNORMAL;
    }
}
