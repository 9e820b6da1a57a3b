#pragma once

#include "TControl.h"
#include "TStrings.h"

#include <QListWidget>

// An unsorted list with one selectable line and a fixed line height ("ItemHeight" in the
// definition).
class TListBox : public QListWidget, public TControl {
    Q_OBJECT
    Q_INTERFACES(TControl)

public:
    explicit TListBox(QWidget* parent = nullptr);

    TStrings Items;

    int ItemHeight() const;
    void SetItemHeight(int height);

    // The line height scales with the rest, so that the designed number of lines still fits.
    void ChangeScale(int numerator, int denominator) override;
    void Loaded(const PublishedMethods& methods) override;

protected:
    bool event(QEvent* event) override;

private:
    int itemHeight_ = 13;
};
