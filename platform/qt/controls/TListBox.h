#pragma once

#include "TControl.h"
#include "TStrings.h"

#include <QListWidget>

// An unsorted list with one selectable line and a fixed line height, the definition's
// "ItemHeight".
class TListBox : public QListWidget, public TControl {
    Q_OBJECT
    Q_INTERFACES(TControl)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    explicit TListBox(QWidget* parent = nullptr);

    TStrings Items;

    int ItemHeight() const;
    void SetItemHeight(int height);

    // The line height scales with the rest, so that the designed number of lines still fits.
    void ChangeScale(int numerator, int denominator) override;
    void Loaded(const PublishedMethods& methods) override;

private:
    int itemHeight_ = 13;
};
