#include "TListBox.h"

#include "TForm.h"

#include <commctrl.h>

// The line height is set after the font, which would reset it.
TListBox::TListBox(TForm& form, const ControlDesign& design)
    : TControl(form.Handle(), form.Font(), design, L"LISTBOX",
        WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE)
    , Items(Handle())
    , newLine_(Handle())
{
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, design.itemHeight);
    SetWindowSubclass(Handle(), announceAdded, 0, reinterpret_cast<DWORD_PTR>(this));
}

// The form destroys its windows after its controls.
TListBox::~TListBox() { RemoveWindowSubclass(Handle(), announceAdded, 0); }

int TListBox::ItemHeight() const
{
    return static_cast<int>(SendMessageW(Handle(), LB_GETITEMHEIGHT, 0, 0));
}

// A line is told once it is in the list.
LRESULT CALLBACK TListBox::announceAdded(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR data)
{
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == LB_ADDSTRING && result >= 0) {
        TListBox& list = *reinterpret_cast<TListBox*>(data);
        list.newLine_.Announce(list.Items[static_cast<int>(result)]);
    }
    return result;
}
