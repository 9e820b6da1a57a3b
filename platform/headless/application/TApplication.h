#pragma once

#include "ApplicationBase.h"
#include "TForm.h"

#include <vector>

// What one failure report showed.
struct FailureReport {
    String caption;
    String text;
};

// The application object without a toolkit: Run returns at once, as an event loop told to
// quit would, and a failure report is recorded rather than shown.
class TApplication : public ApplicationBase<TApplication, TForm> {
public:
    TApplication(int& argc, char** argv);

    // The failure reports so far, oldest first.
    std::vector<FailureReport> Reports;

    // What ApplicationBase asks of the backend (ApplicationClass); there is no mouse to let go.
    int RunMainForm(TForm& main);
    void ShowReport(const String& caption, const String& text);
    void ReportStartFailure(const String& message) { ReportStartFailureOnStandardError(message); }
    void ReleaseInput() { }
    void ReportUnreportable() noexcept { ReportUnreportableOnStandardError(); }
};
