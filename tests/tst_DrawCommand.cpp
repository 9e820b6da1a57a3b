/*
 * Drives the form's draw button as a user would and checks the counter label, the count field and
 * the list of winners after a click. The label counts down from 11 to 0, and a successful draw
 * adds one line to the list and locks the count field. The tests cover the three outcomes of a
 * click: it is ignored, it draws, or it raises EConvertError and leaves the form as it was. Drawn
 * numbers are random, so they are checked against a range, not a value.
 */
#include "TestMain.h"

#include "Conversion.h"
#include "Exceptions.h"
#include "TForm1.h"

#include <QRegularExpression>

namespace {

// The participant number of a result line "Ziehung <draw>: <number>", or -1 if malformed.
int participantOf(const QString& line, const QString& draw)
{
    // The pattern refuses leading zeros and the number 0 but lets a negative number through. That
    // number is returned as it stands and then fails the callers' check for at least 1, just as
    // the -1 for a malformed line does.
    static const QRegularExpression format(
        QStringLiteral("^Ziehung (0|[1-9][0-9]*): (-?[1-9][0-9]*)$"));
    const auto match = format.match(line);
    if (!match.hasMatch() || match.captured(1) != draw)
        return -1;
    return match.captured(2).toInt();
}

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
    // An empty counter must count as no draws left, not as a number that fails to convert: an
    // EConvertError here would fail the test.
    QTest::newRow("counter empty") << ""
                                   << "5";
    // The counter has to be judged before the count is converted. In the other order "abc" would
    // raise an error although the series is over.
    QTest::newRow("finished, bad count") << "0"
                                         << "abc";
}

void DrawCommandTest::clickIsIgnored()
{
    QFETCH(QString, counter);
    QFETCH(QString, count);
    TForm1 form;
    form.LabelZiehung->Caption = counter;
    form.EditAnzahl->Text = count;

    form.Button1Click(form.Button1);

    QCOMPARE(QString(form.LabelZiehung->Caption), counter);
    QCOMPARE(QString(form.EditAnzahl->Text), count);
    QVERIFY(form.EditAnzahl->Enabled);
    QCOMPARE(form.ListBoxGewinner->Items.Count(), 0);
}

void DrawCommandTest::firstDrawLocksTheCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("highest");

    QTest::newRow("5") << "5" << 5;
    QTest::newRow("leading blank") << " 7" << 7;
    QTest::newRow("hexadecimal") << "$A" << 10;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0 draws participant 1") << "0" << 1;
    QTest::newRow("negative draws participant 1") << "-5" << 1;
    QTest::newRow("smallest int draws participant 1") << "-2147483648" << 1;
    // No int exceeds this upper bound, so the row really tests the lower one: a result that
    // wrapped round to a negative number would fail.
    QTest::newRow("largest int") << "2147483647" << 2147483647;
}

void DrawCommandTest::firstDrawLocksTheCount()
{
    QFETCH(QString, count);
    QFETCH(int, highest);
    // A number out of range may turn up in just some draws, hence the repeats. Each attempt needs
    // a new form, because the first draw locks the count.
    for (int attempt = 0; attempt < 50; ++attempt) {
        TForm1 form;
        form.EditAnzahl->Text = count;
        form.Button1Click(form.Button1);
        const int participant = participantOf(form.ListBoxGewinner->Items[0], "11");
        QVERIFY2(
            participant >= 1 && participant <= highest, qPrintable(form.ListBoxGewinner->Items[0]));
        QCOMPARE(QString(form.LabelZiehung->Caption), QStringLiteral("10"));
        QVERIFY(!form.EditAnzahl->Enabled);
        // The text stays as typed: " 7" is not tidied to "7".
        QCOMPARE(QString(form.EditAnzahl->Text), count);
        QCOMPARE(form.ListBoxGewinner->Items.Count(), 1);
    }
}

void DrawCommandTest::seriesOfElevenDrawsThenNothing()
{
    TForm1 form;
    form.EditAnzahl->Text = QStringLiteral("3");

    QList<int> drawn;
    for (int draw = 11; draw >= 1; --draw) {
        form.Button1Click(form.Button1);
        // Lines are appended: draw 11 leaves 1 line and is read at index 0, draw 1 leaves 11 and
        // is read at index 10.
        QCOMPARE(form.ListBoxGewinner->Items.Count(), 12 - draw);
        const int participant
            = participantOf(form.ListBoxGewinner->Items[11 - draw], IntToStr(draw));
        QVERIFY2(participant >= 1 && participant <= 3,
            qPrintable(form.ListBoxGewinner->Items[11 - draw]));
        QCOMPARE(QString(form.LabelZiehung->Caption), IntToStr(draw - 1));
        drawn << participant;
    }
    // Eleven draws among three participants: earlier results do not stop a repeat.
    QVERIFY(QSet<int>(drawn.begin(), drawn.end()).size() < drawn.size());

    // A twelfth click, with the counter at 0, must add no line and not take the counter to -1.
    form.Button1Click(form.Button1);
    QCOMPARE(form.ListBoxGewinner->Items.Count(), 11);
    QCOMPARE(QString(form.LabelZiehung->Caption), QStringLiteral("0"));
    QVERIFY(participantOf(form.ListBoxGewinner->Items[10], "1") > 0);
}

void DrawCommandTest::badCountIsReportedAndStaysCorrectable_data()
{
    QTest::addColumn<QString>("count");

    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing blank") << "7 ";
    // Blanks are a bad count and raise an error, whereas a wholly empty field makes the click do
    // nothing.
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("above the largest int") << "2147483648";
    QTest::newRow("0X prefix") << "0X1F";
}

void DrawCommandTest::badCountIsReportedAndStaysCorrectable()
{
    QFETCH(QString, count);
    TForm1 form;
    form.EditAnzahl->Text = count;

    // The second click shows that the first failure changed nothing: the same error comes again
    // and the counter still stands at 11.
    for (int click = 0; click < 2; ++click) {
        try {
            form.Button1Click(form.Button1);
            QFAIL("no EConvertError");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message(), conversionMessage(count));
        }
        QCOMPARE(form.ListBoxGewinner->Items.Count(), 0);
        QCOMPARE(QString(form.LabelZiehung->Caption), QStringLiteral("11"));
        QVERIFY(form.EditAnzahl->Enabled);
        QCOMPARE(QString(form.EditAnzahl->Text), count);
    }

    // The corrected count is used for draw 11, so the failed clicks have cost no draw.
    form.EditAnzahl->Text = QStringLiteral("4");
    form.Button1Click(form.Button1);
    QCOMPARE(form.ListBoxGewinner->Items.Count(), 1);
    QVERIFY(!form.EditAnzahl->Enabled);
    QCOMPARE(QString(form.LabelZiehung->Caption), QStringLiteral("10"));
}

TAPPLICATION_TEST_MAIN(DrawCommandTest)
#include "tst_DrawCommand.moc"
