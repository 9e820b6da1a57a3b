#include "TestMain.h"

#include "ErrorMessageBox.h"
#include "ScreenReaderCatchUp.h"
#include "TForm1.h"
#include "TestDeadline.h"

#include <QAccessible>

namespace {

// What the accessibility bus carries, as Qt hands it to its bridge.
struct Heard {
    QAccessible::Event type;
    // Used only to compare addresses, never dereferenced.
    QObject* object;
    QString text; // an announced line
    int listLines; // the lines the list has on the bus at that moment
    QString lastLine;
};

QList<Heard> heard;
// The list box that hear() looks into, set by a test that cares about it; while null, no snapshot
// is taken.
QWidget* list = nullptr;

// From Qt 6.8 on, an announcement is an event of its own that carries the text. Before that, it is
// recognised as the showing of an object with the notification role, whose name is the text. Any
// other event gives an empty string, which announcements() filters out.
QString announcedLine(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
    QAccessibleInterface* source = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && source
        && source->role() == QAccessible::Notification)
        return source->text(QAccessible::Name);
#endif
    return {};
}

void hear(QAccessibleEvent* event)
{
    // -1 means that no list was watched, as opposed to 0 for an empty one.
    Heard what { event->type(), event->object(), announcedLine(event), -1, {} };
    if (list) {
        // Asked now and not in the test, because by then the list may have grown and would no
        // longer show whether the line was there when it was announced.
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(list);
        what.listLines = lines->childCount();
        if (what.listLines > 0)
            what.lastLine = lines->child(what.listLines - 1)->text(QAccessible::Name);
    }
    heard.append(what);
}

QList<Heard> announcements()
{
    QList<Heard> lines;
    for (const Heard& what : heard) {
        if (!what.text.isEmpty())
            lines.append(what);
    }
    return lines;
}

void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, TestDeadlineMs()));
}

} // namespace

class ScreenReaderEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachLineAnnouncedOnceWhenInTheList();
    void countBoxFocusedBeforeItsTextIsSelected_data();
    void countBoxFocusedBeforeItsTextIsSelected();
    void reportDescribedByItsMessage();
    void windowShownAfreshWhenTheBridgeComesOn_data();
    void windowShownAfreshWhenTheBridgeComesOn();
};

void ScreenReaderEventsTest::initTestCase()
{
    // Qt's bridge turns accessibility on once it has reached the accessibility bus; from then
    // on, the events come here instead of to the bus.
    QAccessible::installUpdateHandler(hear);
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), TestDeadlineMs());
}

void ScreenReaderEventsTest::init() { heard.clear(); }

// The pointer belongs to the form of the finished test, so later events must not follow it.
void ScreenReaderEventsTest::cleanup() { list = nullptr; }

void ScreenReaderEventsTest::eachLineAnnouncedOnceWhenInTheList()
{
    TForm1 form;
    showActive(form);
    list = form.ListBoxGewinner;
    form.EditAnzahl->setText(QStringLiteral("50"));
    form.Button1->setFocus();

    for (int draw = 1; draw <= 3; ++draw) {
        QTest::keyClick(form.Button1, Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(form.ListBoxGewinner->count(), draw, TestDeadlineMs());
        const QList<Heard> lines = announcements();
        // An exact count: a line announced twice would make this 2 after the first draw. The next
        // checks then show that the newest line was already the last of `draw` lines when it was
        // announced.
        QCOMPARE(lines.size(), draw);
        const QString line = form.ListBoxGewinner->item(draw - 1)->text();
        QCOMPARE(lines.last().text, line);
        QCOMPARE(lines.last().listLines, draw);
        QCOMPARE(lines.last().lastLine, line);
    }
    // Announcing must not move the focus, or the next press of the space bar would go elsewhere.
    QCOMPARE(QApplication::focusWidget(), form.Button1);
}

void ScreenReaderEventsTest::countBoxFocusedBeforeItsTextIsSelected_data()
{
    QTest::addColumn<QString>("count");

    QTest::newRow("empty") << QString();
    QTest::newRow("typed") << QStringLiteral("50");
}

// Orca 43 takes the events in order: anything of the box's before its focus hides the focus.
void ScreenReaderEventsTest::countBoxFocusedBeforeItsTextIsSelected()
{
    QFETCH(QString, count);
    TForm1 form;
    showActive(form);
    form.EditAnzahl->setText(count);
    form.Button1->setFocus();
    // Drops the events of the setup, since setting the text and the focus may emit some of the
    // box's own; only those caused by the Tab key count.
    heard.clear();

    QTest::keyClick(form.Button1, Qt::Key_Tab);

    // Waits until the whole count is selected, so that the events of the selection are in the
    // record too. An empty box meets this without any selection.
    QTRY_COMPARE_WITH_TIMEOUT(form.EditAnzahl->selectedText(), count, TestDeadlineMs());
    QList<QAccessible::Event> ofTheBox;
    for (const Heard& what : heard) {
        if (what.object == form.EditAnzahl)
            ofTheBox.append(what.type);
    }
    // first() needs a list that is not empty.
    QVERIFY(!ofTheBox.isEmpty());
    QCOMPARE(ofTheBox.first(), QAccessible::Focus);
}

void ScreenReaderEventsTest::reportDescribedByItsMessage()
{
    const QString message = QStringLiteral("'abc' ist kein gültiger Integerwert.");
    ErrorMessageBox box(QStringLiteral("Auslosung"), message);

    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->text(QAccessible::Description), message);
}

void ScreenReaderEventsTest::windowShownAfreshWhenTheBridgeComesOn_data()
{
    QTest::addColumn<bool>("activeBefore");

    QTest::newRow("window active before") << true;
    QTest::newRow("window activated after") << false;
}

// The bridge is on for the whole test program, so it is the catch-up's own observer that is
// told that it has come on.
void ScreenReaderEventsTest::windowShownAfreshWhenTheBridgeComesOn()
{
    QFETCH(bool, activeBefore);
    TForm1 form;
    if (activeBefore)
        showActive(form);
    else
        form.show();
    heard.clear();

    ScreenReaderCatchUp catchUp;
    catchUp.accessibilityActiveChanged(true);
    if (!activeBefore)
        showActive(form);

    // Everything the catch-up sends, it sends at once, the reinsertion first.
    QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty(), TestDeadlineMs());
    QCOMPARE(heard.first().type, QAccessible::ObjectCreated);
    QCOMPARE(heard.first().object->parent(), &form);
    QList<QAccessible::Event> afterwards;
    for (const Heard& what : heard.mid(1)) {
        if (what.object == &form || what.object == QApplication::focusWidget())
            afterwards.append(what.type);
    }
    // The activation once, by the catch-up or by Qt, and the focus with it.
    QCOMPARE(afterwards.count(QAccessible::StateChanged), 1);
    if (activeBefore)
        QCOMPARE(afterwards, (QList<QAccessible::Event> { QAccessible::StateChanged, QAccessible::Focus }));
}

TAPPLICATION_TEST_MAIN(ScreenReaderEventsTest)
#include "tst_ScreenReaderEvents.moc"
