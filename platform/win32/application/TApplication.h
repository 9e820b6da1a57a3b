#pragma once

#include "ApplicationBase.h"
#include "ApplicationWindow.h"
#include "TForm.h"

#include <memory>

// The application object on Windows: the message loop, and failures reported in a message
// box.
class TApplication : public ApplicationBase<TApplication, TForm> {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // What ApplicationBase asks of the backend (ApplicationClass).
    int RunMainForm(TForm& main);
    void ShowReport(const String& caption, const String& text);
    // In a message box: a GUI program has no standard error to speak of.
    void ReportStartFailure(const String& message);
    void ReleaseInput();
    void ReportUnreportable() noexcept;

private:
    std::unique_ptr<ApplicationWindow> window_;
};
