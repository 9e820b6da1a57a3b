#pragma once

#include "TControl.h"
#include "TStrings.h"

// An unsorted list with one selectable line and a fixed line height ("ItemHeight").
class TListBox : public TControl {
public:
    TListBox(const FormWindow& form, const ObjectDefinition& definition);

    TStrings Items;

    int ItemHeight() const;
    // The line height scales with the rest, so that the designed number of lines still fits.
    void ChangeScale(int numerator, int denominator) override;
    // The line height is set after the font, which would reset it.
    void Loaded(const PublishedMethods& methods) override;

private:
    int itemHeight_;
};
