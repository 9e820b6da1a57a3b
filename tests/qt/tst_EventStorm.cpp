/*
 * Sends seeded random keyboard and mouse input to the form and checks after each strike that the
 * counter, the winners list and the count box still agree. Storm chooses and sends the input,
 * checkSeries compares the state with the counter seen before, and the ReportAnswerer collects the
 * failure reports for comparison. Each of the four seeds drives six fresh forms with 250 strikes
 * each, 1500 in all. The generator is not reseeded between forms, so a later series depends on the
 * picks of the earlier ones.
 */
#include "TestMain.h"

#include "Conversion.h"
#include "QtString.h"
#include "ReportAnswerer.h"
#include "TForm1.h"
#include "TestDeadline.h"

#include <QClipboard>
#include <QRegularExpression>

#include <random>

namespace {

// Mixes pieces of valid counts with text that does not convert. They go in at the cursor, so they
// also combine into longer texts.
const QStringList typedTexts { "1", "7", "42", "0", "a", "Z", " ", "+", "-", "$", "x", "0x1F",
    "$FF", "-3", "2147483648", "\t" };
// The first entry is longer than the 32767 characters the count box takes.
const QStringList pastedTexts { QString(40000, u'9'), "12\n34", QStringLiteral("\u00fc"),
    QStringLiteral("\u0007\u001b"), QStringLiteral("\u200f5"), QStringLiteral("\U0001F600"), " 17",
    "17 ", "%s", "" };

// One random input event, as the operator's keyboard and mouse could send it.
class Storm {
public:
    explicit Storm(unsigned seed)
        : random_(seed)
    {
    }

    void strike(TForm1& form)
    {
        QWidget* focus = focused(form);
        // Gives 0 to 8; 6 has no case of its own and goes to default, which clears the text.
        switch (pick(9)) {
        case 8:
            QTest::mouseClick(form.EditAnzahl, Qt::LeftButton);
            // The focus is looked up again after the click, which may have moved it. Once the box
            // is locked the keys go to whatever control has the focus instead.
            QTest::keyClick(focused(form), Qt::Key_A, Qt::ControlModifier);
            // Types a number from -10 to 89 over the selected text, so that valid counts come up
            // often enough for draws to happen.
            QTest::keyClicks(focused(form), QString::number(pick(100) - 10));
            break;
        case 7:
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            break;
        case 0: {
            const QPoint point(pick(form.width()), pick(form.height()));
            // childAt() returns null on bare form area, and the form itself is then clicked. The
            // point is converted because mouseClick expects it relative to its target.
            QWidget* target = form.childAt(point) ? form.childAt(point) : &form;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form, point));
            break;
        }
        case 1:
            QTest::keyClick(focus, pick(2) ? Qt::Key_Tab : Qt::Key_Backtab);
            break;
        case 2:
            QTest::keyClick(focus, Qt::Key_Space);
            break;
        case 3: {
            const Qt::KeyboardModifiers modifiers[] { {}, Qt::ShiftModifier, Qt::ControlModifier,
                Qt::AltModifier, Qt::KeypadModifier };
            QTest::keyClick(focus, pick(2) ? Qt::Key_Return : Qt::Key_Enter, modifiers[pick(5)]);
            break;
        }
        case 4:
            QTest::keyClicks(focus, typedTexts[pick(typedTexts.size())]);
            break;
        case 5:
            QGuiApplication::clipboard()->setText(pastedTexts[pick(pastedTexts.size())]);
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            break;
        default:
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(focus, Qt::Key_Backspace);
            break;
        }
    }

private:
    static QWidget* focused(TForm1& form)
    {
        return QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    }

    // Returns 0 to bound - 1, so bound must be at least 1.
    int pick(qsizetype bound)
    {
        return std::uniform_int_distribution<int>(0, int(bound) - 1)(random_);
    }

    std::mt19937 random_;
};

// The state of a series is consistent: one line per draw done, numbered from 11 down, each
// naming a participant of the locked count, and the count locked exactly once a draw is done.
void checkSeries(const TForm1& form, int& lastCounter)
{
    const int counter = StrToInt(FromQString(form.LabelZiehung->text()));
    QVERIFY(counter >= 0 && counter <= lastCounter);
    lastCounter = counter;
    const QListWidget& lines = *form.ListBoxGewinner;
    // A counter of 8 means draws 11, 10 and 9 are done, hence three lines.
    QCOMPARE(lines.count(), 11 - counter);
    QCOMPARE(form.EditAnzahl->isEnabled(), lines.count() == 0);
    // Before the first draw the box may hold text that is no number, so it must not be converted
    // below.
    if (lines.count() == 0)
        return;
    // Counts below 1 draw participant 1, so the upper bound is never lower than that.
    const int highest = qMax(1, StrToInt(FromQString(form.EditAnzahl->text())));
    static const QRegularExpression format(QStringLiteral("^Ziehung ([0-9]+): ([0-9]+)$"));
    for (int i = 0; i < lines.count(); ++i) {
        const QString line = lines.item(i)->text();
        const auto match = format.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QCOMPARE(match.captured(1), QString::number(11 - i));
        // Read as 64 bits so that a number beyond int is compared with the bound as it stands.
        const qint64 participant = match.captured(2).toLongLong();
        QVERIFY2(participant >= 1 && participant <= highest, qPrintable(line));
    }
}

} // namespace

class EventStormTest : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldThroughAStorm_data();
    void invariantsHoldThroughAStorm();
};

void EventStormTest::invariantsHoldThroughAStorm_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 4; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void EventStormTest::invariantsHoldThroughAStorm()
{
    QFETCH(unsigned, seed);
    Storm storm(seed);
    // Lives through all six series, so its list of reports keeps growing and each strike looks
    // only at the entries added since reportsBefore.
    ReportAnswerer answerer(pressOk);
    int events = 0;
    int draws = 0;

    for (int series = 0; series < 6; ++series) {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form, TestDeadlineMs()));
        int lastCounter = 11;
        for (int event = 0; event < 250; ++event, ++events) {
            const qsizetype reportsBefore = answerer.reports.size();
            storm.strike(form);
            checkSeries(form, lastCounter);
            if (QTest::currentTestFailed())
                return;
            // A failed click leaves the count unchanged, so the text now in the box is the one the
            // report must quote.
            for (qsizetype i = reportsBefore; i < answerer.reports.size(); ++i)
                QCOMPARE(answerer.reports[i].text, conversionReport(form.EditAnzahl->text()));
        }
        draws += form.ListBoxGewinner->count();
    }
    qInfo("%d events applied, %d draws, %lld failure reports answered", events, draws,
        qlonglong(answerer.reports.size()));
}

TAPPLICATION_TEST_MAIN(EventStormTest)
#include "tst_EventStorm.moc"
