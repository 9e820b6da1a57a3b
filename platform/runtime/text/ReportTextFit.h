#pragma once

#include "TextWrap.h"

// What a toolkit's text view adds to the lines it shows, in pixels.
struct TextViewMetrics {
    double lineHeight = 0;
    int paddingAcross = 0; // beside the widest line, both sides together
    int paddingDown = 0; // above and below the lines, together, in a view that shows them all
    int scrollingPaddingDown = 0; // the same in the view that scrolls
    int scrollBarWidth = 0;
    int minimumWidth = 0; // of the view without its scroll bar
};

// The failure report's text as it is shown: its lines and the size of its view.
struct FittedReportText {
    WrappedText wrapped;
    bool scrolls = false;
    int width = 0; // with the scroll bar where it scrolls
    int height = 0;
};

// As wide as the text needs, at most half the screen; as high as the wrapped text needs, at
// most half the screen, with a scroll bar for the rest.
FittedReportText FitReportText(const String& text, const MeasureText& measure,
    const TextViewMetrics& view, int screenWidth, int screenHeight);
