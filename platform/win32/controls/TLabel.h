#pragma once

#include "Property.h"
#include "TControl.h"

// A caption that sizes itself to its text and keeps its top-left corner.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const ControlDesign& design);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

private:
    void autoSize();
};
