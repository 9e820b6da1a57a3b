#pragma once

#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QLabel>

// A caption that sizes itself to its text and keeps its top-left corner.
class TLabel : public QLabel, public TControl {
    Q_OBJECT

public:
    TLabel(TForm& form, const ControlDesign& design);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

    // Becomes the label of the control its design names, once the form has made it: the
    // control its mnemonic focuses and screen readers name by the caption.
    void FindFocusControl();

private:
    void autoSize();

    QString focusControl_;
};
