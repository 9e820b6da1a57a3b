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
    ~TApplication() override;

private:
    int RunMainForm(TForm& main) override;
    void ShowReport(const String& caption, const String& text) override;
    // In a message box: a GUI program has no standard error to speak of.
    void ReportStartFailure(const String& message) override;
    void ReleaseInput() override;
    void ReportUnreportable() noexcept override;

    std::unique_ptr<ApplicationWindow> window_;
};

extern TApplication* Application;
