#pragma once

#include "String.h"

#include <windows.h>

// Shows a modal message box with the stop icon and a single OK button, owned by `owner`, which
// stays disabled until OK (or Enter, or Escape) closes it; then the window that was active is
// active again. The text wraps anywhere, so even one unbroken word of thousands of characters
// fits the screen; beyond half the screen's height it scrolls. (MessageBoxW makes one such
// word a box seven thousand pixels wide, its OK button off the screen.)
void ShowErrorMessage(HWND owner, const String& caption, const String& text);
