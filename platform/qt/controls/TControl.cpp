#include "TControl.h"

#include "Scaled.h"

#include <QWidget>

void ScaleGeometry(QWidget& control, int numerator, int denominator)
{
    const QRect designed = control.geometry();
    control.setGeometry(Scaled(designed.x(), numerator, denominator),
        Scaled(designed.y(), numerator, denominator),
        Scaled(designed.width(), numerator, denominator),
        Scaled(designed.height(), numerator, denominator));
}
