/*
 * Shows a caption at its natural size and links to its focus control only after the form signals
 * that all controls exist.
 */
#include "TLabel.h"

#include "QtString.h"
#include "TForm.h"

TLabel::TLabel(TForm& form, const ControlDesign& design)
    : QLabel(&form)
    , TControl(*this, design)
    , focusControl_(ToQString(design.focusControl))
{
    // Keeps a caption that looks like markup literal.
    setTextFormat(Qt::PlainText);
    SetCaption(design.caption);
    if (!focusControl_.isEmpty())
        connect(&form, &TForm::controlsMade, this, &TLabel::findFocusControl);
}

String TLabel::GetCaption() const { return FromQString(text()); }

void TLabel::SetCaption(const String& caption)
{
    setText(ToQString(caption));
    autoSize();
}

void TLabel::findFocusControl()
{
    // Without a direct child of that name this passes null, leaving no buddy.
    setBuddy(parentWidget()->findChild<QWidget*>(focusControl_, Qt::FindDirectChildrenOnly));
}

void TLabel::autoSize() { resize(sizeHint()); }
