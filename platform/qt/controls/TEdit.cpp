#include "TEdit.h"

#include "QtString.h"
#include "TForm.h"

TEdit::TEdit(TForm& form, const ControlDesign& design)
    : QLineEdit(ToQString(design.caption), &form)
    , TControl(*this, design)
{
}

String TEdit::GetText() const { return FromQString(text()); }

void TEdit::SetText(const String& text) { setText(ToQString(text)); }

bool TEdit::GetEnabled() const { return isEnabled(); }

void TEdit::SetEnabled(bool enabled) { setEnabled(enabled); }
