#pragma once

#include "FormDesign.h"
#include "PlainObject.h"

#include <windows.h>

class TForm;

// A native child window of a form's window, created as its design says, in the form's font
// (none: the system's).
class TControl : public TObject {
public:
    TControl(HWND form, HFONT font, const ControlDesign& design, const wchar_t* windowClass,
        DWORD style, DWORD extendedStyle = 0);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return handle_; }

    // A notification (WM_COMMAND code) the control sent its form.
    virtual void Notify(WORD code);

private:
    HWND handle_;
};
