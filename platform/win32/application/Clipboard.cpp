/*
 * Hands the text to the clipboard in a movable global block, including its terminating zero.
 */
#include "Clipboard.h"

#include <cstring>

bool PutTextOnClipboard(HWND owner, const String& text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    // A successful SetClipboardData passes the block to the system; only after a failure must it
    // be freed here.
    if (!put)
        GlobalFree(memory);
    return put;
}
