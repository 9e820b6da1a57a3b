#include "ErrorMessageBox.h"

#include "MeasureInFont.h"
#include "QtString.h"
#include "ReportTextFit.h"
#include "ReportTitleBar.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextOption>
#include <QVBoxLayout>

#include <cmath>

ErrorMessageBox::ErrorMessageBox(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent)
    , message_(text)
    , text_(new QPlainTextEdit(this))
{
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    // A message box has nothing to minimise or maximise. Still a dialog, it gets what a window
    // manager offers every dialog: from KWin, Minimise.
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->viewport()->setAutoFillBackground(false);
    text_->setAccessibleName(message_);
    // Screen readers speak an alert from its labels or its description, not from a text view.
    setAccessibleDescription(message_);
    // The message is German: its paragraphs run left to right whatever letters the count holds.
    QTextOption direction = text_->document()->defaultTextOption();
    direction.setTextDirection(Qt::LeftToRight);
    text_->document()->setDefaultTextOption(direction);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* message = new QHBoxLayout;
    message->addWidget(icon);
    message->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Where Qt would draw the title bar, its own offers more than closing.
    if (ReportTitleBar::NeededOver(parent)) {
        // Without the button hints, which would bring Qt's title bar back.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        layout->setMenuBar(new ReportTitleBar(*this));
    }

    showWrapped();
}

// The runtime's size rule (FitReportText) with this view's margins, scroll bar and minimum width.
void ErrorMessageBox::showWrapped()
{
    const QRect screen = this->screen()->availableGeometry();
    const QFontMetricsF metrics(text_->font());
    // A character's width of slack beyond the document's margins, for the cursor and rounding.
    const int margins = 2 * static_cast<int>(std::ceil(text_->document()->documentMargin()))
        + static_cast<int>(std::ceil(metrics.averageCharWidth()));
    TextViewMetrics view;
    view.lineHeight = metrics.lineSpacing();
    view.paddingAcross = view.paddingDown = view.scrollingPaddingDown = margins;
    view.scrollBarWidth = text_->verticalScrollBar()->sizeHint().width();
    view.minimumWidth = 200;
    const FittedReportText fitted = FitReportText(
        FromQString(message_), MeasureInFont(metrics), view, screen.width(), screen.height());
    text_->setPlainText(ToQString(fitted.wrapped.text));
    text_->setFixedSize(fitted.width, fitted.height);
}

void ErrorMessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ShowErrorMessage(const QString& caption, const QString& text, QWidget* otherwiseOver)
{
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    // A parent makes the box the window's transient: Wayland has no other way to keep it
    // above the window it blocks.
    ErrorMessageBox box(caption, text, previouslyActive ? previouslyActive.data() : otherwiseOver);
    box.exec();
    if (previouslyActive)
        previouslyActive->activateWindow();
}
