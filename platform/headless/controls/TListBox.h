#pragma once

#include "TControl.h"
#include "TStrings.h"

// An unsorted list with a fixed line height ("ItemHeight").
class TListBox : public TControl {
public:
    TListBox(const String& formName, const ObjectDefinition& definition);

    TStrings Items;

    int ItemHeight() const { return itemHeight_; }
    // The line height scales with the rest, so that the designed number of lines still fits.
    void ChangeScale(int numerator, int denominator) override;

private:
    int itemHeight_;
};
