#pragma once

#include "TObject.h"
#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QPushButton>

// A push button that a click, Space, or Enter without Shift, Ctrl or Alt presses.
// It is never a default button, so Enter elsewhere in the window does not press it.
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
