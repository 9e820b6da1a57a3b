/*
 * Follows a form definition from its text to a usable design. ParseFormDefinition builds a tree of
 * objects and properties, ReadFormDesign turns it into typed bounds, captions and controls, and
 * ScaleToTextHeight then adapts that design in place. The smaller rules for colours, font heights,
 * method binding and tab order are checked on their own. Errors in a definition surface as
 * EReadError, with a German message that says what is wrong or where.
 */
#include "FormDefinition.h"
#include "CaseName.h"
#include "Exceptions.h"
#include "FormDesign.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(FormDefinition, ReadsObjectsPropertiesAndQuotedTexts)
{
    // Inside quotes, two apostrophes stand for one, so the three at the end are one apostrophe and
    // the closing quote. The text also covers CRLF line ends, a nested object and a blank line
    // after the last end.
    const ObjectDefinition form
        = ParseFormDefinition("object Form1: TForm1\r\n  Caption = 'It''s ''11'''\r\n  object A: "
                              "TLabel\r\n    Left = -5\r\n  end\r\nend\r\n\r\n");
    EXPECT_EQ(form.name, u"Form1");
    EXPECT_EQ(form.className, u"TForm1");
    EXPECT_EQ(form.Value(u"Caption"), u"It's '11'");
    ASSERT_EQ(form.children.size(), 1u);
    EXPECT_EQ(form.children[0].Integer(u"Left"), -5);
}

TEST(FormRules, SystemColoursByName)
{
    EXPECT_EQ(SystemColourNamed(u"clBtnFace"), SystemColour::BtnFace);
    EXPECT_EQ(SystemColourNamed(u"clWindowText"), SystemColour::WindowText);
    try {
        // An ordinary colour is refused by name and not replaced by a default.
        SystemColourNamed(u"clRed");
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), u"Unbekannte Systemfarbe 'clRed'");
    }
}

struct FontCase {
    const char* name;
    int points;
    int designPixelsPerInch;
    int screenPixelsPerInch;
    int pixels;
};

// Rounding happens twice: first to whole pixels at the design resolution, then after scaling to
// the screen. 8 points at 96 are 10.67, so 11, and 11 * 120 / 96 = 13.75 gives 14; scaling in one
// step would give 13. Likewise, 8 points at 120 are 13, and 13 * 96 / 120 = 10.4 gives 10, not 11.
const FontCase fonts[] = {
    { "design_font_on_its_screen", 8, 96, 96, 11 },
    { "twelve_points", 12, 96, 96, 16 },
    { "larger_screen", 8, 96, 120, 14 },
    { "designed_at_120", 8, 120, 96, 10 },
};

class FontPixelHeightTest : public testing::TestWithParam<FontCase> { };

TEST_P(FontPixelHeightTest, PointsAtTheDesignResolutionScaledToTheScreen)
{
    const FontCase& font = GetParam();
    EXPECT_EQ(FontPixelHeight(font.points, font.designPixelsPerInch, font.screenPixelsPerInch),
        font.pixels);
}

INSTANTIATE_TEST_SUITE_P(FormRules, FontPixelHeightTest, testing::ValuesIn(fonts), CaseName());

// The bound value can be of any type, here a plain int. The third argument serves only to say in
// the message where the name was used.
TEST(FormRules, MethodsBindByNameOrSayWhere)
{
    const std::map<String, int> methods { { u"Button1Click", 7 } };
    EXPECT_EQ(BoundMethod(methods, u"Button1Click", u"Form1.Button1.OnClick"), 7);
    try {
        BoundMethod(methods, u"Button1Klick", u"Form1.Button1.OnClick");
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), u"Form1.Button1.OnClick: Methode 'Button1Klick' nicht gefunden");
    }
}

// Shared by the reading and the scaling test. The bounds of the list and the button are multiples
// of the text height 13, so scaling them leaves no rounding. The controls stand in a different
// order from their tab order.
const char* const designed = "object Form1: TForm1\n"
                             "  Left = 40\n  Top = 30\n  Width = 400\n  Height = 300\n"
                             "  Caption = 'Fenster'\n  Color = clBtnFace\n"
                             "  Font.Color = clWindowText\n  PixelsPerInch = 96\n  TextHeight = 13\n"
                             "  object List: TListBox\n    Left = 13\n    Top = 13\n"
                             "    Width = 130\n    Height = 65\n    ItemHeight = 13\n"
                             "    TabOrder = 1\n  end\n"
                             "  object Caption1: TLabel\n    Left = 13\n    Top = 91\n"
                             "    Width = 10\n    Height = 13\n    Caption = 'Teilnehmer'\n"
                             "    FocusControl = List\n  end\n"
                             "  object Button1: TButton\n    Left = 13\n    Top = 117\n"
                             "    Width = 104\n    Height = 26\n    TabOrder = 0\n"
                             "    OnClick = Button1Click\n  end\n"
                             "end\n";

