#pragma once

#include "Property.h"
#include "String.h"
#include "TControl.h"

#include <QLabel>

// A caption that sizes itself to its text and keeps its top-left corner.
class TLabel : public QLabel, public TControl {
    Q_OBJECT
    Q_INTERFACES(TControl)

public:
    explicit TLabel(QWidget* parent = nullptr);

    String GetCaption() const;
    void SetCaption(const String& caption);
    Property<TLabel, String, &TLabel::GetCaption, &TLabel::SetCaption> Caption { *this };

    void ChangeScale(int numerator, int denominator) override;
    void Loaded(const PublishedMethods& methods) override;

private:
    void autoSize();
};
