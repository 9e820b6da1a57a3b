#pragma once

#include "Property.h"
#include "TControl.h"

// The label (LabelClass) as a STATIC without mnemonics, sized in its font.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const ControlDesign& design);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

private:
    void autoSize();
};
