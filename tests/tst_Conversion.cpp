/*
 * Checks text-to-int conversion, int-to-text conversion and string ordering, the first two with Qt
 * Test tables. A method ending in _data fills the rows, and Qt Test runs the method of the same
 * name once per row. In the StrToInt table a row holds the expected int or an empty optional,
 * which stands for an EConvertError with its exact message. The IntToStr rows also go back through
 * StrToInt, so a change to one conversion can break the test of the other.
 */
#include "Conversion.h"
#include "Exceptions.h"

#include <QTest>

#include <optional>

// addColumn and QFETCH store and check column types through Qt's meta-type system, which has to
// know this type.
Q_DECLARE_METATYPE(std::optional<int>)

class ConversionTest : public QObject {
    Q_OBJECT

private slots:
    void strToInt_data();
    void strToInt();
    void intToStr_data();
    void intToStr();
    void compareStrIsOrdinal();
};

void ConversionTest::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("value"); // nullopt: EConvertError

    // A typed empty optional is needed, since operator<< checks the type of the value against the
    // column: std::nullopt has a type of its own and would not match.
    const std::optional<int> fails;
    QTest::newRow("plain") << "37" << std::optional(37);
    QTest::newRow("zero") << "0" << std::optional(0);
    QTest::newRow("leading zeros") << "007" << std::optional(7);
    QTest::newRow("many leading zeros")
        << "000000000000000000002147483647" << std::optional(2147483647);
    QTest::newRow("largest") << "2147483647" << std::optional(2147483647);
    QTest::newRow("one above largest") << "2147483648" << fails;
    // Written as a subtraction because 2147483648 does not fit an int: the direct literal would
    // have a wider type, and std::optional would deduce that instead of int.
    QTest::newRow("smallest") << "-2147483648" << std::optional(-2147483647 - 1);
    QTest::newRow("one below smallest") << "-2147483649" << fails;
    QTest::newRow("far out of range") << "99999999999999999999999" << fails;
    QTest::newRow("leading blank") << " 7" << std::optional(7);
    QTest::newRow("leading blanks") << "    7" << std::optional(7);
    QTest::newRow("trailing blank") << "7 " << fails;
    QTest::newRow("blank inside") << "1 2" << fails;
    QTest::newRow("empty") << "" << fails;
    QTest::newRow("blanks only") << "   " << fails;
    QTest::newRow("leading tab") << "\t7" << fails;
    QTest::newRow("leading no-break space") << QStringLiteral("\u00a07") << fails;
    QTest::newRow("plus") << "+7" << std::optional(7);
    QTest::newRow("minus") << "-7" << std::optional(-7);
    QTest::newRow("minus zero") << "-0" << std::optional(0);
    QTest::newRow("blank after sign") << "- 5" << fails;
    QTest::newRow("two signs") << "+-5" << fails;
    QTest::newRow("sign only") << "-" << fails;
    QTest::newRow("blanks then sign") << "  -12" << std::optional(-12);
    QTest::newRow("letters") << "abc" << fails;
    QTest::newRow("digits then letter") << "12a" << fails;
    QTest::newRow("decimal point") << "7.0" << fails;
    QTest::newRow("exponent") << "1e3" << fails;
    QTest::newRow("dollar hex") << "$1F" << std::optional(31);
    QTest::newRow("dollar hex lower case") << "$ff" << std::optional(255);
    QTest::newRow("x hex") << "x1F" << std::optional(31);
    QTest::newRow("X hex") << "X1f" << std::optional(31);
    QTest::newRow("0x hex") << "0x1F" << std::optional(31);
    QTest::newRow("0X is no prefix") << "0X1F" << fails;
    QTest::newRow("hex all ones") << "$FFFFFFFF" << std::optional(-1);
    QTest::newRow("hex sign bit") << "$80000000" << std::optional(-2147483647 - 1);
    QTest::newRow("hex eight digits") << "$7FFFFFFF" << std::optional(2147483647);
    QTest::newRow("hex nine digits") << "$100000000" << fails;
    // For hex the digits are counted, not the value: this one would fit 32 bits, yet a ninth digit
    // fails even if it is a leading zero. Decimal text may have many.
    QTest::newRow("hex nine digits, leading zero") << "$0FFFFFFFF" << fails;
    QTest::newRow("negative hex") << "-$10" << std::optional(-16);
    // The sign applies after the bit pattern is read: $FFFFFFFF is -1, and negated it gives 1.
    QTest::newRow("negative hex all ones") << "-$FFFFFFFF" << std::optional(1);
    QTest::newRow("blank then hex") << " $A" << std::optional(10);
    QTest::newRow("dollar only") << "$" << fails;
    QTest::newRow("0x only") << "0x" << fails;
    QTest::newRow("hex with blank") << "$ 1" << fails;
    QTest::newRow("hex bad digit") << "$1G" << fails;
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0663\u0667") << fails;
    QTest::newRow("fullwidth digits") << QStringLiteral("\uff17") << fails;
    QTest::newRow("superscript two") << QStringLiteral("\u00b2") << fails;
    // The explicit length 3 keeps the NUL and the 8. Without it the text would end at the NUL and
    // be a valid "7".
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"7\u00008", 3) << fails;
}

void ConversionTest::strToInt()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, value);

    if (value) {
        QCOMPARE(StrToInt(text), *value);
        return;
    }
    try {
        StrToInt(text);
        QFAIL("no EConvertError");
    } catch (const EConvertError& error) {
        // The message must quote the text unchanged, blanks included: "7 " appears as '7 '.
        QCOMPARE(error.Message(), u'\'' + text + QStringLiteral("' ist kein gültiger Integerwert"));
    }
}

void ConversionTest::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 9 << "9";
    QTest::newRow("two digits") << 10 << "10";
    QTest::newRow("negative") << -1 << "-1";
    QTest::newRow("largest") << 2147483647 << "2147483647";
    QTest::newRow("smallest") << -2147483647 - 1 << "-2147483648";
}

void ConversionTest::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(IntToStr(value), text);
    QCOMPARE(StrToInt(IntToStr(value)), value);
}

void ConversionTest::compareStrIsOrdinal()
{
    // Just the sign of the result is tested, so CompareStr may return a difference of any size.
    QVERIFY(CompareStr("0", "1") < 0);
    QVERIFY(CompareStr("", "1") < 0);
    QVERIFY(CompareStr("1", "1") == 0);
    QVERIFY(CompareStr("10", "1") > 0);
    QVERIFY(CompareStr("11", "1") > 0);
    QVERIFY(CompareStr("9", "1") > 0);
    QVERIFY(CompareStr("-1", "1") < 0);
    // Not a locale's collation: upper case sorts before lower case, and "ä" after "z".
    QVERIFY(CompareStr("Z", "a") < 0);
    QVERIFY(CompareStr(QStringLiteral("\u00e4"), "z") > 0);
}

QTEST_APPLESS_MAIN(ConversionTest)
#include "tst_Conversion.moc"
