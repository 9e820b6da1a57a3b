#pragma once

#include "String.h"

#include <windows.h>

// Replaces the clipboard's contents with the text, for the window given as the clipboard's
// owner; false if another program holds the clipboard open.
bool PutTextOnClipboard(HWND owner, const String& text);
