/*
 * Checks the German texts that Qt itself puts into the program: context menus, the report's
 * button, the names of accessible actions, and the layout direction. The menus are opened by a
 * simulated right click in contextMenuOf, which reads and closes them from a timer and returns
 * their entries for comparison. The menus of a failure report are read from within the
 * ReportAnswerer's callback, as the report exists only until it is answered.
 */
#include "TestMain.h"

#include "QtTextsOnDemand.h"
#include "ReportAnswerer.h"
#include "TForm1.h"
#include "TestDeadline.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// The ampersands that mark the access keys are removed, so \"&Kopieren\" and \"K&opieren\" compare
// alike and only the wording counts.
QStringList entriesOf(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        QString entry = action->isSeparator() ? QStringLiteral("-") : action->text();
        entries << entry.remove(u'&');
    }
    return entries;
}

// The entries of the context menu that a right click on `widget` opens, as shown: separators
// as "-", shortcuts after a tab. The menu is closed again, whether it runs its own event loop
// or not.
QStringList contextMenuOf(QWidget* widget)
{
    QStringList entries;
    bool read = false;
    // Queued before the click is sent. A menu with its own event loop blocks sendEvent, and only a
    // timer already waiting can run inside that loop and close it; for other menus the wait below
    // lets the timer run.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            entries = entriesOf(*menu);
            menu->close();
        }
        // Set even when no menu has opened, so the wait ends at once and the caller compares
        // against an empty list.
        read = true;
    });
    const QPoint at = widget->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rightClick);
    if (!QTest::qWaitFor([&] { return read; }, TestDeadlineMs()))
        qWarning("the context menu did not close");
    return entries;
}

// Holds for an empty box as well as a filled one: entries that cannot be used at the moment are
// still in the menu, and only their texts are compared.
const QStringList editMenu { "Rückgängig\tStrg+Z", "Wiederherstellen\tStrg+Y", "-",
    "Ausschneiden\tStrg+X", "Kopieren\tStrg+C", "Einfügen\tStrg+V", "Löschen", "-",
    "Alles auswählen\tStrg+A" };

} // namespace

// Qt supplies these texts itself; the program shows them in German whatever the locale.
class PlatformTextsTest : public QObject {
    Q_OBJECT

private slots:
    void countBoxMenu_data();
    void countBoxMenu();
    void failureReport();
    void accessibleActions_data();
    void accessibleActions();
    void layoutDirection();
};

void PlatformTextsTest::countBoxMenu_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("empty") << "";
    QTest::newRow("with a count") << "42";
}

void PlatformTextsTest::countBoxMenu()
{
    QFETCH(QString, count);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, TestDeadlineMs()));
    form.EditAnzahl->setText(count);
    QCOMPARE(contextMenuOf(form.EditAnzahl), editMenu);
}

// The longest count: its report has selectable text and a scroll bar, each with a menu.
void PlatformTextsTest::failureReport()
{
    QStringList textMenu;
    QStringList scrollBarMenu;
    QStringList buttons;
    // Only collects here and compares after the report has closed. A failing QCOMPARE would leave
    // the lambda before pressOk, and the report would stay open.
    ReportAnswerer answerer([&](ErrorMessageBox& box) {
        auto* text = box.findChild<QPlainTextEdit*>();
        // The viewport, not the text widget around it, is what a real right click on the text
        // reaches.
        textMenu = contextMenuOf(text->viewport());
        scrollBarMenu = contextMenuOf(text->verticalScrollBar());
        for (const QPushButton* button : box.findChildren<QPushButton*>())
            buttons << button->text().remove(u'&');
        pressOk(box);
    });
    TForm1 form;
    form.show();
    // This length makes the report scroll; with a short text there would be no scroll bar in use
    // to click on.
    form.EditAnzahl->setText(QString(32767, u'9'));

    form.Button1->click();

    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(textMenu, (QStringList { "Kopieren\tStrg+C", "-", "Alles auswählen\tStrg+A" }));
    QCOMPARE(scrollBarMenu,
        (QStringList { "Hierher scrollen", "-", "Anfang", "Ende", "-", "Eine Seite nach oben",
            "Eine Seite nach unten", "-", "Nach oben scrollen", "Nach unten scrollen" }));
    QCOMPARE(buttons, QStringList { "OK" });
}

// The action column holds Qt's own untranslated identifiers, by which an action is looked up; name
// and description are the German texts shown for it.
void PlatformTextsTest::accessibleActions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("button, press")
        << "Button1" << QAccessibleActionInterface::pressAction() << "Drücken"
        << "Aktion auslösen";
    QTest::newRow("button, focus")
        << "Button1" << QAccessibleActionInterface::setFocusAction() << "Fokus setzen"
        << "Setzt den Fokus";
    QTest::newRow("count box, focus")
        << "EditAnzahl" << QAccessibleActionInterface::setFocusAction() << "Fokus setzen"
        << "Setzt den Fokus";
}

void PlatformTextsTest::accessibleActions()
{
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TForm1 form;
    // The control is found by its object name. A name that matches nothing gives no interface,
    // which the next check catches before it is dereferenced.
    QAccessibleInterface* accessible
        = QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(control));
    QVERIFY(accessible && accessible->actionInterface());
    QAccessibleActionInterface& actions = *accessible->actionInterface();
    // Makes sure that the control really offers the action, so that the texts below are ones a
    // user can meet.
    QVERIFY(actions.actionNames().contains(action));
    QCOMPARE(actions.localizedActionName(action), name);
    QCOMPARE(actions.localizedActionDescription(action), description);
}

// Answered without reading the translation, as Qt asks for it at start-up: the same answer as
// the translation's, and the windows run left to right.
void PlatformTextsTest::layoutDirection()
{
    QTranslator translation;
    // Must succeed first: an unloaded translator returns an empty result, and the comparison would
    // no longer be with the real translation. It need not be installed, as it is asked directly.
    QVERIFY(translation.load(
        QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QtTextsOnDemand onDemand;
    QCOMPARE(onDemand.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
        translation.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"));
    // Qt derives the application's direction from that text, and a window without a direction of
    // its own takes it over.
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    TForm1 form;
    QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
}

TAPPLICATION_TEST_MAIN(PlatformTextsTest)
#include "tst_PlatformTexts.moc"
