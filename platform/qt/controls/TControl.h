#pragma once

#include "FormDesign.h"

class QWidget;
class TForm;

// The base of each of our control classes, which are Qt widgets: every control in a form is
// one of ours.
class TControl {
public:
    virtual ~TControl() = default;

protected:
    // Names and places the widget as its design says.
    TControl(QWidget& widget, const ControlDesign& design);
};
