#include "TButton.h"

#include "Dispatch.h"
#include "FormRules.h"
#include "QtString.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Dispatch([this] { OnClick(this); });
    });
}

String TButton::GetCaption() const { return FromQString(text()); }

void TButton::SetCaption(const String& caption) { setText(ToQString(caption)); }

void TButton::ChangeScale(int numerator, int denominator)
{
    ScaleGeometry(*this, numerator, denominator);
}

void TButton::Loaded(const PublishedMethods& methods)
{
    const String name = FromQString(property("OnClick").toString());
    if (name.empty())
        return;
    const QString form = parentWidget() ? parentWidget()->objectName() : QString();
    OnClick = BoundMethod(methods, name, FromQString(form + u'.' + objectName()) + u".OnClick");
}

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
    event->accept();
}
