#pragma once

#include "LineAnnouncer.h"
#include "TControl.h"
#include "TStrings.h"

#include <QListWidget>

// An unsorted list with one selectable line and a fixed line height, the definition's
// "ItemHeight". Each line added is told to screen readers.
class TListBox : public QListWidget, public TControl {
    Q_OBJECT

public:
    TListBox(TForm& form, const ControlDesign& design);

    TStrings Items;

    int ItemHeight() const { return itemHeight_; }

private:
    void announceLines(int first, int last);

    int itemHeight_;
    LineAnnouncer announcer_;
};
