#include "ShowCommand.h"

#ifdef _WIN32
#include <windows.h>
#endif

int StartupShowCommand()
{
#ifdef _WIN32
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW)
        return startup.wShowWindow;
#endif
    return ShowCommand::Default;
}
