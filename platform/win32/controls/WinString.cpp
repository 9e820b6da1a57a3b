/*
 * Reads a window's text into a String.
 */
#include "WinString.h"

String WindowText(HWND window)
{
    String text(static_cast<std::size_t>(GetWindowTextLengthW(window)), u'\0');
    // The count passed includes the terminator: 6 for five characters.
    if (!text.empty())
        text.resize(static_cast<std::size_t>(GetWindowTextW(
            window, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size() + 1))));
    return text;
}
