#include "TControl.h"

#include <QWidget>

#include <cmath>

int MulDiv(int value, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

void ScaleGeometry(QWidget& control, int numerator, int denominator)
{
    const QRect designed = control.geometry();
    control.setGeometry(MulDiv(designed.x(), numerator, denominator),
        MulDiv(designed.y(), numerator, denominator),
        MulDiv(designed.width(), numerator, denominator),
        MulDiv(designed.height(), numerator, denominator));
}
