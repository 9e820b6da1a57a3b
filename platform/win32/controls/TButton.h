#pragma once

#include "Property.h"
#include "TControl.h"

// The button (ButtonClass) as a BUTTON, subclassed to take Enter before the dialog manager does.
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
