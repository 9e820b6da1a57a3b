#pragma once

#include "Property.h"
#include "TControl.h"

// The label (LabelClass) in memory: it draws no text, so it keeps its designed size.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const ControlDesign& design);

    String GetCaption() const { return caption_; }
    void SetCaption(const String& caption) { caption_ = caption; }
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

private:
    String caption_;
};
