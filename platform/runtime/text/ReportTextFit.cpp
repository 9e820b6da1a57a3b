/*
 * Wraps the text to half the screen's width first, because the resulting line count decides
 * whether the view scrolls, and that settles both its width and height.
 */
#include "ReportTextFit.h"

#include <algorithm>
#include <cmath>

FittedReportText FitReportText(const String& text, const MeasureText& measure,
    const TextViewMetrics& view, int screenWidth, int screenHeight)
{
    FittedReportText fitted;
    fitted.wrapped = WrapToWidth(text, measure, screenWidth / 2.0);
    const int linesHeight = static_cast<int>(std::ceil(fitted.wrapped.lines * view.lineHeight));
    const int halfScreen = screenHeight / 2;
    fitted.scrolls = linesHeight + view.scrollingPaddingDown > halfScreen;
    fitted.width = std::max(view.minimumWidth,
                       static_cast<int>(std::ceil(fitted.wrapped.width)) + view.paddingAcross)
        + (fitted.scrolls ? view.scrollBarWidth : 0);
    fitted.height = fitted.scrolls ? halfScreen : linesHeight + view.paddingDown;
    return fitted;
}
