#pragma once

#include "NativeWindow.h"
#include "String.h"

#include <windows.h>

// The program's one taskbar button, captioned with the application's title: a window of no
// size that owns the forms, so that they have no buttons of their own. Minimising it hides the
// main form, restoring it shows the form again, and activating it activates the form.
class ApplicationWindow : public NativeWindow<ApplicationWindow> {
public:
    explicit ApplicationWindow(const String& title);
    ~ApplicationWindow();

    // The form, normally; the button alone when the program starts minimised.
    void Show(HWND mainForm, int showCommand);
    bool ButtonShown() const { return IsWindowVisible(handle_) != FALSE; }
    void ShowButton() { ShowWindow(handle_, SW_SHOWNA); }

private:
    friend NativeWindow;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void activateForm() const;

    HWND mainForm_ = nullptr;
};
