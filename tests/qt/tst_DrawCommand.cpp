/*
 * Calls the draw form's click handler directly, without showing the window, and checks what each
 * click leaves in the counter label, the count box and the winners list. Tests with a _data method
 * run once for each row it adds. Forms are built fresh for each row or attempt, because a draw
 * lowers the counter and locks the count. Result lines are read back through participantOf, and
 * conversion errors are compared with the text from conversionMessage.
 */
#include "TestMain.h"

#include "Exceptions.h"
#include "QtString.h"
#include "TForm1.h"

#include <QRegularExpression>

namespace {

// The participant number of a result line "Ziehung <draw>: <number>", or -1 if malformed.
int participantOf(const QString& line, const QString& draw)
{
    // A participant of 0 or one with leading zeros does not match, while a negative one does, so
    // that it reaches the callers' range check as the number it is.
    static const QRegularExpression format(
        QStringLiteral("^Ziehung (0|[1-9][0-9]*): (-?[1-9][0-9]*)$"));
    const auto match = format.match(line);
    // The draw number is compared as text: "Ziehung 10: 3" read for draw "11" gives -1, which
    // fails the callers' lower bound just as a malformed line does.
    if (!match.hasMatch() || match.captured(1) != draw)
        return -1;
    // A number too large for int makes toInt() return 0, which is also below the lowest valid
    // participant.
    return match.captured(2).toInt();
}

// The text is quoted unchanged, blanks included, so "7 " must come back as '7 ' with its trailing
// blank.
QString conversionMessage(const QString& text)
{
    return u'\'' + text + QStringLiteral("' ist kein gültiger Integerwert");
}

} // namespace

class DrawCommandTest : public QObject {
    Q_OBJECT

private slots:
    void clickIsIgnored_data();
    void clickIsIgnored();
    void firstDrawLocksTheCount_data();
    void firstDrawLocksTheCount();
    void seriesOfElevenDrawsThenNothing();
    void everyParticipantCanWin();
    void badCountIsReportedAndStaysCorrectable_data();
    void badCountIsReportedAndStaysCorrectable();
};

void DrawCommandTest::clickIsIgnored_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("count");

    QTest::newRow("waiting for a count") << "11"
                                         << "";
    QTest::newRow("last draw, no count") << "1"
                                         << "";
    QTest::newRow("finished") << "0"
                              << "5";
    QTest::newRow("counter below zero") << "-1"
                                        << "5";
    QTest::newRow("counter empty") << ""
                                   << "5";
    // A count of "abc" makes a click throw while the counter is 11, so this row passes only if the
    // counter stops the click before the count is converted.
    QTest::newRow("finished, bad count") << "0"
                                         << "abc";
}

void DrawCommandTest::clickIsIgnored()
{
    QFETCH(QString, counter);
    QFETCH(QString, count);
    TForm1 form;
    form.LabelZiehung->setText(counter);
    form.EditAnzahl->setText(count);

    form.Button1Click(form.Button1);

    QCOMPARE(form.LabelZiehung->text(), counter);
    QCOMPARE(form.EditAnzahl->text(), count);
    // The label was set by hand and no draw took place, so the box stays enabled even with a
    // counter of 0.
    QVERIFY(form.EditAnzahl->isEnabled());
    QCOMPARE(form.ListBoxGewinner->count(), 0);
}

void DrawCommandTest::firstDrawLocksTheCount_data()
{
    QTest::addColumn<QString>("count");
    // The largest participant the count allows; for counts below 1 it is 1.
    QTest::addColumn<int>("highest");

    QTest::newRow("5") << "5" << 5;
    QTest::newRow("leading blank") << " 7" << 7;
    QTest::newRow("hexadecimal") << "$A" << 10;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0 draws participant 1") << "0" << 1;
    QTest::newRow("negative draws participant 1") << "-5" << 1;
    QTest::newRow("smallest int draws participant 1") << "-2147483648" << 1;
    QTest::newRow("largest int") << "2147483647" << 2147483647;
}

