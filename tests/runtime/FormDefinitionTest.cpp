#include "FormDefinition.h"
#include "CaseName.h"
#include "Exceptions.h"
#include "FormRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

TEST(FormDefinition, ReadsObjectsPropertiesAndQuotedTexts)
{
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

TEST(FormRules, ScalingOnlyForAnotherTextHeight)
{
    std::pair<int, int> scaledBy { 0, 0 };
    const auto scale = [&scaledBy](int numerator, int denominator) {
        scaledBy = { numerator, denominator };
    };
    ScaleToTextHeight(13, 13, scale);
    EXPECT_EQ(scaledBy, std::make_pair(0, 0));
    ScaleToTextHeight(19, 13, scale);
    EXPECT_EQ(scaledBy, std::make_pair(19, 13));
}

struct Stop {
    int order;
    int TabOrder() const { return order; }
};

TEST(FormRules, TabStopsInTheirOrderWithoutTheUnfocusable)
{
    Stop second { 1 };
    Stop label { -1 };
    Stop first { 0 };
    Stop third { 2 };
    const std::vector<Stop*> ordered
        = InTabOrder(std::vector<Stop*> { &second, &label, &third, &first });
    EXPECT_EQ(ordered, (std::vector<Stop*> { &first, &second, &third }));
}

} // namespace
