// The draw command on whichever backend this is built for, read back through the platform's
// own properties: Caption, Text, Enabled, Items, and clicked through OnClick.
#include "CaseName.h"
#include "Conversion.h"
#include "Exceptions.h"
#include "Operator.h"
#include "TApplication.h"
#include "TForm1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Narrow text compares directly with plain string literals and stays readable in a failure
// message.
std::string shown(const String& text) { return ToUtf8(text); }

// The participant number of a result line "Ziehung <draw>: <number>", or -1 if malformed: the
// number is a whole number without leading zeros. (std::regex sets off GCC 12's false
// warnings under the sanitizers.)
long long participantOf(const String& line, int draw)
{
    // For draw 11 the prefix is "Ziehung 11: ". Searching backwards from position 0 can match only
    // at the start of the line, so text before the prefix makes the line malformed.
    const String prefix = u"Ziehung " + FromUtf8(std::to_string(draw)) + u": ";
    if (line.rfind(prefix, 0) != 0)
        return -1;
    const std::string number = ToUtf8(line.substr(prefix.size()));
    // Skips a minus sign so that the digits after it are checked: "-5" is read as -5, which the
    // range checks of the callers refuse. A lone "-" leaves first equal to the size, and "07"
    // fails on its first digit; both give -1.
    const std::size_t first = !number.empty() && number[0] == '-' ? 1 : 0;
    if (first >= number.size() || number[first] < '1' || number[first] > '9'
        || number.find_first_not_of("0123456789", first) != std::string::npos)
        return -1;
    return std::stoll(number);
}

String line(TForm1& form, int index) { return form.ListBoxGewinner->Items[index]; }

// Calls the handler directly, so an exception it throws reaches the test. Press, used further
// down, goes through the failure report instead.
void click(TForm1& form) { form.Button1->OnClick(form.Button1); }

struct IgnoredCase {
    const char* name;
    String counter;
    String count;
};

// Clicks that must do nothing: the count is still empty, or the counter is empty, zero or below.
// "finished_bad_count" also fixes the order of the checks, since a finished series must ignore
// "abc" rather than fail to convert it.
const IgnoredCase ignoredClicks[] = {
    { "waiting_for_a_count", u"11", u"" },
    { "last_draw_no_count", u"1", u"" },
    { "finished", u"0", u"5" },
    { "counter_below_zero", u"-1", u"5" },
    { "counter_empty", u"", u"5" },
    { "finished_bad_count", u"0", u"abc" },
};

class ClickIsIgnored : public testing::TestWithParam<IgnoredCase> { };

