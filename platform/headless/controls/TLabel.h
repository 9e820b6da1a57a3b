/*
 * Keeps a label's caption as a string, which the Caption property reads and writes through
 * GetCaption and SetCaption.
 */
#pragma once

#include "Property.h"
#include "TControl.h"

// A caption.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const ControlDesign& design);

    String GetCaption() const { return caption_; }
    void SetCaption(const String& caption) { caption_ = caption; }
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

private:
    String caption_;
};
