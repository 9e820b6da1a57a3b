#pragma once

#include "String.h"
#include "TButton.h"

#include <functional>

// What a failure report showed: its caption and its text without line breaks.
struct ShownReport {
    String caption;
    String text;
};

// What each backend's test support does as an operator would.

// Presses the button the way the toolkit's own click does.
void Press(TButton& button);

// Runs opensReport, answers with OK the failure report it opens, and says what the report
// showed; an empty report if none opened.
ShownReport AnswerReport(const std::function<void()>& opensReport);
