#pragma once

#include "ApplicationBase.h"
#include "DisplayFailureGuard.h"
#include "QtTextsOnDemand.h"
#include "ScreenReaderCatchUp.h"
#include "TForm.h"

#include <QApplication>

// Qt's application object, made before everything of ours, which needs it; a missing window
// system is reported plainly while it is made.
struct QtApplicationInstance {
    QtApplicationInstance(int& argc, char** argv);

    DisplayFailureGuard display;
    QApplication qt;
};

// The application object on Qt: Qt's event loop, and failures reported in a message box.
class TApplication : private QtApplicationInstance, public ApplicationBase<TApplication, TForm> {
public:
    TApplication(int& argc, char** argv);

    // What ApplicationBase asks of the backend (ApplicationClass).
    int RunMainForm(TForm& main);
    void ShowReport(const String& caption, const String& text);
    void ReportStartFailure(const String& message) { ReportStartFailureOnStandardError(message); }
    void ReleaseInput();
    void ReportUnreportable() noexcept { ReportUnreportableOnStandardError(); }

private:
    QtTextsOnDemand qtTexts_;
    ScreenReaderCatchUp screenReader_;
};
