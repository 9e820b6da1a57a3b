#pragma once

#include "Property.h"
#include "TControl.h"

// A push button that a click, Space, or Enter without Shift, Ctrl or Alt presses.
// It is never a default button, so Enter elsewhere in the window does not press it.
class TButton : public TControl {
public:
    TButton(TForm& form, const ControlDesign& design);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TButton, String, &TButton::GetCaption, &TButton::SetCaption> Caption { *this };

    TNotifyEvent OnClick;

    void Notify(WORD code) override;

private:
    static LRESULT CALLBACK keys(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);
};
