/*
 * Pastes unusual texts into the count box, clicks the button and checks that exactly one report
 * appears, quotes the text and keeps to its layout, and that no draw takes place. The expected
 * quote is read back from the box after the paste, because the box may shorten or change what it
 * is given. Each row must therefore still fail to convert once it is in the box.
 */
#include "TestMain.h"

#include "ReportAnswerer.h"
#include "TForm1.h"
#include "TestDeadline.h"

#include <QClipboard>

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void pastedCountIsQuotedExactly_data();
    void pastedCountIsQuotedExactly();
};

void HostileInputTest::pastedCountIsQuotedExactly_data()
{
    QTest::addColumn<QString>("pasted");

    QTest::newRow("more than the box takes") << QString(40000, u'7');
    // Exactly the box's maximum length and without a blank at which a line could be broken.
    QTest::newRow("longest word of letters") << QString(32767, u'W');
    QTest::newRow("control characters") << QStringLiteral("1\u0007\u001b\u007f2");
    QTest::newRow("right-to-left marks") << QStringLiteral("\u200f12\u200e");
    QTest::newRow("right-to-left text") << QStringLiteral("\u05d0\u05d1\u05d2 12");
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600\U0001D7D5");
    // Half of a surrogate pair, which is not valid UTF-16 by itself.
    QTest::newRow("lone surrogate") << QString(QChar(0xd800));
    QTest::newRow("multi-line") << QStringLiteral("12\n34\r\n56\r78");
    QTest::newRow("line separator") << QStringLiteral("12\u202834\u2028\u202856");
    QTest::newRow("paragraph separator") << QStringLiteral("12\u202934");
    QTest::newRow("format directives") << QStringLiteral("%s %1 %n");
    QTest::newRow("markup") << QStringLiteral("<b>7</b>&amp;");
    // The length is given because fromUtf16 would otherwise stop at the NUL and return only "7".
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"7\u00008", 3);
}

void HostileInputTest::pastedCountIsQuotedExactly()
{
    QFETCH(QString, pasted);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, TestDeadlineMs()));
    form.EditAnzahl->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(form.EditAnzahl, Qt::Key_V, Qt::ControlModifier);
    const QString held = form.EditAnzahl->text();
    QVERIFY(!held.isEmpty());
    QVERIFY(held.size() <= form.EditAnzahl->maxLength());
    // Has to exist before the click that brings up the report.
    ReportAnswerer answerer(pressOk);

    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QCOMPARE(answerer.reports.size(), 1);
    const Report& report = answerer.reports.front();
    QCOMPARE(report.text, conversionReport(held));
    QVERIFY(report.linesFitTheWidth);
    QVERIFY(report.heightAsPlanned);
    QVERIFY(report.fitsScreen);
    QVERIFY(report.leftToRight);
    QCOMPARE(form.ListBoxGewinner->count(), 0);
    QCOMPARE(form.LabelZiehung->text(), QStringLiteral("11"));
    QVERIFY(form.EditAnzahl->isEnabled());
    // The refused text stays in the box, unlocked, for the operator to correct.
    QCOMPARE(form.EditAnzahl->text(), held);
}

TAPPLICATION_TEST_MAIN(HostileInputTest)
#include "tst_HostileInput.moc"
