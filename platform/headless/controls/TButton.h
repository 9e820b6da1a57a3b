#pragma once

#include "Property.h"
#include "TControl.h"

// A push button; a click is a call of Click.
class TButton : public TControl {
public:
    TButton(const String& formName, const ObjectDefinition& definition);

    String GetCaption() const { return caption_; }
    void SetCaption(const String& caption) { caption_ = caption; }
    Property<TButton, String, &TButton::GetCaption, &TButton::SetCaption> Caption { *this };

    TNotifyEvent OnClick;

    // Runs OnClick through the dispatch point, as a click on a toolkit's button does.
    void Click();
    // Binds OnClick to the form's method that the definition names.
    void Loaded(const PublishedMethods& methods) override;

private:
    String caption_;
    String onClickName_;
};
