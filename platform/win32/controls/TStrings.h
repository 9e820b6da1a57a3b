#pragma once

#include "LiveRegion.h"
#include "String.h"

#include <windows.h>

// The lines of a list box, in the order they were added; each added line is announced to
// screen readers as well, since a new line at the end of a list is read by none of them.
class TStrings {
public:
    explicit TStrings(HWND list);

    void Add(const String& line);
    int Count() const;
    String operator[](int index) const;

private:
    HWND list_;
    LiveRegion newLine_;
};
