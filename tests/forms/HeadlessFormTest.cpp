// The headless backend's form, built from definitions: what it holds is what a toolkit would
// show.
#include "FixtureForm.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessForm, DesignedFontKeepsTheDesignedPlaces)
{
    // Size 8 gives 11 pixels and the text height of 13 that the definition states, so nothing
    // scales.
    Fixture form(definition(8));
    EXPECT_EQ(form.FontHeight(), 11);
    EXPECT_EQ(form.TextHeight(), 13);
    EXPECT_EQ(form.List->Geometry(), (Bounds { 13, 13, 130, 65 }));
    EXPECT_EQ(form.Button1->Geometry(), (Bounds { 13, 117, 104, 26 }));
    EXPECT_EQ(form.List->ItemHeight(), 13);
    EXPECT_EQ(form.Geometry(), (Bounds { 40, 30, 400, 300 }));
}

// 12 points are 16 pixels, of text height 19: everything scales by 19 / 13.
TEST(HeadlessForm, AnotherTextHeightScalesTheControlsAndTheWindow)
{
    // The definition still states a text height of 13, and that difference drives the scaling. 13
    // becomes 19, 130 becomes 190 and 65 becomes 95.
    Fixture form(definition(12));
    ASSERT_EQ(form.TextHeight(), 19);
    EXPECT_EQ(form.List->Geometry(), (Bounds { 19, 19, 190, 95 }));
    EXPECT_EQ(form.List->ItemHeight(), 19);
    EXPECT_EQ(form.Caption1->Geometry().left, 19);
    // Width and height scale as a whole, rounded to the nearest pixel: 400 * 19 / 13 = 584.6 gives
    // 585, and 300 * 19 / 13 = 438.5 (438.46) gives 438. Left and top stay.
    EXPECT_EQ(form.Geometry(), (Bounds { 40, 30, 585, 438 }));
}

TEST(HeadlessForm, HoldsTheDesignValues)
{
    Fixture form(definition(8));
    EXPECT_EQ(form.Caption(), u"Fixture");
    EXPECT_EQ(form.Colour(), SystemColour::BtnFace);
    EXPECT_EQ(form.FontColour(), SystemColour::WindowText);
    EXPECT_EQ(form.FontName(), u"MS Sans Serif");
    EXPECT_EQ(form.Caption1->Caption.get(), u"Teilnehmer");
    EXPECT_EQ(form.Button1->Caption.get(), u"Ziehen");
    // The definition gives the edit box no text, so it starts empty.
    EXPECT_EQ(form.Edit1->Text.get(), u"");
    EXPECT_TRUE(form.Edit1->Enabled.get());
}

TEST(HeadlessForm, TabStopsInTheirOrderWithoutTheLabel)
{
    Fixture form(definition(8));
    // The definition numbers List 0, Button1 1 and Edit1 2.
    EXPECT_EQ(form.TabStops(), (std::vector<TControl*> { form.List, form.Button1, form.Edit1 }));
}

} // namespace
