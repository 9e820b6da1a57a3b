/*
 * Runs the application object, the click handler of the main form and the start-up of a second
 * program, and checks what the user gets to see when something fails. Failures inside this process
 * go through Dispatch or a real button, and a ReportAnswerer made beforehand notes each report and
 * closes it. Start-up failures need a process of their own, so startfehlerErrors launches the
 * Startfehler program with a chosen environment and hands back its stderr. The Application object
 * is shared by the whole run, which makes the order of the tests matter.
 */
#include "TestMain.h"

#include "Dispatch.h"
#include "Exceptions.h"
#include "QtString.h"
#include "ReportAnswerer.h"
#include "TForm1.h"
#include "TestDeadline.h"

#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <stdexcept>

// Qt Test runs the slots in the order declared here, and a slot ending in _data supplies the rows
// for the one it is named after. failedCreationLeavesNoForm expects a process without a main form,
// so a test that creates one through Application has to come after it.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void titleOfThisProgram();
    void windowIconIsTheDesign();
    void badCountIsReportedThroughARealClick();
    void failuresOutsideTheExceptionFamily_data();
    void failuresOutsideTheExceptionFamily();
    void silentAbortShowsNothing();
    void reportReleasesTheMouseGrab();
    void longestCountReportFitsTheScreen_data();
    void longestCountReportFitsTheScreen();
    void initializeRunsTheInstalledHook();
    void failedCreationLeavesNoForm();
    void startupFailureEndsWithMessageAndExitCode();
    void failedStartSaysWhy_data();
    void failedStartSaysWhy();
    void failedStartWritesItsLineThenQts_data();
    void failedStartWritesItsLineThenQts();
    void startedPassesOnQtsMessages_data();
    void startedPassesOnQtsMessages();
    void closingMidSeriesEndsTheEventLoop();
};

void ApplicationTest::titleOfThisProgram()
{
    // The title is expected to follow the name of the executable, so renaming the test program
    // breaks this line.
    QCOMPARE(ToQString(Application->Title()), QStringLiteral("tst_application"));
    QCOMPARE(QApplication::applicationName(), ToQString(Application->Title()));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.auslosung.Auslosung"));
    QVERIFY(QApplication::applicationDisplayName() == ToQString(Application->Title()));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize> { QSize(32, 32) });
}

// Every window shows it, pixel for pixel as the design file draws it.
void ApplicationTest::windowIconIsTheDesign()
{
    const QImage design(QStringLiteral(ICON_DESIGN_PATH));
    // An image that failed to load has size 0 x 0, so a wrong path stops here and not in the pixel
    // comparison.
    QCOMPARE(design.size(), QSize(32, 32));
    const QImage shown = QApplication::windowIcon().pixmap(design.size()).toImage();
    // Both sides are brought to one format because QImage counts images of different formats as
    // unequal even where their pixels look the same.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
        design.convertToFormat(QImage::Format_ARGB32));
}

