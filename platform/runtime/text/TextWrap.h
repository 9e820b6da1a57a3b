#pragma once

#include "String.h"

#include <functional>
#include <string_view>

struct WrappedText {
    String text; // the lines, joined by "\n"
    double width = 0; // of the widest line, as measured
    int lines = 0;
};

// The width of a piece of text as the toolkit would draw it.
using MeasureText = std::function<double(std::u16string_view piece)>;

// Breaks text into lines no wider than maxWidth: at the last blank that fits, or, in a word too
// long for a line, anywhere. Existing line breaks of every kind stay, as "\n". A toolkit's own
// wrap-anywhere layout takes about half a second for one word of 32767 characters; this takes
// milliseconds.
WrappedText WrapToWidth(const String& text, const MeasureText& measure, double maxWidth);
