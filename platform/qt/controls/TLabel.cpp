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

void TLabel::Loaded(const PublishedMethods& /*methods*/) { autoSize(); }

void TLabel::autoSize() { resize(sizeHint()); }
