/*
 * Checks the conversion between UTF-16 strings and UTF-8 in tables of named cases. Valid text must
 * survive both directions unchanged, while malformed input on either side must turn into U+FFFD
 * without an error.
 */
#include "String.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    const char* name;
    String text;
    std::string utf8;
};

// The row with a NUL gives its length, 3, on both sides; without it the text would end after the
// "7".
const Utf8Case roundTrips[] = {
    { "ASCII", u"Ziehung 11: 37", "Ziehung 11: 37" },
    { "empty", u"", "" },
    { "two_bytes", u"g\u00fcltig", "g\xc3\xbcltig" },
    { "three_bytes", u"\u20ac", "\xe2\x82\xac" },
    { "surrogate_pair", u"\U0001F600", "\xf0\x9f\x98\x80" },
    { "embedded_NUL",
        String(u"7\0"
               u"8",
            3),
        std::string("7\0"
                    "8",
            3) },
};

class Utf8RoundTrip : public testing::TestWithParam<Utf8Case> { };

TEST_P(Utf8RoundTrip, BothWays)
{
    EXPECT_EQ(ToUtf8(GetParam().text), GetParam().utf8);
    EXPECT_EQ(FromUtf8(GetParam().utf8), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8RoundTrip, testing::ValuesIn(roundTrips), CaseName());

TEST(ToUtf8, LoneSurrogatesBecomeReplacementCharacters)
{
    // EF BF BD is U+FFFD in UTF-8; the letters around the lone surrogate must be kept.
    EXPECT_EQ(ToUtf8(String { u'a', char16_t(0xd800), u'b' }),
        "a\xef\xbf\xbd"
        "b");
    EXPECT_EQ(ToUtf8(String { char16_t(0xdc00) }), "\xef\xbf\xbd");
    EXPECT_EQ(ToUtf8(String { char16_t(0xd83d) }), "\xef\xbf\xbd");
}

struct InvalidCase {
    const char* name;
    std::string utf8;
    String text;
};

// Literals are split after a hex escape because it takes in every hex digit that follows: "\x80b"
// would be one escape. The rows also fix how many replacements come out: C0 AF gives two, one for
// each byte, but E0 80 AF and F4 90 80 80 give one for the whole sequence.
const InvalidCase invalidSequences[] = {
    { "stray_continuation",
        "a\x80"
        "b",
        u"a\ufffd"
        "b" },
    { "truncated_at_end", "a\xe2\x82", u"a\ufffd" },
    { "truncated_then_ASCII",
        "\xe2\x82"
        "a",
        u"\ufffd"
        "a" },
    { "overlong_slash", "\xc0\xaf", u"\ufffd\ufffd" },
    { "overlong_three_bytes", "\xe0\x80\xaf", u"\ufffd" },
    { "encoded_surrogate", "\xed\xa0\x80", u"\ufffd" },
    { "above_U_10FFFF", "\xf4\x90\x80\x80", u"\ufffd" },
    { "invalid_lead", "\xff", u"\ufffd" },
};

class FromUtf8Invalid : public testing::TestWithParam<InvalidCase> { };

TEST_P(FromUtf8Invalid, BecomesReplacementCharacters)
{
    EXPECT_EQ(FromUtf8(GetParam().utf8), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FromUtf8Invalid, testing::ValuesIn(invalidSequences), CaseName());

} // namespace
