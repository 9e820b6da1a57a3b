#pragma once

#include "Property.h"
#include "TControl.h"

// A caption that sizes itself to its text and keeps its top-left corner.
class TLabel : public TControl {
public:
    TLabel(const FormWindow& form, const ObjectDefinition& definition);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

    void Loaded(const PublishedMethods& methods) override;

private:
    void autoSize();
};
