#include "ErrorMessageBox.h"

#include "FontContext.h"
#include "TextWrap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int margin = 12;
constexpr int iconSize = 32;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 23;

struct Report {
    const String& caption;
    const String& text;
    HFONT font = nullptr;
};

// An empty dialog: the box builds its controls itself once it knows the text's size.
std::vector<WORD> emptyDialogTemplate()
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0); // no menu, class, title
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return words;
}

HFONT messageFont()
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// The edit control shows a line break only as CR LF.
String withCrLf(const String& lines)
{
    String text;
    for (const char16_t c : lines)
        c == u'\n' ? text += u"\r\n" : text += c;
    return text;
}

HWND child(HWND dialog, const wchar_t* windowClass, DWORD style, RECT place, int id, HFONT font)
{
    HWND control = CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, place.left,
        place.top, place.right - place.left, place.bottom - place.top, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// As wide as the text needs, at most half the screen; as high as the wrapped text needs, at
// most half the screen, with a scroll bar for the rest.
void build(HWND dialog, Report& report)
{
    SetWindowTextW(dialog, reinterpret_cast<const wchar_t*>(report.caption.c_str()));
    report.font = messageFont();
    RECT screen {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    const int screenWidth = screen.right - screen.left;
    const int screenHeight = screen.bottom - screen.top;

    const FontContext measuring(dialog, report.font);
    const auto measure = [&measuring](std::u16string_view piece) {
        return static_cast<double>(measuring.Extent(piece).cx);
    };
    const WrappedText wrapped = WrapToWidth(report.text, measure, screenWidth / 2.0);
    const TEXTMETRICW metrics = measuring.Metrics();

    const int fullHeight = wrapped.lines * metrics.tmHeight + 4;
    const int textHeight = std::min(fullHeight, screenHeight / 2);
    const bool scrolls = fullHeight > textHeight;
    const int textWidth = static_cast<int>(std::ceil(wrapped.width)) + metrics.tmAveCharWidth
        + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    const int clientWidth = std::max(2 * margin + iconSize + margin + textWidth, 200);
    const int textLeft = 2 * margin + iconSize;

    HWND icon = child(dialog, L"STATIC", SS_ICON,
        { margin, margin, margin + iconSize, margin + iconSize }, -1, report.font);
    SendMessageW(icon, STM_SETICON,
        reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    HWND text = child(dialog, L"EDIT",
        ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | (scrolls ? WS_VSCROLL : 0),
        { textLeft, margin, textLeft + textWidth, margin + textHeight }, -1, report.font);
    SetWindowTextW(text, reinterpret_cast<const wchar_t*>(withCrLf(wrapped.text).c_str()));
    const int buttonTop = margin + std::max(textHeight, iconSize) + margin;
    const int buttonLeft = (clientWidth - buttonWidth) / 2;
    HWND ok = child(dialog, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON,
        { buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight }, IDOK,
        report.font);
    SetWindowTextW(ok, L"OK");

    RECT outer { 0, 0, clientWidth, buttonTop + buttonHeight + margin };
    AdjustWindowRectEx(
        &outer, GetWindowLongW(dialog, GWL_STYLE), FALSE, GetWindowLongW(dialog, GWL_EXSTYLE));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(dialog, nullptr, screen.left + (screenWidth - width) / 2,
        screen.top + (screenHeight - height) / 2, width, height, SWP_NOZORDER);
    SetFocus(ok);
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        build(dialog, *reinterpret_cast<Report*>(lParam));
        return FALSE; // the focus is set
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

void ShowErrorMessage(HWND owner, const String& caption, const String& text)
{
    HWND previouslyActive = GetActiveWindow();
    Report report { caption, text };
    const std::vector<WORD> dialog = emptyDialogTemplate();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
        reinterpret_cast<const DLGTEMPLATE*>(dialog.data()), owner, dialogProcedure,
        reinterpret_cast<LPARAM>(&report));
    if (report.font)
        DeleteObject(report.font);
    if (previouslyActive && IsWindow(previouslyActive))
        SetActiveWindow(previouslyActive);
}
