#pragma once

#include "TForm.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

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
    // process's exit code. A failure escaping the block is reported on standard error: 1.
    static int Execute(int& argc, char** argv, const std::function<void()>& mainBlock);

    void Initialize();
    // Creates a form owned by the application; the first one created is the main form.
    // If creation fails, reference is left null and the failure propagates.
    template <typename Form> void CreateForm(Form*& reference);
    void Run();

    const QString& Title() const { return title_; }
    TForm* MainForm() const { return mainForm_; }

    // The failure report; silent aborts are dropped.
    void HandleException(std::exception_ptr failure) noexcept;
    void ShowException(const QString& message);

private:
    void addForm(std::unique_ptr<TForm> form);

    QApplication qt_;
    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

template <typename Form> void TApplication::CreateForm(Form*& reference)
{
    reference = nullptr;
    auto form = std::make_unique<Form>();
    Form* created = form.get();
    addForm(std::move(form));
    reference = created;
}
