#include "TApplication.h"

#include "ErrorMessageBox.h"
#include "PlatformContract.h"
#include "SystemDllSearch.h"

#include <windows.h>

#include <commctrl.h>

static_assert(ApplicationClass<TApplication, TForm>);

namespace {

// How the process was started to show its main form, as the system's samples read it:
// maximised, or minimised without activation, where the starter asked so; otherwise normally.
int startupShowCommand()
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int asked = startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : SW_SHOWDEFAULT;
    return asked == SW_SHOWMAXIMIZED || asked == SW_SHOWMINNOACTIVE ? asked : SW_SHOWNORMAL;
}

String executablePath()
{
    String path(MAX_PATH, u'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(
            nullptr, reinterpret_cast<wchar_t*>(path.data()), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : ApplicationBase(executablePath())
{
    RestrictDllSearchToSystem();
    // The manifest asks for Common Controls 6; this registers their classes.
    const INITCOMMONCONTROLSEX classes { sizeof classes, ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&classes);
    window_ = std::make_unique<ApplicationWindow>(Title());
    TForm::OwnedBy(window_->Handle());
}

TApplication::~TApplication()
{
    TForm::OwnedBy(nullptr);
}

int TApplication::RunMainForm(TForm& main)
{
    // Closing the main form ends the program.
    main.OnDestroy = [](TObject*) { PostQuitMessage(0); };
    window_->Show(main.Handle(), startupShowCommand());
    MSG message {};
    for (;;) {
        // The taskbar button once the queue first runs empty: by then the form is painted, and
        // its first frame does not wait for the button.
        if (!window_->ButtonShown() && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            window_->ShowButton();
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        // The dialog manager gives the form Tab, Shift+Tab and the arrow keys between controls.
        HWND form = GetAncestor(message.hwnd, GA_ROOT);
        if (form && IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void TApplication::ShowReport(const String& caption, const String& text)
{
    HWND owner = GetActiveWindow();
    if (!owner && MainForm())
        owner = MainForm()->Handle();
    ShowErrorMessage(owner, caption, text);
}

void TApplication::ReportStartFailure(const String& message) { ShowException(message); }

void TApplication::ReleaseInput() { ReleaseCapture(); }

void TApplication::ReportUnreportable() noexcept
{
    OutputDebugStringW(L"The failure report itself failed.\n");
}
