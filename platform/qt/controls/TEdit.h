#pragma once

#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QLineEdit>

// A single-line edit box that takes any characters.
class TEdit : public QLineEdit, public TControl {
    Q_OBJECT
    Q_INTERFACES(TControl)

public:
    explicit TEdit(QWidget* parent = nullptr);

    String GetText() const;
    void SetText(const String& text);
    Property<TEdit, String, &TEdit::GetText, &TEdit::SetText> Text { *this };

    bool GetEnabled() const;
    void SetEnabled(bool enabled);
    Property<TEdit, bool, &TEdit::GetEnabled, &TEdit::SetEnabled> Enabled { *this };

    void ChangeScale(int numerator, int denominator) override;
    void Loaded(const PublishedMethods& methods) override;
};
