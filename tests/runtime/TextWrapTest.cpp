#include "TextWrap.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every character one unit wide, so that widths are counts of characters; a pair of code
// units outside the BMP is one character.
double monospace(std::u16string_view piece)
{
    double width = 0;
    for (std::size_t i = 0; i < piece.size(); ++i)
        width += (piece[i] >= 0xdc00 && piece[i] <= 0xdfff && i > 0) ? 0 : 1;
    return width;
}

struct WrapCase {
    const char* name;
    String text;
    int columns;
    String wrapped;
};

const WrapCase wrapCases[] = {
    { "fits", u"abc", 10, u"abc" },
    { "exactly_fits", u"abcd", 4, u"abcd" },
    { "at_the_last_blank_that_fits", u"aaa bbb ccc", 8, u"aaa bbb \nccc" },
    { "long_word_anywhere", u"aaaaaaaaaa", 4, u"aaaa\naaaa\naa" },
    { "short_word_then_long_word", u"ab cdefghij", 4, u"ab \ncdef\nghij" },
    { "line_breaks_of_every_kind_stay", u"a\r\nb\rc\nd\u2028e\u2029f", 10, u"a\nb\nc\nd\ne\nf" },
    { "empty_lines_stay", u"a\n\r\n\u2028b", 10, u"a\n\n\nb" },
    { "empty", u"", 10, u"" },
    { "pair_outside_the_BMP_is_never_split", u"\U0001F600\U0001F600\U0001F600", 2,
        u"\U0001F600\U0001F600\n\U0001F600" },
    { "one_column", u"abc", 1, u"a\nb\nc" },
    { "message", u"'abc' ist kein gültiger Integerwert.", 20,
        u"'abc' ist kein \ngültiger \nIntegerwert." },
};

class WrapTest : public testing::TestWithParam<WrapCase> { };

TEST_P(WrapTest, BreaksWhereItShould)
{
    const WrapCase& c = GetParam();
    const WrappedText result = WrapToWidth(c.text, monospace, c.columns + 0.5);
    EXPECT_EQ(result.text, c.wrapped);
    EXPECT_EQ(result.lines, 1 + std::count(c.wrapped.begin(), c.wrapped.end(), u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Texts, WrapTest, testing::ValuesIn(wrapCases), CaseName());

// The width reported is the widest line as measured whole, not a sum of characters. The widths
// are binary fractions, which the x87 unit of a 32-bit build adds without rounding as SSE does.
TEST(Wrap, ReportsTheMeasuredWidthOfTheWidestLine)
{
    const auto kerned = [](std::u16string_view piece) { return monospace(piece) * 0.75; };
    const WrappedText result = WrapToWidth(u"aaaa bb", kerned, 3.75);
    EXPECT_EQ(result.text, u"aaaa \nbb");
    EXPECT_DOUBLE_EQ(result.width, 3.75);
}

} // namespace
