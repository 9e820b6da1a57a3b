#pragma once

#include <string>
#include <string_view>

// The one text type of the program: UTF-16, as Qt and the Windows wide API hold text, so each
// backend hands it to its controls without loss.
using String = std::u16string;

// A high surrogate followed by a low one stands for one character beyond U+FFFF.
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; }
constexpr char32_t CodePoint(char16_t high, char16_t low)
{
    return 0x10000 + ((char32_t(high) - 0xd800) << 10) + (char32_t(low) - 0xdc00);
}

// For byte-oriented interfaces (std::exception::what, standard error). A lone surrogate
// becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// Invalid sequences become U+FFFD.
String FromUtf8(std::string_view text);
