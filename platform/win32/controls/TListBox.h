#pragma once

#include "LiveRegion.h"
#include "TControl.h"
#include "TStrings.h"

// The list (ListBoxClass) as a LISTBOX; it hears each line added in its window's messages,
// whoever sends LB_ADDSTRING, and tells it through a LiveRegion.
class TListBox : public TControl {
public:
    TListBox(TForm& form, const ControlDesign& design);
    ~TListBox() override;

    TStrings Items;

    int ItemHeight() const;

private:
    static LRESULT CALLBACK announceAdded(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);

    LiveRegion newLine_;
};
