/*
 * Checks the draw window against its design: captions, geometry, font, tab order, the keys that
 * draw, and rendering at the current pixel ratio. Tests that depend on focus or on the window's
 * place on screen first show the form through showActive; some that read only sizes or fonts leave
 * it hidden. The expected positions, sizes and font metrics are literals, so a change to the
 * layout or the font has to be made here as well.
 */
#include "TestMain.h"

#include "TForm1.h"
#include "TestDeadline.h"

#include <QFontInfo>
#include <QScreen>
#include <QScrollBar>

namespace {

// Returns null if no direct child has that name. Searching direct children only keeps out widgets
// inside the controls, such as the list's viewport.
QWidget* control(TForm1& form, const QString& name)
{
    return form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// QApplication::focusWidget() has nothing to report until a window of the application is active,
// so tests that send keys or compare the focus wait here first, for at most TestDeadlineMs().
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, TestDeadlineMs()));
}

} // namespace

class DrawWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensAsDesigned();
    void controlGeometry_data();
    void controlGeometry();
    void windowPlaceAndSize();
    void windowKeptOnScreen_data();
    void windowKeptOnScreen();
    void designedFont();
    void tabOrderBeforeAndAfterTheLock();
    void keysThatDraw_data();
    void keysThatDraw();
    void resizingMovesNothing();
    void elevenLinesFitWithoutScrolling();
    void counterLabelSizesToItsCaption();
    void nothingClippedOrOverlapping();
};

void DrawWindowTest::opensAsDesigned()
{
    TForm1 form;
    showActive(form);

    QCOMPARE(form.windowTitle(), QStringLiteral("Auslosung Gewinnspiel"));
    QCOMPARE(form.LabelZiehung->text(), QStringLiteral("11"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Gültige Teilnehmerzahl:"));
    QCOMPARE(form.Button1->text(), QStringLiteral("Zufallszahl erstellen"));
    QCOMPARE(form.EditAnzahl->text(), QString());
    QVERIFY(form.EditAnzahl->isEnabled());
    QCOMPARE(form.ListBoxGewinner->count(), 0);
    // The list holds the focus at the start, which is also where tabOrderBeforeAndAfterTheLock
    // begins its round.
    QCOMPARE(QApplication::focusWidget(), form.ListBoxGewinner);
    QCOMPARE(form.ListBoxGewinner->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!form.ListBoxGewinner->isSortingEnabled());
    // A default button in a dialog answers Return pressed in another control; keysThatDraw checks
    // that Return in the count box draws nothing.
    QVERIFY(!form.Button1->isDefault() && !form.Button1->autoDefault());
    QCOMPARE(form.EditAnzahl->maxLength(), 32767);
    // With neither validator nor mask the box accepts text that is no number, and it is the click
    // that reports it.
    QVERIFY(!form.EditAnzahl->validator() && form.EditAnzahl->inputMask().isEmpty());
    const Qt::WindowFlags frame = form.windowFlags();
    QVERIFY(frame & Qt::WindowMinimizeButtonHint && frame & Qt::WindowMaximizeButtonHint
        && frame & Qt::WindowSystemMenuHint);
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
}

void DrawWindowTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // True for labels that take their width from their caption. Their position and height are
    // compared with the designed rectangle but their width with the size hint, so the widths 12
    // and 110 in those rows are not compared.
    QTest::addColumn<bool>("autoSized");

    QTest::newRow("LabelZiehung") << "LabelZiehung" << QRect(256, 296, 12, 13) << true;
    QTest::newRow("Label1") << "Label1" << QRect(24, 24, 110, 13) << true;
    QTest::newRow("ListBoxGewinner") << "ListBoxGewinner" << QRect(24, 64, 481, 153) << false;
    QTest::newRow("Button1") << "Button1" << QRect(160, 240, 217, 41) << false;
    QTest::newRow("EditAnzahl") << "EditAnzahl" << QRect(168, 16, 97, 21) << false;
}

void DrawWindowTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, autoSized);
    TForm1 form;

    QWidget* widget = control(form, name);
    // Stops the test on a misspelt name before the pointer is used.
    QVERIFY(widget);
    if (autoSized) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
        QCOMPARE(widget->height(), geometry.height());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
}

