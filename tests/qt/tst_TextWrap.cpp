/*
 * Wraps long texts to 400 pixels with the metrics of the application's font and checks the result
 * from outside. No row's text holds a line break, so removing the breaks from the result must give
 * the text back. Each line is then measured again as a whole, and the widest must equal the width
 * the wrap reports.
 */
#include "MeasureInFont.h"
#include "QtString.h"

#include <QApplication>
#include <QTest>

class TextWrapTest : public QObject {
    Q_OBJECT

private slots:
    void linesFitAndKeepEveryCharacter_data();
    void linesFitAndKeepEveryCharacter();
};

void TextWrapTest::linesFitAndKeepEveryCharacter_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("one word of 32767 digits") << QString(32767, u'9');
    QTest::newRow("words") << QStringLiteral("Gültige Teilnehmerzahl ").repeated(1400);
    // Five code units for three characters, so a break counted in code units could fall inside a
    // pair.
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600\U0001D7D5x").repeated(3000);
    QTest::newRow("right-to-left") << QStringLiteral("\u05d0\u05d1 \u200f12").repeated(3000);
    // Kerning and ligatures make these lines narrower or wider than their characters' sum.
    QTest::newRow("kerned pairs") << QStringLiteral("AVAWTeToVaYoLTffifl").repeated(2000);
    QTest::newRow("combining marks") << QStringLiteral("a\u0301e\u0308\u0323o").repeated(4000);
}

void TextWrapTest::linesFitAndKeepEveryCharacter()
{
    QFETCH(QString, text);
    const QFontMetricsF metrics(QApplication::font());
    const qreal maxWidth = 400;

    const WrappedText result = WrapToWidth(FromQString(text), MeasureInFont(metrics), maxWidth);

    QCOMPARE(ToQString(result.text).remove(u'\n'), text);
    const QStringList lines = ToQString(result.text).split(u'\n');
    QCOMPARE(lines.size(), result.lines);
    qreal widest = 0;
    for (const QString& line : lines) {
        QVERIFY(!line.isEmpty());
        // A low surrogate in front means that its high half ended the line before.
        QVERIFY2(!line.front().isLowSurrogate(), "a surrogate pair was split");
        const qreal width = metrics.horizontalAdvance(line);
        QVERIFY2(width <= maxWidth, qPrintable(line));
        widest = qMax(widest, width);
    }
    QCOMPARE(result.width, widest);
}

QTEST_MAIN(TextWrapTest)
#include "tst_TextWrap.moc"
