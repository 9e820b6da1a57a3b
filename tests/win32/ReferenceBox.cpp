// The system's own message box, the look the failure report is compared with: a window of the
// caption given owns a MessageBoxW, so that the probe finds and reads it as it reads the
// program's report.
//   ReferenceBox.exe WINDOW_CAPTION BOX_CAPTION TEXT
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4)
        return 2;
    HWND window = CreateWindowExW(0, L"STATIC", argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE,
        CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr),
        nullptr);
    return MessageBoxW(window, argv[3], argv[2], MB_OK | MB_ICONHAND) == IDOK ? 0 : 1;
}
