/*
 * Checks two text rules by table: how an application title is made from the path of the
 * executable, and when a message gets a closing full stop. Each row holds an input and the exact
 * text expected, and CaseName supplies the names of the generated tests.
 */
#include "ApplicationTexts.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    String given;
    String expected;
};

// The directories go first, then everything from the first dot of the file name on; the first
// character stays as it is and the rest becomes lower case. "/opt/v1.2/bin.d/AUSLOSUNG.EXE" gives
// "AUSLOSUNG" and then "Auslosung", while ".versteckt" has nothing before its dot and gives an
// empty title. The multiplication sign lies among the Latin-1 capitals without being a letter, so
// shifting that whole block would turn it into a division sign.
const TextCase titleCases[] = {
    { "DRAW_EXE", u"DRAW.EXE", u"Draw" },
    { "directories_with_dots", u"/opt/v1.2/bin.d/AUSLOSUNG.EXE", u"Auslosung" },
    { "no_dot", u"/usr/bin/AUSLOSUNG", u"Auslosung" },
    { "several_dots", u"Gewinn.Spiel.exe", u"Gewinn" },
    { "first_character_kept", u"auslosung", u"auslosung" },
    { "first_character_kept_lower_case_rest", u"aUSLOSUNG", u"auslosung" },
    { "leading_dot", u".versteckt", u"" },
    { "empty", u"", u"" },
    { "umlauts", u"/tmp/\u00dcBERRASCHUNG\u00c4\u00d6.EXE", u"\u00dcberraschung\u00e4\u00f6" },
    { "sharp_s_stays", u"STRA\u00dfE", u"Stra\u00dfe" },
    { "multiplication_sign_is_no_letter", u"A\u00d7B", u"A\u00d7b" },
    { "latin_extended_a", u"\u0141\u00d3D\u0179\u017b\u0104", u"\u0141\u00f3d\u017a\u017c\u0105" },
    { "dotted_capital_I", u"\u0130STANBUL\u0130", u"\u0130stanbuli" },
    { "capital_I_in_any_locale", u"TITEL", u"Titel" },
    { "y_with_diaeresis", u"Y\u0178", u"Y\u00ff" },
    { "greek", u"\u0391\u0398\u0397\u039d\u0391", u"\u0391\u03b8\u03b7\u03bd\u03b1" },
    { "cyrillic", u"\u041c\u041e\u0421\u041a\u0412\u0410\u0401",
        u"\u041c\u043e\u0441\u043a\u0432\u0430\u0451" },
    { "digits_and_signs_unchanged", u"A1-_+", u"A1-_+" },
    { "outside_the_BMP_unchanged", u"X\U0001F600Y", u"X\U0001F600y" },
};

class TitleTest : public testing::TestWithParam<TextCase> { };

TEST_P(TitleTest, FromTheExecutableName)
{
    EXPECT_EQ(ApplicationTitle(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, TitleTest, testing::ValuesIn(titleCases), CaseName());

// The last character decides by its code: the stop is U+002E, so "/" (U+002F), digits and letters
// get one, while "-" (U+002D), "!", the apostrophe and the blank do not. A stop is not doubled,
// and an empty message stays empty.
const TextCase fullStopCases[] = {
    { "letter", u"abc", u"abc." },
    { "digit", u"Fehler 7", u"Fehler 7." },
    { "non_ASCII_letter", u"Pr\u00fcfung \u00fc", u"Pr\u00fcfung \u00fc." },
    { "apostrophe_sorts_before_the_stop", u"'x'", u"'x'" },
    { "slash_sorts_after_the_stop", u"a/", u"a/." },
    { "full_stop", u"Ende.", u"Ende." },
    { "exclamation_mark", u"Achtung!", u"Achtung!" },
    { "hyphen", u"a-", u"a-" },
    { "blank", u"a ", u"a " },
    { "empty", u"", u"" },
};

class FullStopTest : public testing::TestWithParam<TextCase> { };

TEST_P(FullStopTest, AppendedAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(ReportedMessage(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Messages, FullStopTest, testing::ValuesIn(fullStopCases), CaseName());

} // namespace
