#include "ApplicationWindow.h"

#include "WinString.h"

namespace {

constexpr wchar_t className[] = L"TApplication";

} // namespace

// At the middle of the screen, of no size: visible to the taskbar and to Alt+Tab, yet nothing
// on the screen.
ApplicationWindow::ApplicationWindow(const String& title)
{
    Register(className, nullptr, nullptr);
    Create(className, WideOf(title),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS,
        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr);
}

ApplicationWindow::~ApplicationWindow() { Destroy(); }

// Started minimised, the main form stays hidden until the button restores the program.
void ApplicationWindow::Show(HWND mainForm, int showCommand)
{
    mainForm_ = mainForm;
    if (showCommand == SW_SHOWMINNOACTIVE) {
        ShowWindow(handle_, SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(mainForm_, showCommand);
    UpdateWindow(mainForm_);
}

// The form, or the report it shows, takes the activation the button gave.
void ApplicationWindow::activateForm() const
{
    HWND popup = GetLastActivePopup(handle_);
    if (popup == handle_ || !IsWindowEnabled(popup))
        popup = mainForm_;
    if (popup && IsWindowVisible(popup))
        SetActiveWindow(popup);
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (!mainForm_ || !IsWindow(mainForm_))
            break;
        // Windows hides only owned pop-ups with their owner; the form is an overlapped window.
        if (wParam == SIZE_MINIMIZED) {
            ShowWindow(mainForm_, SW_HIDE);
        } else if (wParam == SIZE_RESTORED && !IsWindowVisible(mainForm_)) {
            ShowWindow(mainForm_, SW_SHOW);
            activateForm();
        }
        return 0;
    case WM_SETFOCUS:
        activateForm();
        return 0;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
