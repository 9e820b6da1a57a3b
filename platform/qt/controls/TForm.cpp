#include "TForm.h"

#include "DesignFamilyAlias.h"
#include "KeepOnScreen.h"
#include "QtString.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

namespace {

QColor systemColour(const QPalette& palette, SystemColour colour)
{
    return palette.color(colour == SystemColour::BtnFace ? QPalette::Button : QPalette::WindowText);
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
}

// Setting a palette repolishes the window, so only a colour that differs is set.
void TForm::CreateFormWindow(const FormDesign& design)
{
    setObjectName(ToQString(design.name));
    setWindowTitle(ToQString(design.caption));
    QPalette colours = palette();
    const QColor windowColour = systemColour(colours, design.colour);
    const QColor textColour = systemColour(colours, design.fontColour);
    if (colours.color(QPalette::Window) != windowColour
        || colours.color(QPalette::WindowText) != textColour) {
        colours.setColor(QPalette::Window, windowColour);
        colours.setColor(QPalette::WindowText, textColour);
        setPalette(colours);
    }
    move(design.bounds.left, design.bounds.top);
    designedOuterSize_ = QSize(design.bounds.width, design.bounds.height);
    resizeUnframed();
}

// Qt's device-independent pixels stand for 1/96 inch on every screen.
int TForm::ScreenPixelsPerInch() const { return 96; }

void TForm::ApplyFont(const String& name, int pixelHeight)
{
    AliasDesignFamily();
    QFont designed;
    designed.setFamilies({ ToQString(name) });
    designed.setPixelSize(pixelHeight);
    setFont(designed);
}

int TForm::TextHeight() const { return QFontMetrics(font()).height(); }

// The window scales with the controls, so that nothing is cut off.
void TForm::ScaleBy(int numerator, int denominator)
{
    designedOuterSize_ = QSize(Scaled(designedOuterSize_.width(), numerator, denominator),
        Scaled(designedOuterSize_.height(), numerator, denominator));
    resizeUnframed();
}

// The form's widget, the control's parent, owns it.
void TForm::Adopt(std::unique_ptr<TControl> control) { control.release(); }

void TForm::Loaded(const std::vector<TControl*>& inTabOrder)
{
    for (std::size_t i = 1; i < inTabOrder.size(); ++i)
        QWidget::setTabOrder(
            dynamic_cast<QWidget*>(inTabOrder[i - 1]), dynamic_cast<QWidget*>(inTabOrder[i]));
    emit controlsMade();
}

// The designed size includes the frame, which a window manager adds only once the window is
// shown. Until then (and without a window manager) the client area has that size, but never
// leaves less room on the screen than a frame could take: a window manager may maximise a window
// whose first frame does not fit (KWin does, for good). Sized before the window is created, so
// that its designed place stays the frame's.
void TForm::resizeUnframed()
{
    // Twice the style's title bar is more than KWin's (41 px) and openbox's (26 px) frames, and
    // a window manager's frame does not grow with Qt's scale factor.
    const int allowance = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    resize(designedOuterSize_.boundedTo(
        screen()->availableGeometry().size() - QSize(allowance, allowance)));
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        fitOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::fitOuterSize()
{
    if (outerSizeFitted_ || !isWindow() || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(designedOuterSize_ - frame);
    // The designed place holds only where the window fits, which at a large scale it may not.
    KeepOnScreen(*this);
}
