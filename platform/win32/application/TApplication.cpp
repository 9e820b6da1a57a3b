#include "TApplication.h"

#include "ApplicationTexts.h"
#include "Dispatch.h"
#include "ErrorMessageBox.h"
#include "FailureMessage.h"
#include "ShowCommand.h"
#include "SystemDllSearch.h"

#include <windows.h>

TApplication* Application = nullptr;
void (*InitProc)() = nullptr;

namespace {

void reportToTheApplication(std::exception_ptr failure) noexcept
{
    Application->HandleException(failure);
}

// What ShowWindow is given for the start-up show command: maximised, minimised without
// activation, or normally.
int nativeShowCommand(int showCommand)
{
    switch (showCommand) {
    case ShowCommand::Maximized:
        return SW_SHOWMAXIMIZED;
    case ShowCommand::MinimizedNoActivate:
        return SW_SHOWMINNOACTIVE;
    default:
        return SW_SHOWNORMAL;
    }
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
    : title_(ApplicationTitle(executablePath()))
{
    RestrictDllSearchToSystem();
    Application = this;
    SetFailureSink(reportToTheApplication);
}

TApplication::~TApplication()
{
    SetFailureSink(nullptr);
    forms_.Clear();
    Application = nullptr;
}

int TApplication::Execute(int& argc, char** argv, const std::function<void()>& mainBlock)
{
    TApplication application(argc, argv);
    try {
        mainBlock();
        return application.exitCode_;
    } catch (...) {
        const String message = FailureMessage(std::current_exception()).value_or(String());
        application.ShowException(message);
        return 1;
    }
}

void TApplication::Initialize()
{
    if (InitProc)
        InitProc();
}

void TApplication::Run()
{
    TForm* main = MainForm();
    if (!main)
        return;
    // Closing the main form ends the program.
    main->OnDestroy = [](TObject*) { PostQuitMessage(0); };
    HWND window = main->Handle();
    ShowWindow(window, nativeShowCommand(StartupShowCommand()));
    UpdateWindow(window);
    MSG message {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives the form Tab, Shift+Tab and the arrow keys between controls.
        HWND form = GetAncestor(message.hwnd, GA_ROOT);
        if (form && IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    exitCode_ = static_cast<int>(message.wParam);
}

void TApplication::HandleException(std::exception_ptr failure) noexcept
{
    ReleaseCapture();
    try {
        if (const auto message = FailureMessage(failure))
            ShowException(*message);
    } catch (...) {
        OutputDebugStringW(L"The failure report itself failed.\n");
    }
}

void TApplication::ShowException(const String& message)
{
    HWND owner = GetActiveWindow();
    if (!owner && MainForm())
        owner = MainForm()->Handle();
    ShowErrorMessage(owner, title_, ReportedMessage(message));
}
