/*
 * Pins down the conversions between text and int and the ordering of strings. Tables list accepted
 * texts with their values and rejected ones with an empty optional, for which the exact error
 * message is checked as well. The second table sends each number to text and back, which ties
 * IntToStr to StrToInt.
 */
#include "Conversion.h"
#include "Exceptions.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct StrToIntCase {
    const char* name;
    String text;
    std::optional<int> value; // nullopt: EConvertError
};

// Default-constructed and therefore empty; it marks the rows that must throw.
const std::optional<int> fails;

// Leading blanks are skipped, but no other white space; then come at most one sign, an optional
// hex prefix and digits up to the very end. Decimal texts may have any number of leading zeros,
// whereas hex stops at eight digits, even if the first is a zero. Hex digits are taken as 32 bits:
// "$FFFFFFFF" is -1, and a minus in front negates that to 1. The smallest int is written as
// -2147483647 - 1 because 2147483648 alone does not fit an int. The text with a NUL gives its
// length, as it would otherwise end there.
const StrToIntCase strToIntCases[] = {
    { "plain", u"37", 37 },
    { "zero", u"0", 0 },
    { "leading_zeros", u"007", 7 },
    { "many_leading_zeros", u"000000000000000000002147483647", 2147483647 },
    { "largest", u"2147483647", 2147483647 },
    { "one_above_largest", u"2147483648", fails },
    { "smallest", u"-2147483648", -2147483647 - 1 },
    { "one_below_smallest", u"-2147483649", fails },
    { "far_out_of_range", u"99999999999999999999999", fails },
    { "leading_blank", u" 7", 7 },
    { "leading_blanks", u"    7", 7 },
    { "trailing_blank", u"7 ", fails },
    { "blank_inside", u"1 2", fails },
    { "empty", u"", fails },
    { "blanks_only", u"   ", fails },
    { "leading_tab", u"\t7", fails },
    { "leading_no_break_space", u"\u00a07", fails },
    { "plus", u"+7", 7 },
    { "minus", u"-7", -7 },
    { "minus_zero", u"-0", 0 },
    { "blank_after_sign", u"- 5", fails },
    { "two_signs", u"+-5", fails },
    { "sign_only", u"-", fails },
    { "blanks_then_sign", u"  -12", -12 },
    { "letters", u"abc", fails },
    { "digits_then_letter", u"12a", fails },
    { "decimal_point", u"7.0", fails },
    { "exponent", u"1e3", fails },
    { "dollar_hex", u"$1F", 31 },
    { "dollar_hex_lower_case", u"$ff", 255 },
    { "x_hex", u"x1F", 31 },
    { "X_hex", u"X1f", 31 },
    { "0x_hex", u"0x1F", 31 },
    { "0X_is_no_prefix", u"0X1F", fails },
    { "hex_all_ones", u"$FFFFFFFF", -1 },
    { "hex_sign_bit", u"$80000000", -2147483647 - 1 },
    { "hex_eight_digits", u"$7FFFFFFF", 2147483647 },
    { "hex_nine_digits", u"$100000000", fails },
    { "hex_nine_digits_leading_zero", u"$0FFFFFFFF", fails },
    { "negative_hex", u"-$10", -16 },
    { "negative_hex_all_ones", u"-$FFFFFFFF", 1 },
    { "blank_then_hex", u" $A", 10 },
    { "dollar_only", u"$", fails },
    { "0x_only", u"0x", fails },
    { "hex_with_blank", u"$ 1", fails },
    { "hex_bad_digit", u"$1G", fails },
    { "arabic_indic_digits", u"\u0663\u0667", fails },
    { "fullwidth_digits", u"\uff17", fails },
    { "superscript_two", u"\u00b2", fails },
    { "embedded_NUL",
        String(u"7\0"
               u"8",
            3),
        fails },
};

class StrToIntTest : public testing::TestWithParam<StrToIntCase> { };

TEST_P(StrToIntTest, ConvertsOrNamesTheWholeText)
{
    const StrToIntCase& c = GetParam();
    // Tests whether a value is present, not whether it is nonzero, so the rows that expect 0 count
    // as successes.
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        FAIL() << "no EConvertError";
    } catch (const EConvertError& error) {
        // The text is quoted untrimmed: "7 " gives "'7 ' ist kein gültiger Integerwert", without a
        // full stop.
        EXPECT_EQ(error.Message(), u"'" + c.text + u"' ist kein gültiger Integerwert");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest, testing::ValuesIn(strToIntCases), CaseName());

struct IntToStrCase {
    const char* name;
    int value;
    String text;
};

// The smallest int matters most here: it has no positive counterpart, so negating it first and
// then writing its digits would overflow.
const IntToStrCase intToStrCases[] = {
    { "zero", 0, u"0" },
    { "one_digit", 9, u"9" },
    { "two_digits", 10, u"10" },
    { "negative", -1, u"-1" },
    { "largest", 2147483647, u"2147483647" },
    { "smallest", -2147483647 - 1, u"-2147483648" },
};

class IntToStrTest : public testing::TestWithParam<IntToStrCase> { };

TEST_P(IntToStrTest, ShortestDecimalThatConvertsBack)
{
    const IntToStrCase& c = GetParam();
    EXPECT_EQ(IntToStr(c.value), c.text);
    EXPECT_EQ(StrToInt(IntToStr(c.value)), c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, IntToStrTest, testing::ValuesIn(intToStrCases), CaseName());

// Strings are compared by character code, not by numeric value, and a prefix sorts before the
// longer string. "-1" is below "1" because "-" is U+002D and "1" is U+0031. Only the sign of the
// result is specified.
TEST(CompareStr, IsOrdinal)
{
    EXPECT_LT(CompareStr(u"0", u"1"), 0);
    EXPECT_LT(CompareStr(u"", u"1"), 0);
    EXPECT_EQ(CompareStr(u"1", u"1"), 0);
    EXPECT_GT(CompareStr(u"10", u"1"), 0);
    EXPECT_GT(CompareStr(u"11", u"1"), 0);
    EXPECT_GT(CompareStr(u"9", u"1"), 0);
    EXPECT_LT(CompareStr(u"-1", u"1"), 0);
    // Not a locale's collation: upper case sorts before lower case, and "ä" after "z".
    EXPECT_LT(CompareStr(u"Z", u"a"), 0);
    EXPECT_GT(CompareStr(u"\u00e4", u"z"), 0);
}

} // namespace
