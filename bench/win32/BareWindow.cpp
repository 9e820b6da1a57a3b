// The reference for the Windows draw window: the same five controls with the same places,
// texts and font, built in code with the plain Windows API and nothing of this program's own.
#include <windows.h>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Sent before a label is drawn, with its device context in wParam. The returned brush fills
    // the label's background, and SetBkColor gives the text cells the same colour. A system colour
    // brush belongs to Windows and must not be deleted.
    case WM_CTLCOLORSTATIC:
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Creates one visible child control; the parent destroys it along with itself. Calls run in tab
// order, because Windows steps through sibling controls in the order of their creation: list,
// button, edit box.
HWND control(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, DWORD extended,
    int left, int top, int width, int height, HFONT font)
{
    HWND child = CreateWindowExW(extended, kind, text, WS_CHILD | WS_VISIBLE | style, left, top,
        width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Without this message a control draws in the system font. The control doesn't take ownership
    // of the handle, so the caller keeps the font alive and deletes it.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

} // namespace

int main()
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour must be the colour's index plus one, so that
    // index 0 differs from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Auslosung Gewinnspiel", WS_OVERLAPPEDWINDOW,
        351, 223, 537, 364, nullptr, nullptr, windowClass.hInstance, nullptr);
    // A negative height asks for characters 11 pixels high; a positive one would mean the cell,
    // internal leading included.
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    control(window, L"STATIC", L"11", SS_LEFT, 0, 256, 296, 12, 13, font);
    control(window, L"STATIC", L"G\u00fcltige Teilnehmerzahl:", SS_LEFT, 0, 24, 24, 110, 13, font);
    // LBS_NOINTEGRALHEIGHT keeps the height at 153; otherwise the list would shrink to whole
    // lines, such as 11 lines of 13 pixels, 143 in all, plus the border.
    HWND list = control(window, L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
        WS_EX_CLIENTEDGE, 24, 64, 481, 153, font);
    SendMessageW(list, LB_SETITEMHEIGHT, 0, 13);
    control(window, L"BUTTON", L"Zufallszahl erstellen", WS_TABSTOP | BS_PUSHBUTTON, 0, 160, 240,
        217, 41, font);
    control(
        window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 168, 16, 97, 21, font);
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(list);
    MSG message {};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so comparing with 0 ends the loop on
    // both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and other dialog keys. A message it has processed must not be dispatched a
        // second time.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return static_cast<int>(message.wParam);
}
