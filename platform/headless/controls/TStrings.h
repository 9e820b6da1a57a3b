#pragma once

#include "String.h"

#include <vector>

// A list box's lines (ListBoxClass), in memory.
class TStrings {
public:
    void Add(const String& line) { lines_.push_back(line); }
    int Count() const { return static_cast<int>(lines_.size()); }
    String operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<String> lines_;
};