void DrawCommandTest::firstDrawLocksTheCount()
{
    QFETCH(QString, count);
    QFETCH(int, highest);
    // The result is random, so one draw could fall within the range by luck; fifty fresh forms
    // make a wrong bound likely to show.
    for (int attempt = 0; attempt < 50; ++attempt) {
        TForm1 form;
        form.EditAnzahl->setText(count);
        form.Button1Click(form.Button1);
        const int participant = participantOf(form.ListBoxGewinner->item(0)->text(), "11");
        QVERIFY2(participant >= 1 && participant <= highest,
            qPrintable(form.ListBoxGewinner->item(0)->text()));
        QCOMPARE(form.LabelZiehung->text(), QStringLiteral("10"));
        QVERIFY(!form.EditAnzahl->isEnabled());
        QCOMPARE(form.EditAnzahl->text(), count);
        QCOMPARE(form.ListBoxGewinner->count(), 1);
    }
}

void DrawCommandTest::seriesOfElevenDrawsThenNothing()
{
    TForm1 form;
    form.EditAnzahl->setText(QStringLiteral("3"));

    for (int draw = 11; draw >= 1; --draw) {
        form.Button1Click(form.Button1);
        QCOMPARE(form.ListBoxGewinner->count(), 12 - draw);
        const int participant
            = participantOf(form.ListBoxGewinner->item(11 - draw)->text(), QString::number(draw));
        QVERIFY2(participant >= 1 && participant <= 3,
            qPrintable(form.ListBoxGewinner->item(11 - draw)->text()));
        QCOMPARE(form.LabelZiehung->text(), QString::number(draw - 1));
    }

    // The twelfth click must add no line and must not take the counter below 0.
    form.Button1Click(form.Button1);
    QCOMPARE(form.ListBoxGewinner->count(), 11);
    QCOMPARE(form.LabelZiehung->text(), QStringLiteral("0"));
    QVERIFY(participantOf(form.ListBoxGewinner->item(10)->text(), "1") > 0);
}

// With two participants, the first draws of 64 fresh series name both: a draw that missed the
// highest participant, or the lowest, would show only one, and chance alone does so with
// probability 2^-63.
void DrawCommandTest::everyParticipantCanWin()
{
    QSet<int> winners;
    for (int series = 0; series < 64; ++series) {
        TForm1 form;
        form.EditAnzahl->setText(QStringLiteral("2"));
        form.Button1Click(form.Button1);
        winners << participantOf(form.ListBoxGewinner->item(0)->text(), "11");
    }
    // A malformed line would put -1 into the set and fail here too. The outer parentheses keep the
    // comma in the braces from splitting the macro's arguments.
    QCOMPARE(winners, (QSet<int> { 1, 2 }));
}

void DrawCommandTest::badCountIsReportedAndStaysCorrectable_data()
{
    QTest::addColumn<QString>("count");

    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing blank") << "7 ";
    QTest::newRow("blanks only") << "   ";
    // One more than the largest count that firstDrawLocksTheCount accepts.
    QTest::newRow("above the largest int") << "2147483648";
    QTest::newRow("0X prefix") << "0X1F";
}

void DrawCommandTest::badCountIsReportedAndStaysCorrectable()
{
    QFETCH(QString, count);
    TForm1 form;
    form.EditAnzahl->setText(count);

    // The second click shows that the first failure changed nothing: the same text must give the
    // same error again.
    for (int click = 0; click < 2; ++click) {
        try {
            form.Button1Click(form.Button1);
            QFAIL("no EConvertError");
        } catch (const EConvertError& error) {
            QCOMPARE(ToQString(error.Message()), conversionMessage(count));
        }
        QCOMPARE(form.ListBoxGewinner->count(), 0);
        QCOMPARE(form.LabelZiehung->text(), QStringLiteral("11"));
        QVERIFY(form.EditAnzahl->isEnabled());
        QCOMPARE(form.EditAnzahl->text(), count);
    }

    // After the correction the series starts as if the failures had not happened, with draw 11
    // taking the counter to 10.
    form.EditAnzahl->setText(QStringLiteral("4"));
    form.Button1Click(form.Button1);
    QCOMPARE(form.ListBoxGewinner->count(), 1);
    QVERIFY(!form.EditAnzahl->isEnabled());
    QCOMPARE(form.LabelZiehung->text(), QStringLiteral("10"));
}

TAPPLICATION_TEST_MAIN(DrawCommandTest)
#include "tst_DrawCommand.moc"
