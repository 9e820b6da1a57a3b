#include "TButton.h"

#include "Dispatch.h"
#include "FormRules.h"

// A caption not stored is empty.
TButton::TButton(const String& formName, const ObjectDefinition& definition)
    : TControl(formName, definition)
    , caption_(definition.Has(u"Caption") ? definition.Value(u"Caption") : String())
    , onClickName_(definition.Has(u"OnClick") ? definition.Value(u"OnClick") : String())
{
}

void TButton::Click()
{
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}

void TButton::Loaded(const PublishedMethods& methods)
{
    if (onClickName_.empty())
        return;
    OnClick = BoundMethod(methods, onClickName_, FormName() + u"." + Name() + u".OnClick");
}