// Without a window manager there is no frame: the client area takes the designed outer size.
void DrawWindowTest::windowPlaceAndSize()
{
    TForm1 form;
    showActive(form);
    QCOMPARE(form.frameGeometry().topLeft(), QPoint(351, 223));
    QCOMPARE(form.frameGeometry().size(), QSize(537, 364));
}

void DrawWindowTest::windowKeptOnScreen_data()
{
    QTest::addColumn<QPoint>("placed");

    // The rows are placed relative to the real screen, so they run off its edges whatever its
    // resolution.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A window 537 pixels wide that starts 100 pixels left of the last column would reach 436
    // pixels beyond it.
    QTest::newRow("past the right edge") << QPoint(area.right() - 100, area.y() + 20);
    QTest::newRow("past the bottom edge") << QPoint(area.x() + 10, area.bottom() - 100);
    // Here both coordinates have to be corrected at once, as in the next row.
    QTest::newRow("past the top left corner") << area.topLeft() - QPoint(50, 30);
    QTest::newRow("past the bottom right corner") << area.bottomRight() - QPoint(10, 10);
}

// Moved, never resized, where the place given would run off the screen.
void DrawWindowTest::windowKeptOnScreen()
{
    QFETCH(QPoint, placed);
    TForm1 form;
    // The place is set before the window is shown, so the position checked below is the one the
    // window has after opening.
    form.move(placed);
    showActive(form);
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    QCOMPARE(form.frameGeometry().size(), QSize(537, 364));
}

void DrawWindowTest::designedFont()
{
    TForm1 form;
    // QFontInfo describes the font really in use, not the one asked for, so a substituted family
    // or size fails here.
    QCOMPARE(QFontInfo(form.font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(form.fontMetrics().height(), 13);
    // Eleven rows of 13 pixels take 143 of the list's 153 pixels in height, which
    // elevenLinesFitWithoutScrolling relies on.
    QCOMPARE(form.ListBoxGewinner->ItemHeight(), 13);
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QCOMPARE(widget->font(), form.font());
}

void DrawWindowTest::tabOrderBeforeAndAfterTheLock()
{
    TForm1 form;
    showActive(form);
    // Sends Tab to whichever control has the focus and returns the one that has it afterwards.
    // Each call starts where the last one ended, so the comparisons below depend on their order.
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };

    QCOMPARE(QApplication::focusWidget(), form.ListBoxGewinner);
    QCOMPARE(tab(), form.Button1);
    QCOMPARE(tab(), form.EditAnzahl);
    QCOMPARE(tab(), form.ListBoxGewinner);

    form.EditAnzahl->setText(QStringLiteral("9"));
    // click() does not move the focus, so the list still has it from the last Tab, and the next
    // one leads to the button.
    form.Button1->click();
    QVERIFY(!form.EditAnzahl->isEnabled());
    QCOMPARE(tab(), form.Button1);
    // The disabled count box is skipped, which leaves a round of two controls.
    QCOMPARE(tab(), form.ListBoxGewinner);
    QCOMPARE(tab(), form.Button1);
}

void DrawWindowTest::keysThatDraw_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("draws");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Space on the button") << "Button1" << int(Qt::Key_Space) << none << 1;
    QTest::newRow("Return on the button") << "Button1" << int(Qt::Key_Return) << none << 1;
    // The keypad modifier goes with Key_Enter because Qt sets it for keys on the keypad.
    QTest::newRow("keypad Enter on the button")
        << "Button1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Shift+Return on the button")
        << "Button1" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+Return on the button")
        << "Button1" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Alt+Return on the button")
        << "Button1" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
    QTest::newRow("a letter on the button") << "Button1" << int(Qt::Key_Z) << none << 0;
    QTest::newRow("Return in the count box") << "EditAnzahl" << int(Qt::Key_Return) << none << 0;
    QTest::newRow("Return in the list") << "ListBoxGewinner" << int(Qt::Key_Return) << none << 0;
    QTest::newRow("Space in the list") << "ListBoxGewinner" << int(Qt::Key_Space) << none << 0;
}

void DrawWindowTest::keysThatDraw()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, draws);
    TForm1 form;
    // With a valid count, a row expecting 0 draws passes only because the key did not trigger one;
    // an empty count would make the click do nothing anyway.
    form.EditAnzahl->setText(QStringLiteral("5"));
    showActive(form);
    QWidget* widget = control(form, target);
    // Takes the focus from the list, which has it when the window opens.
    widget->setFocus();

    QTest::keyClick(widget, Qt::Key(key), modifiers);

    QCOMPARE(form.ListBoxGewinner->count(), draws);
}

