#pragma once

#include "TControl.h"
#include "TStrings.h"

// An unsorted list with a fixed line height ("ItemHeight").
class TListBox : public TControl {
public:
    TListBox(TForm& form, const ControlDesign& design);

    TStrings Items;

    int ItemHeight() const { return itemHeight_; }

private:
    int itemHeight_;
};
