#pragma once

#include "Property.h"
#include "String.h"
#include "TControl.h"
#include "TObject.h"

#include <QPushButton>

// The button (ButtonClass) as a QPushButton that is never auto-default and takes Enter itself.
class TButton : public QPushButton, public TControl {
    Q_OBJECT

public:
    TButton(TForm& form, const ControlDesign& design);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TButton, String, &TButton::GetCaption, &TButton::SetCaption> Caption { *this };

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
