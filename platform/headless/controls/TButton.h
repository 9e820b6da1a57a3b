#pragma once

#include "Property.h"
#include "TControl.h"

// The button (ButtonClass) in memory; a click is a call of Click.
class TButton : public TControl {
public:
    TButton(TForm& form, const ControlDesign& design);

    String GetCaption() const { return caption_; }
    void SetCaption(const String& caption) { caption_ = caption; }
    Property<TButton, String, &TButton::GetCaption, &TButton::SetCaption> Caption { *this };

    TNotifyEvent OnClick;

    // Runs OnClick through the dispatch point, as a click on a toolkit's button does.
    void Click();

private:
    String caption_;
};
