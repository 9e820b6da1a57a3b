#pragma once

#include "NotifyEvent.h"
#include "Property.h"

#include <QPushButton>

// A push button that a click, Space, or Enter without Shift, Ctrl or Alt presses.
// It is never a default button, so Enter elsewhere in the window does not press it.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent = nullptr);

    Property<QString> Caption;
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
