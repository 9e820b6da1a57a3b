#include "TEdit.h"

#include "QtString.h"

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

String TEdit::GetText() const { return FromQString(text()); }

void TEdit::SetText(const String& text) { setText(ToQString(text)); }

bool TEdit::GetEnabled() const { return isEnabled(); }

void TEdit::SetEnabled(bool enabled) { setEnabled(enabled); }

void TEdit::ChangeScale(int numerator, int denominator)
{
    ScaleGeometry(*this, numerator, denominator);
}

void TEdit::Loaded(const PublishedMethods& /*methods*/) { }