TEST_P(ClickIsIgnored, ChangesNothing)
{
    TForm1 form;
    // The label's caption is the draw counter itself, so setting it puts the form at that point of
    // the series without the clicks before it.
    form.LabelZiehung->Caption = GetParam().counter;
    form.EditAnzahl->Text = GetParam().count;

    click(form);

    EXPECT_EQ(shown(form.LabelZiehung->Caption), shown(GetParam().counter));
    EXPECT_EQ(shown(form.EditAnzahl->Text), shown(GetParam().count));
    EXPECT_TRUE(form.EditAnzahl->Enabled.get());
    EXPECT_EQ(form.ListBoxGewinner->Items.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(DrawCommand, ClickIsIgnored, testing::ValuesIn(ignoredClicks), CaseName());

struct CountCase {
    const char* name;
    String count;
    int highest;
};

// Here highest is the largest participant a draw may name. A count of zero or below still draws,
// and then participant 1 is the one possible result. "$A" is read as hexadecimal, giving 10.
const CountCase counts[] = {
    { "count_5", u"5", 5 },
    { "leading_blank", u" 7", 7 },
    { "hexadecimal", u"$A", 10 },
    { "count_1", u"1", 1 },
    { "zero_draws_participant_1", u"0", 1 },
    { "negative_draws_participant_1", u"-5", 1 },
    { "smallest_int_draws_participant_1", u"-2147483648", 1 },
    { "largest_int", u"2147483647", 2147483647 },
};

class FirstDrawLocksTheCount : public testing::TestWithParam<CountCase> { };

TEST_P(FirstDrawLocksTheCount, AndDrawsAParticipantUpToTheCount)
{
    // The draw is random, so one result in range proves little. Fifty fresh forms repeat the first
    // draw, and the ASSERT macros stop at the first one that is wrong.
    for (int attempt = 0; attempt < 50; ++attempt) {
        TForm1 form;
        form.EditAnzahl->Text = GetParam().count;
        click(form);
        ASSERT_EQ(form.ListBoxGewinner->Items.Count(), 1);
        const long long participant = participantOf(line(form, 0), 11);
        ASSERT_GE(participant, 1) << shown(line(form, 0));
        ASSERT_LE(participant, GetParam().highest) << shown(line(form, 0));
        ASSERT_EQ(shown(form.LabelZiehung->Caption), "10");
        ASSERT_FALSE(form.EditAnzahl->Enabled.get());
        // The count keeps the text as it was entered, so " 7" is not rewritten as "7".
        ASSERT_EQ(shown(form.EditAnzahl->Text), shown(GetParam().count));
    }
}

INSTANTIATE_TEST_SUITE_P(
    DrawCommand, FirstDrawLocksTheCount, testing::ValuesIn(counts), CaseName());

TEST(DrawCommand, SeriesOfElevenDrawsThenNothing)
{
    TForm1 form;
    form.EditAnzahl->Text = u"3";

    // The loop variable is the counter before the click. Draw 11 fills row 0, leaves 12 - 11 = 1
    // row and shows 10; draw 1 fills row 10, leaves 11 rows and shows 0.
    for (int draw = 11; draw >= 1; --draw) {
        click(form);
        ASSERT_EQ(form.ListBoxGewinner->Items.Count(), 12 - draw);
        const long long participant = participantOf(line(form, 11 - draw), draw);
        EXPECT_GE(participant, 1) << shown(line(form, 11 - draw));
        EXPECT_LE(participant, 3) << shown(line(form, 11 - draw));
        EXPECT_EQ(shown(form.LabelZiehung->Caption), std::to_string(draw - 1));
    }

    // The twelfth click.
    click(form);
    EXPECT_EQ(form.ListBoxGewinner->Items.Count(), 11);
    EXPECT_EQ(shown(form.LabelZiehung->Caption), "0");
    // Row 10 must still hold the result of draw 1 after the extra click.
    EXPECT_GT(participantOf(line(form, 10), 1), 0);
}

// With two participants, the first draws of 64 fresh series name both: a draw that missed the
// highest participant, or the lowest, would show only one, and chance alone does so with
// probability 2^-63.
TEST(DrawCommand, EveryParticipantCanWin)
{
    std::set<long long> winners;
    for (int series = 0; series < 64; ++series) {
        TForm1 form;
        form.EditAnzahl->Text = u"2";
        click(form);
        // A malformed line would add -1 to the set and so fail the comparison below.
        winners.insert(participantOf(line(form, 0), 11));
    }
    EXPECT_EQ(winners, (std::set<long long> { 1, 2 }));
}

struct BadCountCase {
    const char* name;
    String count;
};

// Near misses of the accepted forms: a blank may lead but not trail, 2147483648 is one above the
// largest int, and the hexadecimal prefix is refused with a capital X after the zero.
const BadCountCase badCounts[] = {
    { "letters", u"abc" },
    { "trailing_blank", u"7 " },
    { "blanks_only", u"   " },
    { "above_the_largest_int", u"2147483648" },
    { "0X_prefix", u"0X1F" },
};

class BadCount : public testing::TestWithParam<BadCountCase> { };

// The state of a form before its first draw. A failed conversion has to leave it untouched, or the
// user could not correct the count.
void expectNothingDrawn(TForm1& form, const String& count)
{
    EXPECT_EQ(form.ListBoxGewinner->Items.Count(), 0);
    EXPECT_EQ(shown(form.LabelZiehung->Caption), "11");
    EXPECT_TRUE(form.EditAnzahl->Enabled.get());
    EXPECT_EQ(shown(form.EditAnzahl->Text), shown(count));
}

TEST_P(BadCount, IsReportedAndStaysCorrectable)
{
    TForm1 form;
    form.EditAnzahl->Text = GetParam().count;

    // The second round shows that the first failure changed nothing that the next click depends
    // on.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            click(form);
            FAIL() << "no EConvertError";
        } catch (const EConvertError& error) {
            // The exception's message has no full stop; the report checked below shows the same
            // text with one.
            EXPECT_EQ(shown(error.Message()),
                "'" + shown(GetParam().count) + "' ist kein gültiger Integerwert");
        }
        expectNothingDrawn(form, GetParam().count);
    }

    // A press of the button goes through the failure report, which the operator answers.
    const ShownReport report = AnswerReport([&form] { Press(*form.Button1); });
    EXPECT_EQ(shown(report.caption), shown(Application->Title()));
    EXPECT_EQ(
        shown(report.text), "'" + shown(GetParam().count) + "' ist kein gültiger Integerwert.");
    expectNothingDrawn(form, GetParam().count);

    // After three failures a valid count starts the series from 11, as if they had not happened.
    form.EditAnzahl->Text = u"4";
    click(form);
    EXPECT_EQ(form.ListBoxGewinner->Items.Count(), 1);
    EXPECT_FALSE(form.EditAnzahl->Enabled.get());
    EXPECT_EQ(shown(form.LabelZiehung->Caption), "10");
}

INSTANTIATE_TEST_SUITE_P(DrawCommand, BadCount, testing::ValuesIn(badCounts), CaseName());

} // namespace