void ApplicationTest::badCountIsReportedThroughARealClick()
{
    TForm1 form;
    form.show();
    // Simulated keys need an active window with the focus in the box; the click below sets that
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&form, TestDeadlineMs()));
    QTest::mouseClick(form.EditAnzahl, Qt::LeftButton);
    QTest::keyClicks(form.EditAnzahl, QStringLiteral("abc"));
    // Has to exist before the click. The report runs its own event loop, so the click does not
    // return until something has answered it.
    ReportAnswerer answerer(pressOk);

    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QCOMPARE(answerer.reports.size(), 1);
    const Report& report = answerer.reports.front();
    QCOMPARE(report.caption, ToQString(Application->Title()));
    QCOMPARE(report.text, conversionReport("abc"));
    QCOMPARE(report.lines.size(), 1);
    QVERIFY(report.linesFitTheWidth);
    QVERIFY(report.allLinesVisible);
    QVERIFY(!report.scrolls);
    QVERIFY(report.stopIcon);
    QCOMPARE(report.buttons, QStringList { "OK" });
    QVERIFY(report.applicationModal);
    QVERIFY(report.othersBlocked);
    QCOMPARE(report.attachedTo, form.windowHandle());

    // A count that does not convert must leave the form as it was: the box still editable with its
    // text, the draw label at 11 and no winner listed.
    QVERIFY(form.EditAnzahl->isEnabled());
    QCOMPARE(form.EditAnzahl->text(), QStringLiteral("abc"));
    QCOMPARE(form.LabelZiehung->text(), QStringLiteral("11"));
    QCOMPARE(form.ListBoxGewinner->count(), 0);
    // The window system gives the activation back some time after the report closes, so this waits
    // for it before the next click.
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), TestDeadlineMs());

    // The same bad count again gives a second report, which shows that the first failure did not
    // use up the handler.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(answerer.reports.size(), 2);
    QCOMPARE(answerer.reports.back().text, conversionReport("abc"));

    // Selected text is replaced by typing; without this the digits would be added to the \"abc\"
    // still in the box.
    form.EditAnzahl->selectAll();
    QTest::keyClicks(form.EditAnzahl, QStringLiteral("12"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // Still 2 reports, so the good count raised none. The one winner and the locked count box show
    // that the series has begun.
    QCOMPARE(answerer.reports.size(), 2);
    QCOMPARE(form.ListBoxGewinner->count(), 1);
    QVERIFY(!form.EditAnzahl->isEnabled());
}

void ApplicationTest::failuresOutsideTheExceptionFamily_data()
{
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QString>("text");

    // The std::function is spelled out because the row takes the type of the value it is given,
    // and a bare lambda would not match the column's type. The report adds the full stop:
    // \"Speicher voll\" is shown as \"Speicher voll.\"
    QTest::newRow("standard exception")
        << std::function<void()>([] { throw std::runtime_error("Speicher voll"); })
        << "Speicher voll.";
    // An int carries no message, so a fixed text stands in for it.
    QTest::newRow("unknown throw")
        << std::function<void()>([] { throw 42; }) << "Unbekannter Fehler.";
    QTest::newRow("empty message")
        << std::function<void()>([] { throw Exception(String()); }) << "";
}

void ApplicationTest::failuresOutsideTheExceptionFamily()
{
    QFETCH(std::function<void()>, handler);
    QFETCH(QString, text);
    ReportAnswerer answerer(pressOk);

    Dispatch(handler);

    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(answerer.reports.front().text, text);
    QCOMPARE(answerer.reports.front().caption, ToQString(Application->Title()));
}

void ApplicationTest::silentAbortShowsNothing()
{
    ReportAnswerer answerer(pressOk);
    // Without this flag the test would also pass if Dispatch had never called the handler.
    bool ran = false;
    Dispatch([&] {
        ran = true;
        throw EAbort();
    });
    // The next report runs the event loop: one the abort had wrongly queued would show first.
    Dispatch([] { throw EConvertError(u"danach"); });
    // Had the abort been reported as well, there would be 2 reports and the first would not be
    // \"danach.\"
    QCOMPARE(answerer.reports.size(), 1);
    QVERIFY(ran);
    QCOMPARE(answerer.reports.front().text, QStringLiteral("danach."));
}

// A handler can fail while a widget holds the mouse. If the grab outlived the handler, clicks
// would go to that widget and not to the report's button.
void ApplicationTest::reportReleasesTheMouseGrab()
{
    QWidget grabber;
    grabber.show();
    // Qt lets only a visible widget grab the mouse, so the window must be on screen before the
    // handler runs.
    QVERIFY(QTest::qWaitForWindowExposed(&grabber, TestDeadlineMs()));
    ReportAnswerer answerer(pressOk);

    Dispatch([&] {
        grabber.grabMouse();
        throw EConvertError(u"x");
    });

    QCOMPARE(answerer.reports.size(), 1);
    // The field starts out as true in Report, so this passes only if the answerer really found the
    // mouse free.
    QVERIFY(!answerer.reports.front().mouseGrabbed);
}

// Each row closes the report in another way, to show that a text too long for the screen leaves
// none of them out of reach.
void ApplicationTest::longestCountReportFitsTheScreen_data()
{
    QTest::addColumn<std::function<void(ErrorMessageBox&)>>("answer");

    QTest::newRow("Enter") << std::function<void(ErrorMessageBox&)>(pressOk);
    QTest::newRow("Escape") << std::function<void(ErrorMessageBox&)>(
        [](ErrorMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    QTest::newRow("mouse on OK") << std::function<void(ErrorMessageBox&)>([](ErrorMessageBox& box) {
        QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton);
    });
}

void ApplicationTest::longestCountReportFitsTheScreen()
{
    QFETCH(std::function<void(ErrorMessageBox&)>, answer);
    TForm1 form;
    form.show();
    // Fills the box to its limit. The comparison below expects 32767 nines, so it also fails if
    // the box's maximum length changes.
    form.EditAnzahl->setText(QString(form.EditAnzahl->maxLength(), u'9'));
    ReportAnswerer answerer(answer);

    form.Button1->click();

    QCOMPARE(answerer.reports.size(), 1);
    const Report& report = answerer.reports.front();
    QCOMPARE(report.text, conversionReport(QString(32767, u'9')));
    QVERIFY(report.lines.size() > 1);
    QVERIFY(report.linesFitTheWidth);
    QVERIFY(report.scrolls);
    QVERIFY(report.heightAsPlanned);
    QVERIFY(report.fitsScreen);
}

void ApplicationTest::initializeRunsTheInstalledHook()
{
    // Static so that the hook's lambda can count without capturing anything.
    static int runs = 0;
    // With no hook installed, Initialize has to pass quietly; the count stays 0.
    Application->Initialize();
    QCOMPARE(runs, 0);
    InitProc = [] { ++runs; };
    Application->Initialize();
    // Taken out before the comparison, because a failing QCOMPARE leaves the function at once and
    // the hook would stay installed for later calls of Initialize.
    InitProc = nullptr;
    QCOMPARE(runs, 1);
}

namespace {
// Its TForm part is complete when the constructor throws, so C++ destroys that part again before
// CreateForm sees the exception.
class UncreatableForm : public TForm {
    Q_OBJECT

public:
    UncreatableForm() { throw EReadError(u"kaputt"); }
};
} // namespace

void ApplicationTest::failedCreationLeavesNoForm()
{
    // Any non-null value will do, and it is never dereferenced. Starting from null, the check
    // below could not tell whether CreateForm had cleared the reference.
    auto* reference = reinterpret_cast<UncreatableForm*>(&Application);
    QVERIFY_THROWS_EXCEPTION(EReadError, Application->CreateForm(reference));
    QCOMPARE(reference, nullptr);
    QCOMPARE(Application->MainForm(), nullptr);
}

void ApplicationTest::startupFailureEndsWithMessageAndExitCode()
{
    QProcess program;
    program.start(QStringLiteral(STARTFEHLER_PATH), QStringList());
    QVERIFY(program.waitForFinished(TestDeadlineMs()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    const QString message = QStringLiteral(
        "Startfehler: Form1: Eigenschaft 'Color' fehlt in der Fensterdefinition.\n");
    // The message has to be a whole line and the last one. Other output may stand before it, but
    // only if it ends with a line break.
    QVERIFY2(errors.endsWith(u'\n' + message) || errors == message, qPrintable(errors));
}

void ApplicationTest::failedStartSaysWhy_data()
{
    // A row gives the settings as NAME=value, the exact first line expected and the words that
    // must occur somewhere after that line.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("named");
    // Whether Qt lists the platform plugins installed, having tried one.
    QTest::addColumn<bool>("listsPlugins");

    QTest::newRow("none") << QStringList()
                          << "Startfehler: Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist "
                             "gesetzt."
                          << QStringList { "xcb" } << true;
    // Holds as long as no X server on the machine runs as display 1234.
    QTest::newRow("X display out of reach")
        << QStringList { "DISPLAY=:1234" }
        << "Startfehler: Die Anzeige ist nicht erreichbar: DISPLAY=:1234."
        << QStringList { ":1234" } << true;
    QTest::newRow("Wayland display out of reach")
        << QStringList { "WAYLAND_DISPLAY=auslosung-nirgends", "XDG_SESSION_TYPE=wayland" }
        << "Startfehler: Die Anzeige ist nicht erreichbar: WAYLAND_DISPLAY=auslosung-nirgends."
        << QStringList { "wayland" } << true;
    QTest::newRow("platform that does not exist")
        << QStringList { "QT_QPA_PLATFORM=nirgends" }
        << "Startfehler: Die Qt-Plattform 'nirgends' lässt sich nicht starten."
        << QStringList { "nirgends" } << true;
    QTest::newRow("X platform, display out of reach")
        << QStringList { "QT_QPA_PLATFORM=xcb", "DISPLAY=:55" }
        << "Startfehler: Die Qt-Plattform 'xcb' lässt sich nicht starten." << QStringList { ":55" }
        << true;
    // The value contains a second equals sign, a space and an umlaut, and the program's line must
    // repeat it unchanged.
    QTest::newRow("screen file that does not exist")
        << QStringList { "QT_QPA_PLATFORM=offscreen:configfile=/nirgends/Meine Projekte/Auslösung/"
                         "fehlt.json" }
        << "Startfehler: Die Qt-Plattform 'offscreen:configfile=/nirgends/Meine "
           "Projekte/Auslösung/fehlt.json' lässt sich nicht starten."
        << QStringList { "fehlt.json" } << false;
}

namespace {
// Startfehler's stderr and exit code, started with none of the display settings of this
// process, but with those given.
QString startfehlerErrors(const QStringList& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
        variables.remove(QLatin1String(name));
    // As every desktop session has one; without it Wayland's library complains first. The
    // session's own, where there is one: a socket's path in it must stay below 108 bytes.
    std::optional<QTemporaryDir> runtime;
    // The directory lives in the optional outside this block because it must exist until the
    // program has ended; it is deleted when the function returns.
    if (!variables.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        runtime.emplace();
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
    }
    // Splits at the first equals sign only: \"QT_QPA_PLATFORM=offscreen:configfile=/x\" gives the
    // name QT_QPA_PLATFORM and the value \"offscreen:configfile=/x\".
    for (const QString& setting : environment)
        variables.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(STARTFEHLER_PATH), QStringList());
    // A hang, a crash or another exit code yields a text without a line break. It matches no
    // expected line and is too short for the check on three lines, so the callers fail and show
    // it.
    if (!program.waitForFinished(TestDeadlineMs()) || program.exitStatus() != QProcess::NormalExit
        || program.exitCode() != 1)
        return QStringLiteral("(no normal exit with code 1)");
    return QString::fromUtf8(program.readAllStandardError());
}
} // namespace

// The program's own line first, then Qt's reason in Qt's words, which name what failed.
void ApplicationTest::failedStartSaysWhy()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, line);
    QFETCH(QStringList, named);

    const QString shown = startfehlerErrors(environment);

    // Section 0 is the text before the first line break; section 1 onwards, taken below, is
    // everything after it.
    QCOMPARE(shown.section(u'\n', 0, 0), line);
    const QString reason = shown.section(u'\n', 1);
    for (const QString& name : named)
        QVERIFY2(reason.contains(name), qPrintable(shown));
}

// Shares the rows: this test reads listsPlugins, which failedStartSaysWhy leaves alone, and
// ignores line and named.
void ApplicationTest::failedStartWritesItsLineThenQts_data() { failedStartSaysWhy_data(); }

// As the manual page tells it: the program's line, then Qt's, each as Qt writes it, ending with
// the platform plugins installed where Qt tried one, and no advice to reinstall the program.
void ApplicationTest::failedStartWritesItsLineThenQts()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, listsPlugins);

    const QString shown = startfehlerErrors(environment);

    const QStringList lines = shown.split(u'\n');
    // Output that ends with a line break splits into an empty last entry, so \"A\\nB\\n\" gives 3
    // entries: the program's line, one from Qt and the empty one.
    QVERIFY2(lines.size() >= 3 && lines.last().isEmpty(), qPrintable(shown));
    QVERIFY2(lines.first().startsWith(QLatin1String("Startfehler: ")), qPrintable(shown));
    // Drops the program's line and the empty end: of 3 entries, 3 - 2 = 1 is left.
    const QStringList qts = lines.mid(1, lines.size() - 2);
    for (const QString& line : qts) {
        QVERIFY2(!line.isEmpty() && !line.startsWith(u':'), qPrintable(shown));
        QVERIFY2(
            !line.contains(QLatin1String("reinstall"), Qt::CaseInsensitive), qPrintable(shown));
    }
    const QString last = qts.last();
    // Compared with the flag, so it checks both ways: the list must close the output where it is
    // expected and must not where it is not.
    QVERIFY2((last.startsWith(QLatin1String("Available platform plugins are: "))
                 && last.contains(QLatin1String("offscreen")))
            == listsPlugins,
        qPrintable(shown));
}

