#pragma once

#include <windows.h>

// Gives a window class the program's icon MAINICON, large and small, at the sizes the system
// shows them. Without a small icon of its own, registering a class would make one from the
// resource again for every class.
void GiveProgramIcon(WNDCLASSEXW& windowClass);
