/*
 * Converts between UTF-16 and UTF-8 one code point at a time. Each direction decodes a code point,
 * puts U+FFFD in place of an invalid one and appends the result in the other encoding, so
 * malformed input does not stop a conversion.
 */
#include "String.h"

namespace {

constexpr char32_t replacement = 0xfffd;

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        // Four bits go into the lead and six into each continuation byte: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

void appendUtf16(String& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // U+1F600 leaves 0xF600: its upper ten bits give D83D, its lower ten DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xd800 | c >> 10);
    out += static_cast<char16_t>(0xdc00 | (c & 0x3ff));
}

struct Sequence {
    std::size_t length; // 0 for a byte that cannot lead
    char32_t smallest; // below this the sequence is overlong
};

Sequence sequenceOf(unsigned char lead)
{
    // C0 and C1 could begin only overlong forms, and leads above F4 only values beyond U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf)
        return { 2, 0x80 };
    if (lead >= 0xe0 && lead <= 0xef)
        return { 3, 0x800 };
    if (lead >= 0xf0 && lead <= 0xf4)
        return { 4, 0x10000 };
    return { 0, 0 };
}

} // namespace

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = CodePoint(text[i], text[i + 1]);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = replacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

String FromUtf8(std::string_view text)
{
    String out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        const auto [length, smallest] = sequenceOf(lead);
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        char32_t c = length ? lead & (0x7f >> length) : 0;
        std::size_t taken = 1;
        while (length && taken < length && i + taken < text.size()
            && (static_cast<unsigned char>(text[i + taken]) & 0xc0) == 0x80)
            c = c << 6 | (static_cast<unsigned char>(text[i + taken++]) & 0x3f);
        // Refuses truncated and overlong sequences, values beyond U+10FFFF and encoded surrogates.
        const bool valid = length && taken == length && c >= smallest && c <= 0x10ffff
            && !(c >= 0xd800 && c <= 0xdfff);
        appendUtf16(out, valid ? c : replacement);
        // At least one byte is consumed, so the loop advances. A byte that broke a sequence is
        // not, and is decoded afresh: E2 82 41 gives U+FFFD, then "A".
        i += taken;
    }
    return out;
}
