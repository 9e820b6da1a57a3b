#pragma once

#include "NotifyEvent.h"
#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QPushButton>

// A push button that a click, Space, or Enter without Shift, Ctrl or Alt presses.
// It is never a default button, so Enter elsewhere in the window does not press it.
class TButton : public QPushButton, public TControl {
    Q_OBJECT
    Q_INTERFACES(TControl)

public:
    explicit TButton(QWidget* parent = nullptr);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TButton, String, &TButton::GetCaption, &TButton::SetCaption> Caption { *this };

    TNotifyEvent OnClick;

    void ChangeScale(int numerator, int denominator) override;
    // Binds OnClick to the form's method that the definition names.
    void Loaded(const PublishedMethods& methods) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
