#include "TForm.h"

#include "KeepOnScreen.h"
#include "QtString.h"
#include "Scaled.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TListBox.h"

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

QColor systemColour(const QPalette& palette, SystemColour colour)
{
    return palette.color(colour == SystemColour::BtnFace ? QPalette::Button : QPalette::WindowText);
}

// A control class of ours by name, made in its parent widget.
template <typename Control>
ControlClasses<TControl, QWidget*>::value_type widgetClass(const char16_t* name)
{
    return { name, [](QWidget* const& parent, const ObjectDefinition&) {
                return std::unique_ptr<TControl>(new Control(parent));
            } };
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(fontSubstitutes);
}

// The designed font in points comes first, so that the controls are made with it; setting a
// palette costs every control a repolish, so only a colour that differs is set.
void TForm::CreateFormWindow(
    const ObjectDefinition& definition, SystemColour window, SystemColour text)
{
    setObjectName(ToQString(definition.name));
    resize(definition.Integer(u"Width"), definition.Integer(u"Height"));
    designedOuterSize_ = size();
    if (definition.Has(u"Font.Size")) {
        QFont designed;
        designed.setFamilies({ ToQString(definition.Value(u"Font.Name")) });
        designed.setPointSize(definition.Integer(u"Font.Size"));
        setFont(designed);
    }
    setWindowTitle(ToQString(definition.Value(u"Caption")));
    QPalette colours = palette();
    const QColor windowColour = systemColour(colours, window);
    const QColor textColour = systemColour(colours, text);
    if (colours.color(QPalette::Window) != windowColour
        || colours.color(QPalette::WindowText) != textColour) {
        colours.setColor(QPalette::Window, windowColour);
        colours.setColor(QPalette::WindowText, textColour);
        setPalette(colours);
    }
    move(definition.Integer(u"Left"), definition.Integer(u"Top"));
}

// The form owns the widget, which takes the definition's name, place, caption and tab order;
// its other design values become dynamic properties, which the control applies itself.
TControl& TForm::CreateControl(const ObjectDefinition& definition)
{
    static const ControlClasses<TControl, QWidget*> classes { widgetClass<TButton>(u"TButton"),
        widgetClass<TEdit>(u"TEdit"), widgetClass<TLabel>(u"TLabel"),
        widgetClass<TListBox>(u"TListBox") };
    TControl& control
        = *CreateControlOf(classes, static_cast<QWidget*>(this), definition).release();
    auto& widget = dynamic_cast<QWidget&>(control);
    widget.setObjectName(ToQString(definition.name));
    widget.setGeometry(definition.Integer(u"Left"), definition.Integer(u"Top"),
        definition.Integer(u"Width"), definition.Integer(u"Height"));
    for (const auto& [name, value] : definition.properties) {
        if (name == u"Left" || name == u"Top" || name == u"Width" || name == u"Height")
            continue;
        if (name == u"TabOrder")
            control.SetTabOrder(definition.Integer(name));
        else if (name == u"Caption")
            widget.setProperty("text", ToQString(value));
        else
            widget.setProperty(ToUtf8(name).c_str(), ToQString(value));
    }
    return control;
}

// Qt's device-independent pixels stand for 1/96 inch on every screen.
int TForm::ScreenPixelsPerInch() const { return 96; }

// Changing the font costs every control a relayout, so a font that already has that size
// stays.
void TForm::ApplyFont(const String& /*name*/, int pixelHeight)
{
    QFont designed = font();
    if (QFontInfo(designed).pixelSize() == pixelHeight)
        return;
    designed.setPixelSize(pixelHeight);
    setFont(designed);
}

int TForm::TextHeight() const { return QFontMetrics(font()).height(); }

// The window scales with the controls, so that nothing is cut off.
void TForm::ScaleBy(int numerator, int denominator)
{
    for (TControl* control : controls())
        control->ChangeScale(numerator, denominator);
    designedOuterSize_ = QSize(Scaled(designedOuterSize_.width(), numerator, denominator),
        Scaled(designedOuterSize_.height(), numerator, denominator));
    resize(designedOuterSize_);
}

void TForm::OrderTabStops(const std::vector<TControl*>& inTabOrder)
{
    for (std::size_t i = 1; i < inTabOrder.size(); ++i)
        QWidget::setTabOrder(
            dynamic_cast<QWidget*>(inTabOrder[i - 1]), dynamic_cast<QWidget*>(inTabOrder[i]));
}

QList<TControl*> TForm::controls() const
{
    QList<TControl*> found;
    for (QObject* child : children())
        if (auto* control = qobject_cast<TControl*>(child))
            found << control;
    return found;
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
    // The designed place holds only where the window fits, which at a large scale it may not.
    KeepOnScreen(*this);
}
