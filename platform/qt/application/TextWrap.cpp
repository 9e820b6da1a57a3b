#include "TextWrap.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The advance of each character alone, to find a line's end in one pass. Shaping (kerning,
// ligatures, joining) only ever made a line narrower than that sum in our measurements, so
// the line found fits; its width is measured as shaped.
class Advances {
public:
    explicit Advances(const QFontMetricsF& metrics)
        : metrics_(metrics)
    {
    }

    qreal of(QStringView character)
    {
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

// Where the line that starts at `start` ends by the characters' own advances: after the last
// blank that fits, or else after the last character that fits, and always after at least one.
qsizetype naturalEnd(QStringView paragraph, qsizetype start, Advances& advances, qreal maxWidth)
{
    qreal width = 0;
    qsizetype afterBlank = -1;
    qsizetype at = start;
    while (at < paragraph.size()) {
        const qsizetype length = characterLength(paragraph, at);
        width += advances.of(paragraph.sliced(at, length));
        if (width > maxWidth && at > start)
            return afterBlank > start ? afterBlank : at;
        at += length;
        if (paragraph[at - 1] == u' ')
            afterBlank = at;
    }
    return at;
}

void wrapParagraph(QStringView paragraph, Advances& advances, const QFontMetricsF& metrics,
    qreal maxWidth, WrappedText& wrapped)
{
    qsizetype start = 0;
    do {
        const qsizetype end = naturalEnd(paragraph, start, advances, maxWidth);
        const qreal width
            = metrics.horizontalAdvance(paragraph.sliced(start, end - start).toString());
        if (wrapped.lines > 0)
            wrapped.text += u'\n';
        wrapped.text += paragraph.sliced(start, end - start);
        wrapped.width = qMax(wrapped.width, width);
        ++wrapped.lines;
        start = end;
    } while (start < paragraph.size());
}

} // namespace

WrappedText WrapToWidth(const QString& text, const QFontMetricsF& metrics, qreal maxWidth)
{
    // The breaks a text widget starts a new line at.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    Advances advances(metrics);
    WrappedText wrapped;
    for (const QString& paragraph : text.split(lineBreak))
        wrapParagraph(paragraph, advances, metrics, maxWidth, wrapped);
    return wrapped;
}
