#pragma once

#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QLineEdit>

// The edit box (EditClass) as a QLineEdit, which selects its text on Tab only once screen
// readers have heard of the focus.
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
