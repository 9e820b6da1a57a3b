#pragma once

#include "String.h"

#include <windows.h>

// A list box's lines (ListBoxClass): the strings of its LISTBOX.
class TStrings {
public:
    explicit TStrings(HWND list);

    void Add(const String& line);
    int Count() const;
    String operator[](int index) const;

private:
    HWND list_;
};
