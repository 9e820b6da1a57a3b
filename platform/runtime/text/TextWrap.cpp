#include "TextWrap.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The width of each character alone, to find a line's end in one pass. Shaping (kerning,
// ligatures, joining) only ever made a line narrower than that sum in our measurements, so
// the line found fits; its width is measured as a whole.
class Advances {
public:
    explicit Advances(const MeasureText& measure)
        : measure_(measure)
    {
    }

    double of(std::u16string_view character)
    {
        const char32_t key
            = character.size() == 2 ? CodePoint(character[0], character[1]) : character[0];
        auto known = cache_.find(key);
        if (known == cache_.end())
            known = cache_.emplace(key, measure_(character)).first;
        return known->second;
    }

private:
    const MeasureText& measure_;
    std::unordered_map<char32_t, double> cache_;
};

std::size_t characterLength(std::u16string_view text, std::size_t at)
{
    return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]) ? 2
                                                                                             : 1;
}

// Where the line that starts at `start` ends by the characters' own widths: after the last
// blank that fits, or else after the last character that fits, and always after at least one.
std::size_t naturalEnd(
    std::u16string_view paragraph, std::size_t start, Advances& advances, double maxWidth)
{
    double width = 0;
    std::size_t afterBlank = 0;
    std::size_t at = start;
    while (at < paragraph.size()) {
        const std::size_t length = characterLength(paragraph, at);
        width += advances.of(paragraph.substr(at, length));
        if (width > maxWidth && at > start)
            return afterBlank > start ? afterBlank : at;
        at += length;
        if (paragraph[at - 1] == u' ')
            afterBlank = at;
    }
    return at;
}

void wrapParagraph(std::u16string_view paragraph, Advances& advances, const MeasureText& measure,
    double maxWidth, WrappedText& wrapped)
{
    std::size_t start = 0;
    do {
        const std::size_t end = naturalEnd(paragraph, start, advances, maxWidth);
        const std::u16string_view line = paragraph.substr(start, end - start);
        if (wrapped.lines > 0)
            wrapped.text += u'\n';
        wrapped.text += line;
        wrapped.width = std::max(wrapped.width, measure(line));
        ++wrapped.lines;
        start = end;
    } while (start < paragraph.size());
}

// The breaks a text widget starts a new line at: CR LF, CR, LF, U+2028 and U+2029.
bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029; }

} // namespace

WrappedText WrapToWidth(const String& text, const MeasureText& measure, double maxWidth)
{
    Advances advances(measure);
    WrappedText wrapped;
    const std::u16string_view all(text);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < all.size() && !isLineBreak(all[end]))
            ++end;
        wrapParagraph(all.substr(start, end - start), advances, measure, maxWidth, wrapped);
        if (end == all.size())
            return wrapped;
        start = end + (all.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
    }
}
