/*
 * A report opens as a modal box that blocks the code that caused it, so a zero-interval timer,
 * which keeps firing in the box's own event loop, finds the box, notes what it shows and hands it
 * to the answer that closes it.
 */
#include "ReportAnswerer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {

bool hasStopIcon(const ErrorMessageBox& box)
{
    QStyle& style = *box.style();
    const int size = style.pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    // Rendered from the same style and at the same size as the box's icon, so that comparing
    // pixels can recognise it.
    const QImage stop
        = style.standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(size).toImage();
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().toImage() == stop)
            return true;
    return false;
}

} // namespace

ReportAnswerer::ReportAnswerer(std::function<void(ErrorMessageBox&)> answer)
{
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
        // Null when no modal widget is open or it is of another type; the next timeout looks
        // again.
        auto* box = dynamic_cast<ErrorMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Report report;
        report.caption = box->windowTitle();
        report.text = box->Text();
        report.stopIcon = hasStopIcon(*box);
        for (const QPushButton* button : box->findChildren<QPushButton*>())
            report.buttons << button->text().remove(u'&');
        report.applicationModal = box->windowModality() == Qt::ApplicationModal;
        report.othersBlocked = QGuiApplication::modalWindow() == box->windowHandle();
        report.mouseGrabbed = QWidget::mouseGrabber() != nullptr;
        report.fitsScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        // Stored before the answer runs, since the answer may close the box.
        reports << report;
        answer(*box);
    });
    timer_.start(0);
}

void pressOk(ErrorMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }

QString conversionReport(const QString& text)
{
    return u'\'' + text + QStringLiteral("' ist kein gültiger Integerwert.");
}
