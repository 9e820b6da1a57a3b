#pragma once

#include "NotifyEvent.h"
#include "String.h"

#include <map>

class QWidget;

// A form's event methods by name, for binding the names its definition gives.
using PublishedMethods = std::map<String, TNotifyEvent>;

// What each of our controls does while its form is loaded from the definition. Qt's own
// widgets in a form are not controls of ours and are left as they are.
class TControl {
public:
    virtual ~TControl() = default;

    // Positions and sizes were designed for another text height: multiply them by
    // numerator / denominator.
    virtual void ChangeScale(int numerator, int denominator) = 0;
    // Applies the design values the definition stored for this control, once the form has its
    // font and scale.
    virtual void Loaded(const PublishedMethods& methods) = 0;

    // The place in the keyboard's tab order, or -1 for a control that takes no focus.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

private:
    int tabOrder_ = -1;
};
Q_DECLARE_INTERFACE(TControl, "de.auslosung.TControl")

void ScaleGeometry(QWidget& control, int numerator, int denominator);
