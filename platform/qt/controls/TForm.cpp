#include "TForm.h"

#include "Exceptions.h"
#include "FormRules.h"
#include "QtString.h"
#include "Scaled.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

// "MS Sans Serif" is rarely installed on Linux; DejaVu Sans at the same pixel size has the
// design's text height of 13.
const bool fontSubstitutes = [] {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    return true;
}();

QVariant storedValue(const QWidget& form, const char* name)
{
    const QVariant value = form.property(name);
    if (!value.isValid())
        throw EReadError(FromQString(form.objectName()) + u": Eigenschaft '"
            + FromQString(QLatin1String(name)) + u"' fehlt in der Fensterdefinition");
    return value;
}

QColor systemColour(const QPalette& palette, const QVariant& name)
{
    return palette.color(SystemColourNamed(FromQString(name.toString())) == SystemColour::BtnFace
            ? QPalette::Button
            : QPalette::WindowText);
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(fontSubstitutes);
}

void TForm::Loaded(const PublishedMethods& methods)
{
    applyFont(storedValue(*this, "PixelsPerInch").toInt());
    applyColours();
    designedOuterSize_ = size();
    ScaleToTextHeight(QFontMetrics(font()).height(), storedValue(*this, "TextHeight").toInt(),
        [this](int numerator, int denominator) { scaleBy(numerator, denominator); });
    for (TControl* control : controls())
        control->Loaded(methods);
    move(storedValue(*this, "Left").toInt(), storedValue(*this, "Top").toInt());
}

// Only our own controls: a plain Qt widget in a form has no design values of ours.
QList<TControl*> TForm::controls() const
{
    QList<TControl*> found;
    for (QObject* child : children())
        if (auto* control = qobject_cast<TControl*>(child))
            found << control;
    return found;
}

// Qt's device-independent pixels stand for 1/96 inch on every screen. Changing the font costs
// every control a relayout, so a font that already has that size stays.
void TForm::applyFont(int pixelsPerInch)
{
    QFont designed = font();
    const int pixelSize = FontPixelHeight(designed.pointSize(), pixelsPerInch, 96);
    if (QFontInfo(designed).pixelSize() == pixelSize)
        return;
    designed.setPixelSize(pixelSize);
    setFont(designed);
}

// Setting a palette costs every control a repolish, so only a colour that differs is set.
void TForm::applyColours()
{
    QPalette colours = palette();
    const QColor window = systemColour(colours, storedValue(*this, "Color"));
    const QColor text = systemColour(colours, storedValue(*this, "FontColor"));
    if (colours.color(QPalette::Window) == window && colours.color(QPalette::WindowText) == text)
        return;
    colours.setColor(QPalette::Window, window);
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
}

// The window scales with the controls, so that nothing is cut off.
void TForm::scaleBy(int numerator, int denominator)
{
    for (TControl* control : controls())
        control->ChangeScale(numerator, denominator);
    designedOuterSize_ = QSize(Scaled(designedOuterSize_.width(), numerator, denominator),
        Scaled(designedOuterSize_.height(), numerator, denominator));
    resize(designedOuterSize_);
}

// The designed size includes the frame, which a window manager adds only once the window is
// shown; until then (and without a window manager) the client area has that size.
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
}
