#include "TListBox.h"

// The line height is set after the font, which would reset it.
TListBox::TListBox(TForm& form, const ControlDesign& design)
    : TControl(form, design, L"LISTBOX",
        WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE)
    , Items(Handle())
{
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, design.itemHeight);
}

int TListBox::ItemHeight() const
{
    return static_cast<int>(SendMessageW(Handle(), LB_GETITEMHEIGHT, 0, 0));
}
