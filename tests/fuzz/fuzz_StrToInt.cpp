// Checks StrToInt against an independent reading of its grammar: a regular expression for the
// form of the text, then 64-bit arithmetic for the value.
#include "Conversion.h"
#include "Exceptions.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<int> referenceValue(const QString& text)
{
    static const QRegularExpression grammar(
        QStringLiteral(R"(\A *([+-]?)(?:(?:\$|x|X|0x)([0-9A-Fa-f]{1,8})|([0-9]+))\z)"));
    const QRegularExpressionMatch match = grammar.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.captured(1) == u"-";
    if (match.hasCaptured(2)) {
        const auto pattern
            = static_cast<std::uint32_t>(std::stoul(match.captured(2).toStdString(), nullptr, 16));
        return static_cast<int>(negative ? 0u - pattern : pattern);
    }
    QString digits = match.captured(3);
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.size() > 10)
        return std::nullopt;
    const std::int64_t magnitude = std::stoll(digits.toStdString());
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// The first byte chooses how the rest is read: UTF-8, or raw UTF-16 code units, which reach
// embedded NULs and lone surrogates.
QString textFrom(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    if (data[0] % 2 == 0)
        return QString::fromUtf8(
            reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QString text;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = textFrom(data, size);
    const std::optional<int> expected = referenceValue(text);
    try {
        const int value = StrToInt(text.toStdU16String());
        if (!expected || *expected != value)
            std::abort();
    } catch (const EConvertError& error) {
        if (expected
            || error.Message() != u"'" + text.toStdU16String() + u"' ist kein gültiger Integerwert")
            std::abort();
    }
    return 0;
}
