#pragma once

#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QLabel>

// The label (LabelClass) as a plain-text QLabel, the buddy of its design's focus control.
class TLabel : public QLabel, public TControl {
    Q_OBJECT

public:
    TLabel(TForm& form, const ControlDesign& design);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

private:
    // Becomes the label of the control its design names, once the form has made it: the
    // control its mnemonic focuses and screen readers name by the caption.
    void findFocusControl();
    void autoSize();

    QString focusControl_;
};
