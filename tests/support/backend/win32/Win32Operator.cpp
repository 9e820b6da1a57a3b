/*
 * Answers a report from within its own message loop. AnswerReport sets a timer and calls
 * opensReport, which does not return while the dialog is open; the timer's callback finds the
 * dialog, stores what it shows and posts OK. The result passes through variables shared by the
 * file, so calls must not nest.
 */
#include "Operator.h"

#include "WinString.h"

#include <windows.h>

namespace {

ShownReport answered;
bool answeredOne = false;

// The message: a static text beside the icon, or an edit box where it scrolls.
HWND messageControl(HWND dialog)
{
    if (HWND edit = FindWindowExW(dialog, nullptr, L"EDIT", nullptr))
        return edit;
    for (HWND text = FindWindowExW(dialog, nullptr, L"STATIC", nullptr); text;
         text = FindWindowExW(dialog, text, L"STATIC", nullptr))
        if ((GetWindowLongW(text, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            return text;
    return nullptr;
}

BOOL CALLBACK answerDialog(HWND window, LPARAM /*unused*/)
{
    wchar_t className[16] {};
    GetClassNameW(window, className, 16);
    // The class name of standard dialogs; TRUE goes on to the next window.
    if (!IsWindowVisible(window) || std::wstring_view(className) != L"#32770")
        return TRUE;
    String text;
    for (const char16_t c : WindowText(messageControl(window)))
        if (c != u'\r' && c != u'\n')
            text += c;
    answered = { WindowText(window), text };
    answeredOne = true;
    // Posted, not sent, so this callback returns before the dialog closes.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// The report's dialog runs its own message loop, which runs this thread's timers.
void CALLBACK lookForTheReport(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (answeredOne)
        return;
    EnumThreadWindows(GetCurrentThreadId(), answerDialog, 0);
    if (answeredOne)
        KillTimer(nullptr, timer);
}

} // namespace

void Press(TButton& button) { SendMessageW(button.Handle(), BM_CLICK, 0, 0); }

ShownReport AnswerReport(const std::function<void()>& opensReport)
{
    answered = {};
    answeredOne = false;
    // Without a window, the returned number is the only way to end the timer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, lookForTheReport);
    opensReport();
    if (!answeredOne)
        KillTimer(nullptr, timer);
    return answered;
}
