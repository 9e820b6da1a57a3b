#include "TListBox.h"

#include "Scaled.h"

TListBox::TListBox(const String& formName, const ObjectDefinition& definition)
    : TControl(formName, definition)
    , itemHeight_(definition.Integer(u"ItemHeight"))
{
}

void TListBox::ChangeScale(int numerator, int denominator)
{
    TControl::ChangeScale(numerator, denominator);
    itemHeight_ = Scaled(itemHeight_, numerator, denominator);
}
