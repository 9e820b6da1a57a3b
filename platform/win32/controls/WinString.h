#pragma once

#include "String.h"

#include <windows.h>

// The runtime's text and the wide Windows API are both UTF-16.
inline const wchar_t* WideOf(const String& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

String WindowText(HWND window);
