#pragma once

#include "String.h"

// Decimal, or hexadecimal after "$", "x", "X" or "0x", with optional leading blanks and sign.
// Throws EConvertError naming the whole text when it is anything else or out of range.
int StrToInt(const String& text);

// The shortest decimal form, as "%d" prints it.
String IntToStr(int value);

// Ordinal comparison of UTF-16 code units: < 0, 0 or > 0, independent of any locale.
int CompareStr(const String& left, const String& right);
