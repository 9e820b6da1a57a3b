#pragma once

#include "OwnedForms.h"
#include "String.h"
#include "TForm.h"

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <functional>

// The optional initialisation hook that Initialize runs; none is installed unless set.
extern void (*InitProc)();

// The application object: owns every form it creates, runs the event loop until the main
// form closes, and reports failures that escape event handlers.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Makes the application object, runs the program's main block on it and returns the
    // process's exit code: the event loop's, or 1 after a failure escaping the block, which is
    // reported on standard error.
    static int Execute(int& argc, char** argv, const std::function<void()>& mainBlock);

    void Initialize();
    // Creates a form owned by the application; the first one created is the main form.
    // If creation fails, reference is left null and the failure propagates. The reference is
    // reset to null when the application object frees the form.
    template <typename Form> void CreateForm(Form*& reference) { forms_.Create(reference); }
    void Run();

    const String& Title() const { return title_; }
    TForm* MainForm() const { return forms_.Main(); }

    // The failure report; silent aborts are dropped.
    void HandleException(std::exception_ptr failure) noexcept;
    void ShowException(const String& message);

private:
    QApplication qt_;
    QTranslator qtTexts_;
    String title_;
    OwnedForms<TForm> forms_;
    int exitCode_ = 0;
};

extern TApplication* Application;
