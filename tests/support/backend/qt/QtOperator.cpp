/*
 * Clicks through Qt; a ReportAnswerer, alive before opensReport runs, presses OK, and the first
 * report it noted is returned.
 */
#include "Operator.h"

#include "QtString.h"
#include "ReportAnswerer.h"

void Press(TButton& button) { button.click(); }

ShownReport AnswerReport(const std::function<void()>& opensReport)
{
    ReportAnswerer answerer(pressOk);
    opensReport();
    if (answerer.reports.isEmpty())
        return {};
    return { FromQString(answerer.reports.front().caption),
        FromQString(answerer.reports.front().text) };
}
