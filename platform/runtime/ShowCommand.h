#pragma once

// The show commands a process can be started with that change how its main window opens:
// SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE and SW_SHOWDEFAULT of the Windows API.
namespace ShowCommand {
constexpr int Maximized = 3;
constexpr int MinimizedNoActivate = 7;
constexpr int Default = 10;
}

// The show command this process was started with (Windows' start-up information), or the
// default where none is passed, as on every other system.
int StartupShowCommand();
