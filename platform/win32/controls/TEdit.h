#pragma once

#include "Property.h"
#include "TControl.h"

// The edit box (EditClass) as an EDIT, with no length limit of its own.
class TEdit : public TControl {
public:
    TEdit(TForm& form, const ControlDesign& design);

    String GetText() const;
    void SetText(const String& text);
    Property<TEdit, String, &TEdit::GetText, &TEdit::SetText> Text { *this };

    bool GetEnabled() const;
    void SetEnabled(bool enabled);
    Property<TEdit, bool, &TEdit::GetEnabled, &TEdit::SetEnabled> Enabled { *this };
};