TEST(FormDesign, ReadsTheWindowAndEachControlOnce)
{
    const FormDesign form = ReadFormDesign(ParseFormDefinition(designed));
    EXPECT_EQ(form.name, u"Form1");
    EXPECT_EQ(form.className, u"TForm1");
    EXPECT_EQ(form.caption, u"Fenster");
    EXPECT_EQ(form.bounds, (Bounds { 40, 30, 400, 300 }));
    // Only a font colour is given, which does not amount to a font of the form's own.
    EXPECT_FALSE(form.font);
    // Controls keep the order of the definition: list, label, button. Properties that a control
    // leaves out read as an empty text, or as -1 for the tab order.
    ASSERT_EQ(form.controls.size(), 3u);
    const ControlDesign& list = form.controls[0];
    EXPECT_EQ(list.bounds, (Bounds { 13, 13, 130, 65 }));
    EXPECT_EQ(list.itemHeight, 13);
    EXPECT_EQ(list.tabOrder, 1);
    EXPECT_EQ(list.caption, u"");
    const ControlDesign& label = form.controls[1];
    EXPECT_EQ(label.className, u"TLabel");
    EXPECT_EQ(label.tabOrder, -1);
    EXPECT_EQ(label.caption, u"Teilnehmer");
    EXPECT_EQ(label.focusControl, u"List");
    EXPECT_EQ(label.onClick, u"");
    EXPECT_EQ(form.controls[2].onClick, u"Button1Click");
}

struct ReadErrorCase {
    const char* name;
    std::string text;
    String message;
};

const ReadErrorCase readErrors[] = {
    { "no_end", "object Form1: TFixture\n  Left = 1\n",
        u"Fensterdefinition, Zeile 3: unerwartetes Ende der Definition" },
    { "text_after_the_end", "object Form1: TFixture\nend\nobject",
        u"Fensterdefinition, Zeile 3: Text nach dem Ende der Definition" },
    { "open_quote", "object Form1: TFixture\n  Caption = 'offen\nend\n",
        u"Fensterdefinition, Zeile 2: Anführungszeichen nicht geschlossen" },
    { "missing_property", "object Form1: TFixture\nend\n",
        u"Form1: Eigenschaft 'Color' fehlt in der Fensterdefinition" },
    { "missing_design_metric",
        "object Form1: TFixture\n  Color = clBtnFace\n  Font.Color = clWindowText\n"
        "  PixelsPerInch = 96\nend\n",
        u"Form1: Eigenschaft 'TextHeight' fehlt in der Fensterdefinition" },
    { "list_without_line_height",
        "object Form1: TFixture\n  Left = 0\n  Top = 0\n  Width = 9\n  Height = 9\n"
        "  Caption = ''\n  Color = clBtnFace\n  Font.Color = clWindowText\n"
        "  PixelsPerInch = 96\n  TextHeight = 13\n  object List: TListBox\n    Left = 0\n"
        "    Top = 0\n    Width = 9\n    Height = 9\n  end\nend\n",
        u"List: Eigenschaft 'ItemHeight' fehlt in der Fensterdefinition" },
};

class ReadErrorTest : public testing::TestWithParam<ReadErrorCase> { };

TEST_P(ReadErrorTest, IsAReadErrorThatSaysWhere)
{
    try {
        // Both calls belong in the try block, since the rows fail partly in parsing and partly in
        // reading.
        ReadFormDesign(ParseFormDefinition(GetParam().text));
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Definitions, ReadErrorTest, testing::ValuesIn(readErrors), CaseName());

// The return value tells whether anything was scaled. At the design's own height of 13 nothing
// changes; at 19 each length is multiplied by 19/13, so the button's top of 117 becomes 171 and
// the list's item height grows with it.
TEST(FormDesign, ScalesOnlyForAnotherTextHeight)
{
    FormDesign form = ReadFormDesign(ParseFormDefinition(designed));
    EXPECT_FALSE(ScaleToTextHeight(form, 13));
    EXPECT_EQ(form.controls[0].bounds, (Bounds { 13, 13, 130, 65 }));
    EXPECT_TRUE(ScaleToTextHeight(form, 19));
    EXPECT_EQ(form.controls[0].bounds, (Bounds { 19, 19, 190, 95 }));
    EXPECT_EQ(form.controls[0].itemHeight, 19);
    EXPECT_EQ(form.controls[2].bounds, (Bounds { 19, 171, 152, 38 }));
}

// Item i belongs to designs[i]. The orders 1, -1, 2, 0 drop the label and put the last item first.
// The ints only supply distinct addresses to compare; their values play no part.
TEST(FormDesign, TabStopsInTheirOrderWithoutTheUnfocusable)
{
    std::vector<ControlDesign> designs(4);
    designs[0].tabOrder = 1;
    designs[1].tabOrder = -1;
    designs[2].tabOrder = 2;
    designs[3].tabOrder = 0;
    int second = 0;
    int label = 0;
    int third = 0;
    int first = 0;
    const std::vector<int*> ordered
        = InTabOrder(std::vector<int*> { &second, &label, &third, &first }, designs);
    EXPECT_EQ(ordered, (std::vector<int*> { &first, &second, &third }));
}

} // namespace
