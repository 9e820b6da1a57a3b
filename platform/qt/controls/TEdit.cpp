#include "TEdit.h"

#include "QtString.h"
#include "TForm.h"

#include <QFocusEvent>

TEdit::TEdit(TForm& form, const ControlDesign& design)
    : QLineEdit(ToQString(design.caption), &form)
    , TControl(*this, design)
{
}

String TEdit::GetText() const { return FromQString(text()); }

void TEdit::SetText(const String& text) { setText(ToQString(text)); }

bool TEdit::GetEnabled() const { return isEnabled(); }

void TEdit::SetEnabled(bool enabled) { setEnabled(enabled); }

void TEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
        && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QLineEdit selects all on these before Qt tells screen readers of the focus. Orca 43 takes
    // the selection's caret move first, silently makes the box its focus, and then ignores the
    // focus event; posted, the selection follows that event and Orca names the box.
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !hasSelectedText())
                selectAll();
        },
        Qt::QueuedConnection);
}
