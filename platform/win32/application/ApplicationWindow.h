#pragma once

#include "String.h"

#include <windows.h>

// The program's one taskbar button, captioned with the application's title: a window of no
// size that owns the forms, so that they have no buttons of their own. Minimising it hides the
// main form, restoring it shows the form again, and activating it activates the form.
class ApplicationWindow {
public:
    explicit ApplicationWindow(const String& title);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND Handle() const { return handle_; }
    // The form, normally; the button alone when the program starts minimised.
    void Show(HWND mainForm, int showCommand);
    bool ButtonShown() const { return IsWindowVisible(handle_) != FALSE; }
    void ShowButton() { ShowWindow(handle_, SW_SHOWNA); }

private:
    static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void activateForm() const;

    HWND handle_ = nullptr;
    HWND mainForm_ = nullptr;
};
