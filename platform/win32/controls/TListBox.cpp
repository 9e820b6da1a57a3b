#include "TListBox.h"

#include "Scaled.h"

TListBox::TListBox(const FormWindow& form, const ObjectDefinition& definition)
    : TControl(form, definition, L"LISTBOX",
        WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE)
    , Items(Handle())
    , itemHeight_(definition.Integer(u"ItemHeight"))
{
}

int TListBox::ItemHeight() const
{
    return static_cast<int>(SendMessageW(Handle(), LB_GETITEMHEIGHT, 0, 0));
}

void TListBox::ChangeScale(int numerator, int denominator)
{
    TControl::ChangeScale(numerator, denominator);
    itemHeight_ = Scaled(itemHeight_, numerator, denominator);
}

void TListBox::Loaded(const PublishedMethods& /*methods*/)
{
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, itemHeight_);
}
