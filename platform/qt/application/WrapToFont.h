#pragma once

#include "TextWrap.h"

class QFontMetricsF;
class QString;

// The wrap of the failure report: lines no wider than maxWidth as the font's shaped text
// measures them.
WrappedText WrapToFont(const QString& text, const QFontMetricsF& metrics, double maxWidth);
