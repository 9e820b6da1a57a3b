// The system's own message box, the look and the WinEvents the failure report is compared with:
// a window of the caption given owns a MessageBoxW, so that the probe finds and reads it as it
// reads the program's report.
//   ReferenceBox.exe WINDOW_CAPTION BOX_CAPTION TEXT          the box at once
//   ReferenceBox.exe --on-click WINDOW_CAPTION BOX_CAPTION TEXT
//                     the box when the window's button is pressed, as the program's report
#include <windows.h>

#include <string_view>

namespace {

const wchar_t* boxCaption = nullptr;
const wchar_t* boxText = nullptr;

int showBox(HWND owner)
{
    return MessageBoxW(owner, boxText, boxCaption, MB_OK | MB_ICONHAND) == IDOK ? 0 : 1;
}

LRESULT CALLBACK ownerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        PostQuitMessage(showBox(window));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int onClick(const wchar_t* caption)
{
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = ownerProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"ReferenceOwner";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, caption,
        WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr, nullptr,
        windowClass.hInstance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"Melden", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 100, 100, 200, 40,
        window, nullptr, windowClass.hInstance, nullptr);
    MSG message {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message))
            DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 5 && argv[1] == std::wstring_view(L"--on-click")) {
        boxCaption = argv[3];
        boxText = argv[4];
        return onClick(argv[2]);
    }
    if (argc != 4)
        return 2;
    boxCaption = argv[2];
    boxText = argv[3];
    HWND window = CreateWindowExW(0, L"STATIC", argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE,
        CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr),
        nullptr);
    return showBox(window);
}
