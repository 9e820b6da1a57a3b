#pragma once

#include "TStrings.h"

#include <QListWidget>

// An unsorted list with one selectable line and a fixed line height ("ItemHeight").
class TListBox : public QListWidget {
public:
    explicit TListBox(QWidget* parent = nullptr);

    TStrings Items;

    int ItemHeight() const;
    void SetItemHeight(int height);

protected:
    bool event(QEvent* event) override;

private:
    int itemHeight_ = 13;
};
