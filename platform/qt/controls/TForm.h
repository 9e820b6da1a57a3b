#pragma once

#include "TControl.h"

#include <QWidget>

// A window built from its stored definition. The definition's setupUi creates the controls and
// stores the design values; Loaded then applies them the way the original platform did: the
// designed font and colours, scaling for a font of another text height, each control's own
// design values, the designed place and outer size.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    void Loaded(const PublishedMethods& methods);

    bool event(QEvent* event) override;

private:
    QList<TControl*> controls() const;
    void applyFont(int pixelsPerInch);
    void applyColours();
    void scaleBy(int numerator, int denominator);
    void fitOuterSize();

    QSize designedOuterSize_;
    bool outerSizeFitted_ = false;
};
