/*
 * Converts between text and int. StrToInt lets parseInteger strip leading spaces and one sign and
 * choose the decimal or hexadecimal parser by prefix. The parsers report bad text as an empty
 * optional, and StrToInt alone turns that into an exception.
 */
#include "Conversion.h"

#include "Exceptions.h"

#include <optional>

namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<int> parseDecimal(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // The negative range reaches one further: "-2147483648" converts, "2147483648" doesn't.
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    qint64 magnitude = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - u'0');
        // Stop as soon as it cannot fit, so long digit runs never overflow.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Up to eight digits form a 32-bit pattern; a sign negates it modulo 2^32.
std::optional<int> parseHexPattern(QStringView digits, bool negative)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 pattern = 0;
    for (const QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Each digit shifts the pattern by four bits, so "$1F" gives 1 * 16 + 15 = 31. Eight
        // digits fill all 32 bits, and "$FFFFFFFF" comes out as -1.
        pattern = pattern << 4 | static_cast<quint32>(digit);
    }
    if (negative)
        pattern = 0u - pattern;
    return static_cast<int>(pattern);
}

std::optional<int> parseInteger(QStringView text)
{
    qsizetype start = 0;
    // Spaces are skipped only in front: " 12" converts, while "12 " fails at its last character.
    while (start < text.size() && text[start] == u' ')
        ++start;
    QStringView rest = text.sliced(start);

    bool negative = false;
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        negative = rest.front() == u'-';
        rest = rest.sliced(1);
    }

    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return parseHexPattern(rest.sliced(1), negative);
    // Only a lower-case "0x" counts here. "0X10" goes on to the decimal parser and fails at the
    // "X".
    if (rest.startsWith(u"0x"))
        return parseHexPattern(rest.sliced(2), negative);
    return parseDecimal(rest, negative);
}

} // namespace

int StrToInt(const QString& text)
{
    if (const auto value = parseInteger(text))
        return *value;
    throw EConvertError(
        QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Integerwert"));
}

QString IntToStr(int value) { return QString::number(value); }

// Compares by character code, not by numeric value: "10" sorts before "2", and "0" before "1",
// which is how a draw counter of "0" ends the series.
int CompareStr(const QString& left, const QString& right)
{
    return QString::compare(left, right, Qt::CaseSensitive);
}
