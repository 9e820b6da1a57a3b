#pragma once

#include "ApplicationTexts.h"
#include "Dispatch.h"
#include "FailureMessage.h"
#include "OwnedForms.h"
#include "String.h"

#include <cstdio>
#include <exception>
#include <functional>

// The optional initialisation hook that Initialize runs; none is installed unless set.
extern void (*InitProc)();

// The application object while it lives: the backend's TApplication, made by Execute.
class TApplication;
extern TApplication* Application;

// What every backend's application object does alike: it owns every form it creates, is
// titled after the executable, runs the main form until it closes, and reports failures that
// escape event handlers. The backend, Derived, shows the form and the report, and runs
// the event loop: it has every hook ApplicationClass names (PlatformContract.h), and where it
// knows no better place for a failure's message, its hook calls the standard-error one below.
template <typename Derived, typename Form> class ApplicationBase {
public:
    ApplicationBase(const ApplicationBase&) = delete;
    ApplicationBase& operator=(const ApplicationBase&) = delete;

    void Initialize()
    {
        if (InitProc)
            InitProc();
    }
    // Creates a form owned by the application; the first one created is the main form.
    // If creation fails, reference is left null and the failure propagates. The reference is
    // reset to null when the application object frees the form.
    template <typename Created> void CreateForm(Created*& reference) { forms_.Create(reference); }
    void Run()
    {
        if (MainForm())
            exitCode_ = derived().RunMainForm(*MainForm());
    }

    const String& Title() const { return title_; }
    Form* MainForm() const { return forms_.Main(); }

    // The failure report; silent aborts are dropped.
    void HandleException(std::exception_ptr failure) noexcept
    {
        derived().ReleaseInput();
        try {
            if (const auto message = FailureMessage(failure))
                ShowException(*message);
        } catch (...) {
            derived().ReportUnreportable();
        }
    }
    void ShowException(const String& message)
    {
        derived().ShowReport(title_, ReportedMessage(message));
    }

    // Makes the application object, runs the program's main block on it and returns the
    // process's exit code: the event loop's, or 1 after a failure escaping the block, which
    // ReportStartFailure reports.
    static int Execute(int& argc, char** argv, const std::function<void()>& mainBlock)
    {
        Derived application(argc, argv);
        try {
            mainBlock();
            return application.exitCode_;
        } catch (...) {
            application.ReportStartFailure(
                FailureMessage(std::current_exception()).value_or(String()));
            return 1;
        }
    }

protected:
    explicit ApplicationBase(const String& executablePath)
        : title_(ApplicationTitle(executablePath))
    {
        Application = &derived();
        SetFailureSink(report);
    }
    ~ApplicationBase()
    {
        Application = nullptr;
        SetFailureSink(nullptr);
        forms_.Clear();
    }

    // ReportStartFailure and ReportUnreportable on standard error.
    void ReportStartFailureOnStandardError(const String& message) const
    {
        std::fprintf(
            stderr, "%s: %s\n", ToUtf8(title_).c_str(), ToUtf8(ReportedMessage(message)).c_str());
    }
    static void ReportUnreportableOnStandardError() noexcept
    {
        std::fputs("The failure report itself failed.\n", stderr);
    }

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
    static void report(std::exception_ptr failure) noexcept
    {
        static_cast<Derived*>(Application)->HandleException(failure);
    }

    String title_;
    OwnedForms<Form> forms_;
    int exitCode_ = 0;
};
