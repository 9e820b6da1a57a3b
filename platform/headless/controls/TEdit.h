/*
 * Keeps an edit box's text and enabled state as plain values, which handlers read and assign
 * through properties bound to the getters and setters.
 */
#pragma once

#include "Property.h"
#include "TControl.h"

// The edit box (EditClass) in memory.
class TEdit : public TControl {
public:
    TEdit(TForm& form, const ControlDesign& design);

    String GetText() const { return text_; }
    void SetText(const String& text) { text_ = text; }
    Property<TEdit, String, &TEdit::GetText, &TEdit::SetText> Text { *this };

    bool GetEnabled() const { return enabled_; }
    // Only records the flag: SetText still replaces the text while it is false.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    Property<TEdit, bool, &TEdit::GetEnabled, &TEdit::SetEnabled> Enabled { *this };

private:
    String text_;
    bool enabled_ = true;
};
