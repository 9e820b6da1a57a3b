#pragma once

#include "String.h"

#include <windows.h>

// The lines of a list box, in the order they were added.
class TStrings {
public:
    explicit TStrings(HWND list);

    void Add(const String& line);
    int Count() const;
    String operator[](int index) const;

private:
    HWND list_;
};
