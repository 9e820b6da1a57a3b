#pragma once

#include "String.h"

class QListWidget;

// The lines of a list box, in the order they were added.
class TStrings {
public:
    explicit TStrings(QListWidget& list);

    void Add(const String& line);
    int Count() const;
    String operator[](int index) const;

private:
    QListWidget& list_;
};
