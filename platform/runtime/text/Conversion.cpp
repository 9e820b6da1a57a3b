/*
 * Converts between UTF-16 text and int, and compares texts by code unit. Parsing skips leading
 * blanks, takes off a sign and picks the hexadecimal or decimal parser by prefix. Each parser
 * returns an empty optional for bad input, which StrToInt alone turns into an exception.
 */
#include "Conversion.h"

#include "Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

std::optional<int> parseDecimal(std::u16string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" parses, "2147483648" does not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        // Stop as soon as it cannot fit, so long digit runs never overflow.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Up to eight digits form a 32-bit pattern; a sign negates it modulo 2^32.
std::optional<int> parseHexPattern(std::u16string_view digits, bool negative)
{
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t pattern = 0;
    for (const char16_t c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    // "-$1" becomes 0xFFFFFFFF and so returns -1, just as "$FFFFFFFF" does.
    if (negative)
        pattern = 0u - pattern;
    return static_cast<int>(pattern);
}

std::optional<int> parseInteger(std::u16string_view text)
{
    // In a text of blanks only, the search returns npos; min caps it at the size, because substr
    // throws for a start beyond the end.
    std::u16string_view rest = text.substr(std::min(text.find_first_not_of(u' '), text.size()));

    bool negative = false;
    if (rest.starts_with(u'+') || rest.starts_with(u'-')) {
        negative = rest.front() == u'-';
        rest.remove_prefix(1);
    }

    if (rest.starts_with(u'$') || rest.starts_with(u'x') || rest.starts_with(u'X'))
        return parseHexPattern(rest.substr(1), negative);
    if (rest.starts_with(u"0x"))
        return parseHexPattern(rest.substr(2), negative);
    // Only leading blanks were skipped, so "12 " fails here at its last character.
    return parseDecimal(rest, negative);
}

} // namespace

int StrToInt(const String& text)
{
    if (const auto value = parseInteger(text))
        return *value;
    throw EConvertError(u"'" + text + u"' ist kein gültiger Integerwert");
}

String IntToStr(int value)
{
    // Counted in unsigned arithmetic, so the smallest int has a magnitude too.
    auto magnitude = static_cast<std::uint32_t>(value);
    if (value < 0)
        magnitude = 0u - magnitude;
    String digits;
    // The body runs before the test, so zero still yields one digit.
    do {
        // The lowest digit is found first, so each goes in front: 120 grows as "0", "20", "120".
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return value < 0 ? u'-' + digits : digits;
}

int CompareStr(const String& left, const String& right) { return left.compare(right); }
