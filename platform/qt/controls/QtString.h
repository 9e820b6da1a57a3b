#pragma once

#include "String.h"

#include <QString>

// The runtime's text and Qt's are both UTF-16: converting copies code units unchanged.
inline QString ToQString(const String& text) { return QString::fromStdU16String(text); }
inline String FromQString(const QString& text) { return text.toStdU16String(); }
