#include "TLabel.h"

#include "QtString.h"

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

String TLabel::GetCaption() const { return FromQString(text()); }

void TLabel::SetCaption(const String& caption)
{
    setText(ToQString(caption));
    autoSize();
}

void TLabel::ChangeScale(int numerator, int denominator)
{
    ScaleGeometry(*this, numerator, denominator);
}

// The control the definition names for the label's mnemonic, and whose label it is.
void TLabel::Loaded(const PublishedMethods& /*methods*/)
{
    const QString focusControl = property("FocusControl").toString();
    if (!focusControl.isEmpty() && parentWidget())
        setBuddy(parentWidget()->findChild<QWidget*>(focusControl, Qt::FindDirectChildrenOnly));
    autoSize();
}

void TLabel::autoSize() { resize(sizeHint()); }
