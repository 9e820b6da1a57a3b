/*
 * Adapts Qt's font metrics to WrapToWidth, which takes a measuring function.
 */
#include "WrapToFont.h"

#include "QtString.h"

#include <QFontMetricsF>

WrappedText WrapToFont(const QString& text, const QFontMetricsF& metrics, double maxWidth)
{
    // Measures a piece as a whole, so kerning and ligatures within it count.
    const auto measure = [&metrics](std::u16string_view piece) {
        return metrics.horizontalAdvance(
            QString::fromUtf16(piece.data(), static_cast<qsizetype>(piece.size())));
    };
    return WrapToWidth(FromQString(text), measure, maxWidth);
}
