/*
 * Declares an edit box whose Text and Enabled properties keep no copy: they read and write
 * QLineEdit's own state.
 */
#pragma once

#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QLineEdit>

// A single-line edit box that takes any characters.
class TEdit : public QLineEdit, public TControl {
    Q_OBJECT

public:
    TEdit(TForm& form, const ControlDesign& design);

    String GetText() const;
    void SetText(const String& text);
    Property<TEdit, String, &TEdit::GetText, &TEdit::SetText> Text { *this };

    bool GetEnabled() const;
    void SetEnabled(bool enabled);
    Property<TEdit, bool, &TEdit::GetEnabled, &TEdit::SetEnabled> Enabled { *this };

protected:
    // For focus by Tab, Backtab or shortcut, selecting all the text is put off to a queued call.
    void focusInEvent(QFocusEvent* event) override;
};
