#pragma once

#include <QFontMetricsF>
#include <QString>

struct WrappedText {
    QString text; // the lines, joined by "\n"
    qreal width = 0; // of the widest line, as shaped
    int lines = 0;
};

// Breaks text into lines no wider than maxWidth: at the last blank that fits, or, in a word too
// long for a line, anywhere. Existing line breaks of every kind stay, as "\n". Qt's own
// wrap-anywhere layout takes about a second for one word of 32767 characters; this takes
// milliseconds.
WrappedText WrapToWidth(const QString& text, const QFontMetricsF& metrics, qreal maxWidth);
