#include "ErrorMessageBox.h"

#include "Clipboard.h"
#include "FontContext.h"
#include "ReportTextFit.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace {

// In dialog units of the message font, as the system lays out its boxes: a quarter of the
// average character width across, an eighth of the text height down.
constexpr int marginUnits = 7;
constexpr int buttonWidthUnits = 50;
constexpr int buttonHeightUnits = 14;
constexpr int minimumWidthUnits = 133;

struct DialogUnits {
    int across;
    int down;
    int X(int units) const { return MulDiv(units, across, 4); }
    int Y(int units) const { return MulDiv(units, down, 8); }
};

DialogUnits dialogUnits(const FontContext& measuring)
{
    const SIZE alphabet = measuring.Extent(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return { (alphabet.cx / 26 + 1) / 2, measuring.Metrics().tmHeight };
}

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

// An edit control shows a line break only as CR LF.
String withCrLf(const String& lines)
{
    String text;
    for (const char16_t c : lines)
        c == u'\n' ? text += u"\r\n" : text += c;
    return text;
}

// The box as the system's boxes copy it: caption, message and buttons between rules.
String asCopiedText(const Report& report)
{
    const String rule = u"---------------------------\r\n";
    return rule + report.caption + u"\r\n" + rule + withCrLf(report.text) + u"\r\n" + rule
        + u"OK   \r\n" + rule;
}

// Ctrl+C copies the whole box wherever its focus is, as in the system's boxes.
LRESULT CALLBACK copyingProcedure(
    HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR /*data*/)
{
    const bool copy = message == WM_KEYDOWN && wParam == 'C' && GetKeyState(VK_CONTROL) < 0;
    if (copy)
        SendMessageW(GetParent(control), WM_COPY, 0, 0);
    if (copy || (message == WM_CHAR && wParam == 3)) // Ctrl+C's character, already answered
        return 0;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, copyingProcedure, id);
    return DefSubclassProc(control, message, wParam, lParam);
}

void copyOnCtrlC(HWND control) { SetWindowSubclass(control, copyingProcedure, 0, 0); }

HWND child(HWND dialog, const wchar_t* windowClass, DWORD style, int id, HFONT font)
{
    HWND control
        = CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void place(HWND control, const RECT& bounds)
{
    SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
        bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT workArea()
{
    RECT screen {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    return screen;
}

// The runtime's size rule (FitReportText) for a static text, which shows the lines alone, or
// the edit control that scrolls, which needs a few pixels more than its lines.
FittedReportText fitText(const FontContext& measuring, const String& text, const RECT& screen)
{
    TextViewMetrics view;
    view.lineHeight = measuring.Metrics().tmHeight;
    view.scrollingPaddingDown = 4;
    view.scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    const auto measure = [&measuring](std::u16string_view piece) {
        return static_cast<double>(measuring.Extent(piece).cx);
    };
    return FitReportText(
        text, measure, view, screen.right - screen.left, screen.bottom - screen.top);
}

// A static text as the system's boxes show it; only a message taller than half the screen
// goes into a read-only edit control, for its scroll bar.
HWND textControl(HWND dialog, bool scrolls, HFONT font)
{
    return scrolls
        ? child(dialog, L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, -1, font)
        : child(dialog, L"STATIC", SS_LEFT | SS_NOPREFIX, -1, font);
}

// The edit control keeps margins of its own inside its width, which depend on the font and
// are known once it is made.
SIZE textSize(HWND text, const FittedReportText& fitted)
{
    const LRESULT margins = fitted.scrolls ? SendMessageW(text, EM_GETMARGINS, 0, 0) : 0;
    return { fitted.width + LOWORD(margins) + HIWORD(margins), fitted.height };
}

struct Layout {
    RECT icon;
    RECT text;
    RECT ok;
    SIZE client;
};

// The icon and the text beside it, OK centred below them, in margins of the message font; the
// icon in the system's size, so that the box grows with the screen's resolution.
Layout layOut(const DialogUnits& units, SIZE text)
{
    const int textWidth = text.cx;
    const int textHeight = text.cy;
    const int marginX = units.X(marginUnits);
    const int marginY = units.Y(marginUnits);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    const int textLeft = 2 * marginX + iconWidth;
    const int buttonWidth = units.X(buttonWidthUnits);
    const int buttonHeight = units.Y(buttonHeightUnits);
    const int clientWidth = std::max(textLeft + textWidth + marginX,
        std::max(2 * marginX + buttonWidth, units.X(minimumWidthUnits)));
    // A text shorter than the icon stands beside its middle.
    const int bodyHeight = std::max(textHeight, iconHeight);
    const int iconTop = marginY + (bodyHeight - iconHeight) / 2;
    const int textTop = marginY + (bodyHeight - textHeight) / 2;
    const int buttonTop = marginY + bodyHeight + marginY;
    const int buttonLeft = (clientWidth - buttonWidth) / 2;
    return { { marginX, iconTop, marginX + iconWidth, iconTop + iconHeight },
        { textLeft, textTop, textLeft + textWidth, textTop + textHeight },
        { buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight },
        { clientWidth, buttonTop + buttonHeight + marginY } };
}

// Not activated before it shows: the system's box raises no focus event for itself.
void centre(HWND dialog, SIZE client, const RECT& screen)
{
    RECT outer { 0, 0, client.cx, client.cy };
    AdjustWindowRectEx(
        &outer, GetWindowLongW(dialog, GWL_STYLE), FALSE, GetWindowLongW(dialog, GWL_EXSTYLE));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(dialog, nullptr, screen.left + (screen.right - screen.left - width) / 2,
        screen.top + (screen.bottom - screen.top - height) / 2, width, height,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

void build(HWND dialog, Report& report)
{
    SetWindowTextW(dialog, reinterpret_cast<const wchar_t*>(report.caption.c_str()));
    report.font = messageFont();
    const RECT screen = workArea();
    // Icon, button, text: the order in which the system's box makes them, and so announces them
    // to screen readers.
    HWND icon = child(dialog, L"STATIC", SS_ICON, -1, report.font);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    HWND ok = child(dialog, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, report.font);
    SetWindowTextW(ok, L"OK");
    const FontContext measuring(dialog, report.font);
    const FittedReportText fitted = fitText(measuring, report.text, screen);
    HWND text = textControl(dialog, fitted.scrolls, report.font);
    const Layout layout = layOut(dialogUnits(measuring), textSize(text, fitted));

    place(icon, layout.icon);
    place(text, layout.text);
    SetWindowTextW(text, reinterpret_cast<const wchar_t*>(withCrLf(fitted.wrapped.text).c_str()));
    if (fitted.scrolls)
        copyOnCtrlC(text);
    copyOnCtrlC(ok);
    place(ok, layout.ok);
    centre(dialog, layout.client, screen);
    SetFocus(ok);
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        build(dialog, *reinterpret_cast<Report*>(lParam));
        MessageBeep(MB_ICONHAND);
        return FALSE; // the focus is set
    case WM_COPY:
        PutTextOnClipboard(
            dialog, asCopiedText(*reinterpret_cast<Report*>(GetWindowLongPtrW(dialog, DWLP_USER))));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // The system's colours of a dialog's text, as its own message box draws it.
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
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
