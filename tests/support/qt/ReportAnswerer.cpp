/*
 * Watches for an open ErrorMessageBox, records what its widgets show and then answers it. A timer
 * drives this because the box runs a nested event loop while the code that opened it waits. The
 * text is judged by its own measurements: whether lines fit, whether they are all in view or
 * scroll, and whether they run from the left.
 */
#include "ReportAnswerer.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace {

// Every character a text widget starts a new line at.
const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));

// Finds the icon by its picture: the style's critical icon is drawn at the message box's size and
// compared with each label's image.
bool hasStopIcon(const ErrorMessageBox& box)
{
    QStyle& style = *box.style();
    const int size = style.pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QImage stop
        = style.standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(size).toImage();
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().toImage() == stop)
            return true;
    return false;
}

void readText(const ErrorMessageBox& box, Report& report)
{
    const auto* shown = box.findChild<QPlainTextEdit*>();
    // Without a text widget the report keeps its defaults: no text, no lines and the layout flags
    // false.
    if (!shown)
        return;
    // The raw text keeps every character as the widget holds it; blocks end in U+2029.
    report.lines = shown->document()->toRawText().split(lineBreak);
    report.text = report.lines.join(QString());

    const QFontMetricsF metrics(shown->font());
    const qreal margin = shown->document()->documentMargin();
    const QSize view = shown->viewport()->size();
    // True until one line fails. The document's margin counts on both sides: a line of 300 with a
    // margin of 4 needs a view of at least 308.
    report.linesFitTheWidth = true;
    for (const QString& line : report.lines)
        report.linesFitTheWidth = report.linesFitTheWidth
            && metrics.horizontalAdvance(line) + 2 * margin <= view.width();
    const qreal height = report.lines.size() * metrics.lineSpacing() + 2 * margin;
    report.allLinesVisible = height <= view.height() && shown->verticalScrollBar()->maximum() == 0;
    report.scrolls
        = shown->verticalScrollBar()->isVisible() && shown->verticalScrollBar()->maximum() > 0;
    report.leftToRight = true;
    for (QTextBlock block = shown->document()->begin(); block.isValid(); block = block.next())
        for (int index = 0; index < block.layout()->lineCount(); ++index) {
            const QTextLine line = block.layout()->lineAt(index);
            // In a line laid out from left to right, the cursor before its first character stands
            // at the line's left edge; from right to left it would stand at the other end. Half a
            // pixel allows for rounding.
            report.leftToRight
                = report.leftToRight && qAbs(line.cursorToX(line.textStart()) - line.x()) < 0.5;
        }
    // With 1000 pixels of screen available the limit is 500: a text of 480 must be all in view
    // without a scroll bar, one of 520 must scroll in a widget no higher than 500.
    const int halfScreen = box.screen()->availableGeometry().height() / 2;
    report.heightAsPlanned = height <= halfScreen ? report.allLinesVisible && !report.scrolls
                                                  : report.scrolls && shown->height() <= halfScreen;
}

} // namespace

ReportAnswerer::ReportAnswerer(std::function<void(ErrorMessageBox&)> answer)
{
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
        // Nothing is recorded until the box is both the active modal widget and visible; the timer
        // just tries again.
        auto* box = qobject_cast<ErrorMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Report report;
        report.caption = box->windowTitle();
        readText(*box, report);
        report.stopIcon = hasStopIcon(*box);
        // Drops the mark of the shortcut letter: "&OK" is noted as "OK".
        for (const QPushButton* button : box->findChildren<QPushButton*>())
            report.buttons << button->text().remove(u'&');
        report.applicationModal = box->windowModality() == Qt::ApplicationModal;
        report.othersBlocked = QGuiApplication::modalWindow() == box->windowHandle();
        report.mouseGrabbed = QWidget::mouseGrabber() != nullptr;
        report.attachedTo = box->windowHandle()->transientParent();
        report.fitsScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        reports << report;
        // Comes last, as the answer may close the box. An answer that leaves it open has it
        // recorded again at the next timeout.
        answer(*box);
    });
    // An interval of 0 fires whenever the event loop has nothing else to handle, nested loops
    // included.
    timer_.start(0);
}

void pressOk(ErrorMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }

QString withoutLineBreaks(QString text) { return text.remove(lineBreak); }

QString conversionReport(const QString& text)
{
    // Breaks inside the given text go as well, as they do in Report::text: "1\n2" is expected as
    // '12'.
    return withoutLineBreaks(u'\'' + text + QStringLiteral("' ist kein gültiger Integerwert."));
}
