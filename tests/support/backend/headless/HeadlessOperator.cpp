#include "Operator.h"

#include "TApplication.h"

void Press(TButton& button) { button.Click(); }

// A report is recorded, and so answered, when it is made.
ShownReport AnswerReport(const std::function<void()>& opensReport)
{
    const std::size_t before = Application->Reports.size();
    opensReport();
    if (Application->Reports.size() == before)
        return {};
    return { Application->Reports.back().caption, Application->Reports.back().text };
}
