/*
 * Reads the form and its controls back through Qt's widget interface, since each control is a
 * QWidget as well as a TControl. Colours are compared with the application's palette to find their
 * definition names. The tab cycle is found by real key presses, so it needs a window that can
 * become active.
 */
#include "Inspector.h"

#include "QtString.h"
#include "TestDeadline.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace {

Bounds boundsOf(const QRect& rect) { return { rect.x(), rect.y(), rect.width(), rect.height() }; }

// A reference cast throws std::bad_cast for a control that is no widget, so no null can come back.
const QWidget& widgetOf(const TControl& control) { return dynamic_cast<const QWidget&>(control); }

String nameOf(const QColor& colour)
{
    const QPalette system = QApplication::palette();
    // Where both roles share a colour, this first test wins.
    if (colour == system.color(QPalette::Button))
        return u"clBtnFace";
    if (colour == system.color(QPalette::WindowText))
        return u"clWindowText";
    return {};
}

} // namespace

Bounds PlaceOf(const TControl& control) { return boundsOf(widgetOf(control).geometry()); }

Bounds OuterPlaceOf(const TForm& form) { return boundsOf(form.frameGeometry()); }

Bounds ClientAreaOf(const TForm& form) { return boundsOf(form.rect()); }

int ControlCountOf(const TForm& form)
{
    // Widgets inside a control, such as a list's viewport, are not direct children and do not
    // count.
    return static_cast<int>(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
}

String CaptionOf(const TForm& form) { return FromQString(form.windowTitle()); }

String ColourOf(const TForm& form) { return nameOf(form.palette().color(QPalette::Window)); }

String TextColourOf(const TForm& form)
{
    return nameOf(form.palette().color(QPalette::WindowText));
}

String FontFamilyOf(const TForm& form) { return FromQString(form.font().families().value(0)); }

// QFontInfo describes the font found for the request, so the size is in pixels even where the font
// was asked for in points.
int CharacterHeightOf(const TForm& form) { return QFontInfo(form.font()).pixelSize(); }

int TextHeightOf(const TForm& form) { return QFontMetrics(form.font()).height(); }

std::optional<Bounds> CaptionExtentOf(const TLabel& label)
{
    return Bounds { 0, 0, label.sizeHint().width(), label.sizeHint().height() };
}

int LineSpacingOf(const TListBox& list)
{
    // Scrolling moves both tops alike, so it cancels out.
    return list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top();
}

String ShownText(const TEdit& edit) { return FromQString(edit.text()); }

bool ShownEnabled(const TEdit& edit) { return edit.isEnabled(); }

// Presses Tab in the shown, active window.
std::vector<const TControl*> TabCycleFrom(TForm& form, const std::vector<TControl*>& controls)
{
    TControl& first = *controls.front();
    form.show();
    form.activateWindow();
    // Keyboard focus settles only in an active window; without one the cycle is empty.
    if (!QTest::qWaitForWindowActive(&form, TestDeadlineMs()))
        return {};
    auto& start = dynamic_cast<QWidget&>(first);
    start.setFocus();
    if (!QTest::qWaitFor([&start] { return QApplication::focusWidget() == &start; },
            TestDeadlineMs()))
        return {};
    std::vector<const TControl*> cycle { &first };
    // One Tab per control at most, so a focus that never returns still ends the loop: three
    // controls then give four entries, the start included.
    for (std::size_t stops = 0; stops < controls.size(); ++stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == &start)
            return cycle;
        // A focused widget that is no TControl enters the cycle as null.
        cycle.push_back(dynamic_cast<const TControl*>(QApplication::focusWidget()));
    }
    return cycle;
}
