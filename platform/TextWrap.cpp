/*
 * Breaks text into lines by adding up the advances of single characters. WrapToWidth unifies the
 * line breaks, splits the text at them and hands the paragraphs in turn to wrapParagraph, which
 * appends to one shared WrappedText. One Advances cache serves the whole call, so a repeated
 * character is measured once.
 */
#include "TextWrap.h"

#include <QHash>
#include <QStringList>

namespace {

class Advances {
public:
    explicit Advances(const QFontMetricsF& metrics)
        : metrics_(metrics)
    {
    }

    qreal of(QStringView character)
    {
        // A surrogate pair becomes one code point; a lone surrogate is its own key. The view must
        // not be empty.
        const char32_t key = character.size() == 2
            ? QChar::surrogateToUcs4(character[0], character[1])
            : character[0].unicode();
        auto known = cache_.constFind(key);
        if (known == cache_.constEnd())
            known = cache_.insert(key, metrics_.horizontalAdvance(character.toString()));
        return *known;
    }

private:
    const QFontMetricsF& metrics_;
    QHash<char32_t, qreal> cache_;
};

qsizetype characterLength(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

void wrapParagraph(QStringView paragraph, Advances& advances, qreal maxWidth, WrappedText& wrapped)
{
    qsizetype start = 0;
    // Index just after the last blank on the current line, or -1 while it has none.
    qsizetype breakAfterBlank = -1;
    qreal width = 0;
    const auto endLine = [&](qsizetype end, qreal lineWidth) {
        if (wrapped.lines > 0)
            wrapped.text += u'\n';
        wrapped.text += paragraph.sliced(start, end - start);
        wrapped.width = qMax(wrapped.width, lineWidth);
        ++wrapped.lines;
    };

    for (qsizetype at = 0; at < paragraph.size();) {
        const qsizetype length = characterLength(paragraph, at);
        const qreal advance = advances.of(paragraph.sliced(at, length));
        // With at > start a line takes at least one character, so one wider than maxWidth cannot
        // stall the loop.
        if (width + advance > maxWidth && at > start) {
            // With advances of 10 and maxWidth 50, "ab cdefg" overflows at "e": the line ends
            // after the blank, kept is 30, and "cd" carries a width of 20 into the next line.
            const qsizetype end = breakAfterBlank > start ? breakAfterBlank : at;
            qreal kept = 0;
            for (qsizetype i = start; i < end; i += characterLength(paragraph, i))
                kept += advances.of(paragraph.sliced(i, characterLength(paragraph, i)));
            endLine(end, kept);
            width -= kept;
            start = end;
            breakAfterBlank = -1;
        }
        width += advance;
        at += length;
        if (paragraph[at - 1] == u' ')
            breakAfterBlank = at;
    }
    // Runs for an empty paragraph too, which keeps blank lines in the result.
    endLine(paragraph.size(), width);
}

} // namespace

WrappedText WrapToWidth(const QString& text, const QFontMetricsF& metrics, qreal maxWidth)
{
    Advances advances(metrics);
    WrappedText wrapped;
    QString unified = text;
    // The pair goes first; otherwise "\r\n" would turn into two breaks.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QStringView paragraph : QStringView(unified).split(u'\n'))
        wrapParagraph(paragraph, advances, maxWidth, wrapped);
    return wrapped;
}
