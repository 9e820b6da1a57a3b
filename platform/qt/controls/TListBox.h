#pragma once

#include "LineAnnouncer.h"
#include "TControl.h"
#include "TStrings.h"

#include <QListWidget>

// The list (ListBoxClass) as a QListWidget; it hears each line added from its model, whoever
// adds it, and tells it through a LineAnnouncer.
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
