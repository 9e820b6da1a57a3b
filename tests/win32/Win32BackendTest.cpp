// The Win32 backend's form and controls, built from definitions, under Wine with a display.
#include "FixtureForm.h"
#include "FontContext.h"
#include "WinString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Gives the control's rectangle in its parent's client coordinates, the space the expected places
// are written in. GetWindowRect answers in screen coordinates; the count of 2 makes
// MapWindowPoints convert both corners of the RECT.
RECT placeOf(const TControl& control)
{
    RECT rect {};
    GetWindowRect(control.Handle(), &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right)
        + "," + std::to_string(r.bottom);
}

// Measures the font the window reports through WM_GETFONT, so the tests see what the control
// really uses.
int textHeightOf(HWND window)
{
    return FontContext(window, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)))
        .Metrics()
        .tmHeight;
}

TEST(Win32Form, DesignedFontKeepsTheDesignedPlaces)
{
    Fixture form(definition(8));
    // The places below hold only at a text height of 13, so another height ends the test here.
    ASSERT_EQ(textHeightOf(form.List->Handle()), 13);
    EXPECT_EQ(text(placeOf(*form.List)), "13,13,143,78");
    EXPECT_EQ(text(placeOf(*form.Button1)), "13,117,117,143");
    EXPECT_EQ(form.List->ItemHeight(), 13);
    RECT outer {};
    GetWindowRect(form.Handle(), &outer);
    EXPECT_EQ(text(outer), "40,30,440,330");
}

// A font of another text height scales every control, the list's lines and the client area.
TEST(Win32Form, AnotherTextHeightScalesTheControls)
{
    Fixture form(definition(12));
    const int height = textHeightOf(form.List->Handle());
    // At height 13 the scale would be 1 and the checks below could not show any scaling.
    ASSERT_NE(height, 13);
    // With a height of 20, 13 becomes 20 and 130 becomes 200, so the list is expected at
    // "20,20,220,120".
    const auto scale
        = [height](int value) { return static_cast<int>(std::lround(value * height / 13.0)); };
    EXPECT_EQ(text(placeOf(*form.List)),
        text(RECT { scale(13), scale(13), scale(13) + scale(130), scale(13) + scale(65) }));
    EXPECT_EQ(form.List->ItemHeight(), scale(13));
    EXPECT_EQ(placeOf(*form.Caption1).left, scale(13));
    RECT client {};
    GetClientRect(form.Handle(), &client);
    RECT outer {};
    GetWindowRect(form.Handle(), &outer);
    // The frame does not scale: it is taken off the designed outer width of 400 first, and only
    // the rest is scaled.
    const int frameWidth = (outer.right - outer.left) - client.right;
    EXPECT_EQ(client.right, scale(400 - frameWidth));
}

TEST(Win32Form, LabelSizesToItsCaptionAndKeepsItsLeftEdge)
{
    Fixture form(definition(8));
    const RECT before = placeOf(*form.Caption1);
    form.Caption1->Caption = u"Eine viel längere Beschriftung";
    const RECT after = placeOf(*form.Caption1);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_GT(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, 13);
    EXPECT_EQ(form.Caption1->Caption.get(), u"Eine viel längere Beschriftung");
}

TEST(Win32Form, ClickRunsTheBoundMethodAndControlsSpeakTheirProperties)
{
    Fixture form(definition(8));
    // SendMessageW returns after the click is handled, so the count can be read without a message
    // loop.
    SendMessageW(form.Button1->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.clicks, 1);
    form.Edit1->Text = u"12";
    EXPECT_EQ(WindowText(form.Edit1->Handle()), u"12");
    form.Edit1->Enabled = false;
    EXPECT_FALSE(IsWindowEnabled(form.Edit1->Handle()));
    form.List->Items.Add(u"Ziehung 11: 7");
    form.List->Items.Add(u"Ziehung 10: 3");
    EXPECT_EQ(form.List->Items.Count(), 2);
    // Sorted lines would put this one first; index 1 shows that the order of adding is kept.
    EXPECT_EQ(form.List->Items[1], u"Ziehung 10: 3");
}

} // namespace
