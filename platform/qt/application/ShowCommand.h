#pragma once

class QWidget;

// The show commands a process can be started with that change how its main window opens:
// SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE and SW_SHOWDEFAULT of the Windows API.
namespace ShowCommand {
constexpr int Maximized = 3;
constexpr int MinimizedNoActivate = 7;
constexpr int Default = 10;
}

// The show command this process was started with, or the default where none is passed.
int StartupShowCommand();

// Maximised, minimised and not activated, or normally for any other command.
void ShowWindowAs(QWidget& window, int showCommand);
