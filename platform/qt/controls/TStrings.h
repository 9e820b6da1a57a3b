#pragma once

#include "String.h"

class QListWidget;

// A list box's lines (ListBoxClass): the items of its QListWidget.
class TStrings {
public:
    explicit TStrings(QListWidget& list);

    void Add(const String& line);
    int Count() const;
    String operator[](int index) const;

private:
    QListWidget& list_;
};
