// A form loaded from its definition, and its controls, on whichever backend this is built
// for, read back through the backend's inspector as the user sees them.
#include "CaseName.h"
#include "Exceptions.h"
#include "Fixture.h"
#include "Inspector.h"
#include "Operator.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest finds this through argument-dependent lookup, so it stays out of the anonymous namespace
// below.
void PrintTo(const Bounds& bounds, std::ostream* out)
{
    *out << "{ " << bounds.left << ", " << bounds.top << ", " << bounds.width << ", "
         << bounds.height << " }";
}

namespace {

// Drops the position, so that a control's place can be compared with the extent of its caption,
// which starts at 0, 0.
Bounds sizeOf(const Bounds& place) { return { 0, 0, place.width, place.height }; }

// Properties are held as text, so the size is given the way a definition would write it. The
// definition is parsed afresh, and the change stays with the caller's copy.
ObjectDefinition withFontSize(const String& points)
{
    ObjectDefinition definition = FixtureDefinition();
    definition.properties[u"Font.Size"] = points;
    return definition;
}

TEST(Form, DesignedFontKeepsTheDesignedPlaces)
{
    Fixture form;
    // 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67, rounded to 11 pixels. The text
    // height of 13 is the design's own, so the scale is 13 / 13 and the places stay as written.
    EXPECT_EQ(CharacterHeightOf(form), 11);
    EXPECT_EQ(TextHeightOf(form), 13);
    EXPECT_EQ(PlaceOf(*form.List), (Bounds { 13, 13, 130, 65 }));
    EXPECT_EQ(PlaceOf(*form.Button1), (Bounds { 13, 117, 104, 26 }));
    EXPECT_EQ(PlaceOf(*form.Edit1), (Bounds { 156, 13, 97, 21 }));
    EXPECT_EQ(form.List->ItemHeight(), 17);
    EXPECT_EQ(OuterPlaceOf(form), (Bounds { 40, 30, 400, 300 }));
}

// 12 points are 16 pixels: every place and size, the list's lines and the client area scale
// by the font's text height / 13; the window keeps its place and its frame.
TEST(Form, AnotherTextHeightScalesTheControlsAndTheWindow)
{
    Fixture form(withFontSize(u"12"));
    EXPECT_EQ(CharacterHeightOf(form), 16);
    const int height = TextHeightOf(form);
    // At 13 the scale would be 1, and the comparisons below would pass without any scaling.
    ASSERT_NE(height, 13);
    // The text height each backend shows for 16 pixels of the design face.
    EXPECT_EQ(height, 19);
    // With height 19 the list's left edge goes from 13 to 19, its width from 130 to 190 and the
    // button's width from 104 to 152.
    const auto scaled = [height](const Bounds& designed) { return Scaled(designed, height, 13); };
    const std::optional<Bounds> captionExtent = CaptionExtentOf(*form.Caption1);
    EXPECT_EQ(PlaceOf(*form.List), scaled({ 13, 13, 130, 65 }));
    EXPECT_EQ(PlaceOf(*form.Button1), scaled({ 13, 117, 104, 26 }));
    EXPECT_EQ(PlaceOf(*form.Edit1), scaled({ 156, 13, 97, 21 }));
    EXPECT_EQ(form.List->ItemHeight(), Scaled(17, height, 13));
    // Left and top scale like those of the other controls, but the size follows the caption: one
    // text height high, and as wide as the drawn text where the backend can measure it.
    const Bounds label = PlaceOf(*form.Caption1);
    EXPECT_EQ(label.left, Scaled(13, height, 13));
    EXPECT_EQ(label.top, Scaled(91, height, 13));
    EXPECT_EQ(label.height, height);
    if (captionExtent) {
        EXPECT_EQ(sizeOf(label), *captionExtent);
    }
    const Bounds outer = OuterPlaceOf(form);
    const Bounds client = ClientAreaOf(form);
    // The designed 400 by 300 include the frame, which does not scale. It is taken off first, and
    // the client area that remains is scaled: with a frame 8 wide, 392 * 19 / 13 gives 573.
    const int frameWidth = outer.width - client.width;
    const int frameHeight = outer.height - client.height;
    EXPECT_EQ(client.width, Scaled(400 - frameWidth, height, 13));
    EXPECT_EQ(client.height, Scaled(300 - frameHeight, height, 13));
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    EXPECT_EQ(ControlCountOf(form), 4);
    // A control that was moved and resized must still take a click.
    Press(*form.Button1);
    EXPECT_EQ(form.clicks, 1);
}

TEST(Form, ShowsTheDesignValues)
{
    Fixture form;
    EXPECT_EQ(CaptionOf(form), u"Fixture");
    EXPECT_EQ(ColourOf(form), u"clBtnFace");
    EXPECT_EQ(TextColourOf(form), u"clWindowText");
    EXPECT_EQ(FontFamilyOf(form), u"MS Sans Serif");
    EXPECT_EQ(form.Caption1->Caption.get(), u"Teilnehmer");
    EXPECT_EQ(form.Button1->Caption.get(), u"Ziehen");
    EXPECT_EQ(ShownText(*form.Edit1), u"");
    EXPECT_TRUE(ShownEnabled(*form.Edit1));
    EXPECT_EQ(ControlCountOf(form), 4);
}

// The definition makes List, Caption1, Button1, Edit1, and orders Button1, List, Edit1 for
// Tab; the label takes no focus.
TEST(Form, TabMovesInTheDefinitionsOrderNotTheCreationOrder)
{
    Fixture form;
    // The walk starts at Button1, the first in Tab order. The label is among the controls passed
    // in but missing from the expected cycle, so a label that took focus would fail the test.
    EXPECT_EQ(TabCycleFrom(form, { form.Button1, form.List, form.Caption1, form.Edit1 }),
        (std::vector<const TControl*> { form.Button1, form.List, form.Edit1 }));
}

TEST(Form, ListLinesHaveTheDefinitionsHeight)
{
    Fixture form;
    // Two lines, so that there is a distance from one to the next to measure.
    form.List->Items.Add(u"Ziehung 11: 1");
    form.List->Items.Add(u"Ziehung 10: 2");
    EXPECT_EQ(form.List->ItemHeight(), 17);
    EXPECT_EQ(LineSpacingOf(*form.List), 17);
}

TEST(Form, ClickRunsTheBoundMethodAndControlsShowTheirProperties)
{
    Fixture form;
    Press(*form.Button1);
    EXPECT_EQ(form.clicks, 1);
    form.Edit1->Text = u"12";
    // Checked from both sides: what the backend displays and what the property returns must agree
    // after a change.
    EXPECT_EQ(ShownText(*form.Edit1), u"12");
    EXPECT_EQ(form.Edit1->Text.get(), u"12");
    form.Edit1->Enabled = false;
    EXPECT_FALSE(ShownEnabled(*form.Edit1));
    EXPECT_FALSE(form.Edit1->Enabled.get());
    form.List->Items.Add(u"Ziehung 11: 7");
    form.List->Items.Add(u"Ziehung 10: 3");
    EXPECT_EQ(form.List->Items.Count(), 2);
    EXPECT_EQ(form.List->Items[1], u"Ziehung 10: 3");
}

TEST(Form, LabelSizesToItsCaptionAndKeepsItsLeftEdge)
{
    Fixture form;
    const Bounds before = PlaceOf(*form.Caption1);
    // Has to come before the lines below, which dereference the optional without a further check.
    if (!CaptionExtentOf(*form.Caption1))
        GTEST_SKIP() << "the headless backend draws no text";
    EXPECT_EQ(sizeOf(before), *CaptionExtentOf(*form.Caption1));
    // Changing the caption must resize the label at once. The text stays on one line, so the width
    // grows while the height remains 13.
    form.Caption1->Caption = u"Eine viel längere Beschriftung";
    const Bounds after = PlaceOf(*form.Caption1);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_GT(after.width, before.width);
    EXPECT_EQ(after.height, 13);
    EXPECT_EQ(sizeOf(after), *CaptionExtentOf(*form.Caption1));
    EXPECT_EQ(form.Caption1->Caption.get(), u"Eine viel längere Beschriftung");
}

// A case holds a change to the parsed definition rather than a text of its own. The change is a
// plain function pointer, so the lambdas in the table cannot capture anything.
struct DefinitionErrorCase {
    const char* name;
    void (*change)(ObjectDefinition& definition);
    String message;
};

void setClass(ObjectDefinition& definition, const String& control, const String& className)
{
    ChildNamed(definition, control).className = className;
}

// Controls and fields must match both ways: a control without a field is an error, and so is a
// field whose control is gone. The last case relies on Edit1 being the last child, since pop_back
// removes whichever control stands there.
const DefinitionErrorCase definitionErrors[] = {
    { "unknown_handler",
        [](ObjectDefinition& d) { ChildNamed(d, u"Button1").properties[u"OnClick"] = u"Button1Klick"; },
        u"Form1.Button1.OnClick: Methode 'Button1Klick' nicht gefunden" },
    { "unknown_class", [](ObjectDefinition& d) { setClass(d, u"Edit1", u"TMemo"); },
        u"Klasse TMemo nicht gefunden" },
    // The reader makes our controls only: a plain Qt widget in a definition is not loaded.
    { "plain_qt_widget", [](ObjectDefinition& d) { setClass(d, u"Caption1", u"QLabel"); },
        u"Klasse QLabel nicht gefunden" },
    { "field_of_another_class", [](ObjectDefinition& d) { setClass(d, u"Edit1", u"TLabel"); },
        u"Form1.Edit1: Feld hat eine andere Klasse als TLabel" },
    { "control_without_a_field", [](ObjectDefinition& d) { ChildNamed(d, u"Edit1").name = u"Edit2"; },
        u"Form1: kein Feld für Edit2" },
    { "field_without_a_control", [](ObjectDefinition& d) { d.children.pop_back(); },
        u"Form1.Edit1 fehlt in der Fensterdefinition" },
};

// Without this gtest would print the bytes of the struct as the parameter of a failing case.
void PrintTo(const DefinitionErrorCase& error, std::ostream* out) { *out << error.name; }

class DefinitionErrorTest : public testing::TestWithParam<DefinitionErrorCase> { };

TEST_P(DefinitionErrorTest, IsAReadErrorThatSaysWhere)
{
    // Parsed anew for each case, so one case's change cannot reach the next.
    ObjectDefinition definition = FixtureDefinition();
    // Outside the try block: a change that names a control the fixture lacks throws
    // std::logic_error, which is not mistaken for the expected read error.
    GetParam().change(definition);
    try {
        Fixture form(definition);
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, DefinitionErrorTest, testing::ValuesIn(definitionErrors), CaseName());

} // namespace
