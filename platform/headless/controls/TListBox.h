#pragma once

#include "TControl.h"
#include "TStrings.h"

// The list (ListBoxClass) in memory, with no screen reader to tell a line to.
class TListBox : public TControl {
public:
    TListBox(TForm& form, const ControlDesign& design);

    TStrings Items;

    int ItemHeight() const { return itemHeight_; }

private:
    int itemHeight_;
};
