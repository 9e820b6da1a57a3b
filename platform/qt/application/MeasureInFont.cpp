/*
 * Measures each UTF-16 piece by copying it into a QString and asking the metrics for its advance.
 */
#include "MeasureInFont.h"

#include <QFontMetricsF>
#include <QString>

MeasureText MeasureInFont(const QFontMetricsF& metrics)
{
    return [&metrics](std::u16string_view piece) {
        return metrics.horizontalAdvance(
            QString::fromUtf16(piece.data(), static_cast<qsizetype>(piece.size())));
    };
}
