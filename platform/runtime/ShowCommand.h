#pragma once

// How the main window opens: maximised, minimised without activation, or normally.
enum class ShowCommand { Normal, Maximized, MinimizedNoActivate };

// The show command of a Windows start-up show value (SW_...): SW_SHOWMAXIMIZED (3) and
// SW_SHOWMINNOACTIVE (7) change how the window opens, every other value opens it normally.
ShowCommand ShowCommandOf(int windowsShowValue);

// The show command this process was started with (Windows' start-up information), or Normal
// where none is passed, as on every other system.
ShowCommand StartupShowCommand();
