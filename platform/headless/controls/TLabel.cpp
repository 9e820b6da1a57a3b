#include "TLabel.h"

// A caption not stored is empty.
TLabel::TLabel(const String& formName, const ObjectDefinition& definition)
    : TControl(formName, definition)
    , caption_(definition.Has(u"Caption") ? definition.Value(u"Caption") : String())
{
}
