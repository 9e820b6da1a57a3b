#pragma once

#include "TextWrap.h"

class QFontMetricsF;

// The width of a piece of text as the font's shaped text measures it, for the report's wrap.
// The measure refers to the metrics, which must outlive it.
MeasureText MeasureInFont(const QFontMetricsF& metrics);