void ApplicationTest::startedPassesOnQtsMessages_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("before");

    QTest::newRow("offscreen, as chosen") << QStringList { "QT_QPA_PLATFORM=offscreen" } << "";
    // Qt names the platform plugin it loads, while it starts.
    QTest::newRow("offscreen, with Qt's messages")
        << QStringList { "QT_QPA_PLATFORM=offscreen", "QT_DEBUG_PLUGINS=1" } << "libqoffscreen.so";
}

// A start that succeeds goes on to the failure of the form; what Qt said while starting comes
// before it.
void ApplicationTest::startedPassesOnQtsMessages()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, before);

    const QString shown = startfehlerErrors(environment);

    const qsizetype at = shown.indexOf(
        QStringLiteral("Startfehler: Form1: Eigenschaft 'Color' fehlt in der Fensterdefinition.\n"));
    // indexOf gives -1 for a missing message, which fails both halves. Otherwise the message must
    // start the output or follow a line break.
    QVERIFY2(at == 0 || (at > 0 && shown.at(at - 1) == u'\n'), qPrintable(shown));
    QVERIFY2(shown.left(at).contains(before), qPrintable(shown));
}

// Last, as it makes this process's main form.
void ApplicationTest::closingMidSeriesEndsTheEventLoop()
{
    Application->CreateForm(Form1);
    QCOMPARE(Application->MainForm(), Form1);
    Form1->EditAnzahl->setText(QStringLiteral("20"));
    // Queued now, it runs once Run has started the event loop. Run has to return after the close;
    // if it did not, the test would hang here.
    QTimer::singleShot(0, [] {
        Form1->Button1->click();
        Form1->Button1->click();
        Form1->close();
    });

    Application->Run();

    QVERIFY(!Form1->isVisible());
    QCOMPARE(Form1->ListBoxGewinner->count(), 2);
    // The label stands at 11 before a draw, and two draws take it to 9.
    QCOMPARE(Form1->LabelZiehung->text(), QStringLiteral("9"));
}

TAPPLICATION_TEST_MAIN(ApplicationTest)
#include "tst_Application.moc"
