#include "ReportTextFit.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Every code unit seven pixels wide: on a screen 1280 wide, 91 fit a line of half of it.
double sevenEach(std::u16string_view piece) { return 7.0 * static_cast<double>(piece.size()); }

// Lines of one "x" each.
String lines(int count)
{
    String text = u"x";
    for (int i = 1; i < count; ++i)
        text += u"\nx";
    return text;
}

// A view with margins of its own on every side and a minimum width, as on Qt.
constexpr TextViewMetrics padded { 17, 12, 12, 12, 16, 200 };
// A static text with nothing beside its lines, whose scrolling view needs 4 pixels more, as on
// Win32.
constexpr TextViewMetrics bare { 13, 0, 0, 4, 17, 0 };

struct FitCase {
    const char* name;
    String text;
    TextViewMetrics view;
    int screenHeight; // of a screen 1280 wide
    int lines;
    bool scrolls;
    int width;
    int height;
};

const FitCase fitCases[] = {
    { "as_wide_as_its_text", u"'x' ist kein gültiger Integerwert.", bare, 800, 1, false, 238, 13 },
    { "padding_beside_and_below", u"'x' ist kein gültiger Integerwert.", padded, 800, 1, false, 250,
        29 },
    { "at_least_the_minimum_width", u"abc", padded, 800, 1, false, 200, 29 },
    { "empty_is_one_line", u"", padded, 800, 1, false, 200, 29 },
    { "no_wider_than_half_the_screen", String(300, u'9'), bare, 800, 4, false, 637, 52 },
    { "as_high_as_its_lines", lines(3), bare, 800, 3, false, 7, 39 },
    { "half_the_screen_exactly_fits", lines(30), bare, 788, 30, false, 7, 390 },
    { "an_odd_height_halves_down", lines(30), bare, 789, 30, false, 7, 390 },
    // 390 pixels of lines fit a static text of 393, but not the edit that scrolls.
    { "taller_than_half_scrolls", lines(30), bare, 787, 30, true, 7 + 17, 393 },
    { "scroll_bar_beside_the_minimum_width", lines(60), padded, 800, 60, true, 200 + 16, 400 },
    { "longest_count_scrolls_at_half_the_screen", String(32767, u'9'), padded, 800, 361, true,
        637 + 12 + 16, 400 },
    { "line_heights_add_up_before_rounding", lines(3), { 16.4, 12, 12, 12, 16, 200 }, 800, 3, false,
        200, 50 + 12 },
};

void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.name; }

class FitTest : public testing::TestWithParam<FitCase> { };

TEST_P(FitTest, SizesTheViewByTheRule)
{
    const FitCase& c = GetParam();
    const FittedReportText fitted = FitReportText(c.text, sevenEach, c.view, 1280, c.screenHeight);
    EXPECT_EQ(fitted.wrapped.lines, c.lines);
    EXPECT_EQ(fitted.scrolls, c.scrolls);
    EXPECT_EQ(fitted.width, c.width);
    EXPECT_EQ(fitted.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Reports, FitTest, testing::ValuesIn(fitCases), CaseName());

// The lines are the wrap's at half the screen's width, every character kept.
TEST(Fit, WrapsAtHalfTheScreen)
{
    const String text = String(100, u'9');
    const FittedReportText fitted = FitReportText(text, sevenEach, bare, 1280, 800);
    EXPECT_EQ(fitted.wrapped.text, String(91, u'9') + u"\n" + String(9, u'9'));
    EXPECT_DOUBLE_EQ(fitted.wrapped.width, 637);
}

} // namespace
