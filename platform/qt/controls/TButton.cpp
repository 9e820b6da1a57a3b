/*
 * Joins Qt's click to the control's own event: the clicked signal runs OnClick through Dispatch,
 * and keyPressEvent sends a plain Enter down the same path by calling click().
 */
#include "TButton.h"

#include "Dispatch.h"
#include "QtString.h"
#include "TForm.h"

#include <QKeyEvent>

TButton::TButton(TForm& form, const ControlDesign& design)
    : QPushButton(ToQString(design.caption), &form)
    , TControl(*this, design)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // Read at each click, not when connecting, so a handler bound after construction runs and
        // an empty one is skipped.
        if (OnClick)
            Dispatch([this] { OnClick(this); });
    });
}

String TButton::GetCaption() const { return FromQString(text()); }

void TButton::SetCaption(const String& caption) { setText(ToQString(caption)); }

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool modified
        = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!enter || modified) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held Enter presses once, not once per auto-repeat: every draw is a deliberate press.
    if (!event->isAutoRepeat())
        click();
    // An ignored auto-repeat is accepted as well, so a held Enter does not travel on to the parent
    // widget.
    event->accept();
}
