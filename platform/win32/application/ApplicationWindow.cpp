#include "ApplicationWindow.h"

#include "ProgramIcon.h"
#include "WinString.h"

namespace {

constexpr wchar_t className[] = L"TApplication";

void registerClass(WNDPROC procedure)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    GiveProgramIcon(windowClass);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

} // namespace

// At the middle of the screen, of no size: visible to the taskbar and to Alt+Tab, yet nothing
// on the screen.
ApplicationWindow::ApplicationWindow(const String& title)
{
    registerClass(windowProcedure);
    handle_ = CreateWindowExW(0, className, WideOf(title),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS,
        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
        nullptr, GetModuleHandleW(nullptr), this);
}

ApplicationWindow::~ApplicationWindow()
{
    if (handle_ && IsWindow(handle_)) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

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

LRESULT CALLBACK ApplicationWindow::windowProcedure(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = static_cast<ApplicationWindow*>(
            reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* application
        = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!application)
        return DefWindowProcW(window, message, wParam, lParam);
    return application->handle(message, wParam, lParam);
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

LRESULT ApplicationWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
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