void DrawWindowTest::resizingMovesNothing()
{
    TForm1 form;
    showActive(form);
    // Geometries are matched by index, which works because findChildren returns the unchanged set
    // of children in the same order both times.
    QList<QRect> before;
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before << widget->geometry();

    form.resize(900, 700);
    // A window system may apply the new size later, so the size is polled before the geometries
    // are read again.
    QTRY_COMPARE_WITH_TIMEOUT(form.size(), QSize(900, 700), TestDeadlineMs());

    QList<QRect> after;
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        after << widget->geometry();
    QCOMPARE(after, before);
}

void DrawWindowTest::elevenLinesFitWithoutScrolling()
{
    TForm1 form;
    // The largest count allows participants of up to ten digits, the widest lines the list has to
    // show without a horizontal scroll bar.
    form.EditAnzahl->setText(QStringLiteral("2147483647"));
    showActive(form);
    for (int draw = 0; draw < 11; ++draw)
        form.Button1->click();
    QCOMPARE(form.ListBoxGewinner->count(), 11);
    // The list may put off its layout until events are processed; the scroll bars and row
    // rectangles are read after that.
    QApplication::processEvents();

    TListBox& list = *form.ListBoxGewinner;
    QVERIFY(!list.verticalScrollBar()->isVisible());
    QVERIFY(!list.horizontalScrollBar()->isVisible());
    for (int row = 0; row < 11; ++row) {
        const QRect line = list.visualItemRect(list.item(row));
        QCOMPARE(line.height(), 13);
        // The viewport is the area really visible inside the list's border, so a row cut off at
        // the bottom fails and is named by its index.
        QVERIFY2(list.viewport()->rect().contains(line), qPrintable(QString::number(row)));
    }
}

void DrawWindowTest::counterLabelSizesToItsCaption()
{
    TForm1 form;
    form.EditAnzahl->setText(QStringLiteral("5"));
    // Each width is stored before the next click, since the same label is resized by each draw.
    const int widthOf11 = form.LabelZiehung->width();
    form.Button1->click();
    const int widthOf10 = form.LabelZiehung->width();
    form.Button1->click();
    const int widthOf9 = form.LabelZiehung->width();

    QCOMPARE(widthOf11, form.fontMetrics().horizontalAdvance(QStringLiteral("11")));
    QCOMPARE(widthOf10, form.fontMetrics().horizontalAdvance(QStringLiteral("10")));
    QCOMPARE(widthOf9, form.fontMetrics().horizontalAdvance(QStringLiteral("9")));
    // Going from two digits to one must make the label narrower, not leave it at its earlier
    // width.
    QVERIFY(widthOf9 < widthOf10);
    // The left edge stays in place while the width changes.
    QCOMPARE(form.LabelZiehung->pos(), QPoint(256, 296));
}

void DrawWindowTest::nothingClippedOrOverlapping()
{
    TForm1 form;
    showActive(form);
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : controls) {
        QVERIFY2(form.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        // Each control is compared with each other one, and the first test lets it pass against
        // itself.
        for (QWidget* other : controls)
            QVERIFY2(widget == other || !widget->geometry().intersects(other->geometry()),
                qPrintable(widget->objectName() + u' ' + other->objectName()));
    }
    // The caption must leave more than 16 pixels of the button free: at a width of 217 it has to
    // be narrower than 201.
    QVERIFY(form.Button1->fontMetrics().horizontalAdvance(form.Button1->text())
        < form.Button1->width() - 16);
    QVERIFY(form.EditAnzahl->height() >= form.EditAnzahl->minimumSizeHint().height());

    // At any device pixel ratio the window renders at its designed size in logical pixels.
    QCOMPARE(form.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    // At a ratio of 2 the 537 by 364 window gives a pixmap of 1074 by 728 pixels, whose device
    // independent size is again 537 by 364.
    const QPixmap rendered = form.grab();
    QCOMPARE(rendered.deviceIndependentSize().toSize(), form.size());
    QCOMPARE(rendered.size(), (QSizeF(form.size()) * form.devicePixelRatioF()).toSize());
}

TAPPLICATION_TEST_MAIN(DrawWindowTest)
#include "tst_DrawWindow.moc"
