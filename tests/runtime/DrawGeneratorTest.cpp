/*
 * Checks the drawing of random numbers layer by layer: the ChaCha20 block function, the rejection
 * step that removes modulo bias, the generator built on them, and the system's entropy source. The
 * generator gets its clock and entropy from outside, so the tests pass in fixed ones, and the
 * statistical checks give the same result on each run. Randomize is called before each draw, which
 * makes reseeding part of what is measured.
 */
#include "DrawGenerator.h"
#include "ChaCha20.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Gives the same time at each reading, so draws can differ only through the generator's own state.
class PinnedClock : public Clock {
public:
    int UtcMillisecondsOfDay() const override { return 45'296'789; } // 12:34:56.789
};

class SteppingClock : public Clock {
public:
    // Moves on by one millisecond per reading. It starts one second before midnight, so the 1001st
    // reading wraps to 0 and the day change is covered too.
    int UtcMillisecondsOfDay() const override { return now_++ % 86'400'000; }

private:
    mutable int now_ = 86'399'000;
};

class FixedEntropy : public EntropySource {
public:
    explicit FixedEntropy(std::uint32_t seed)
        : seed_(seed)
    {
    }
    // Depends only on the seed and the position, so refilling the same number of words repeats
    // them. Unsigned arithmetic wraps, and as the multiplier is odd, different seeds give
    // different words.
    void Fill(std::span<std::uint32_t> words) override
    {
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = seed_ * 0x9e3779b9u + static_cast<std::uint32_t>(i);
    }

private:
    std::uint32_t seed_;
};

// Sums the squared deviations from an even spread, each divided by the expected count. Counts of
// 10 and 30 have an expectation of 20 and give 100/20 + 100/20 = 10. There must be at least one
// bucket and one draw, or the division has no meaning.
double chiSquare(const std::vector<int>& counts)
{
    double total = 0;
    for (int count : counts)
        total += count;
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0;
    for (int count : counts)
        statistic += (count - expected) * (count - expected) / expected;
    return statistic;
}

// Upper 0.1 % points of the chi-square distribution.
double criticalValue(int degreesOfFreedom)
{
    switch (degreesOfFreedom) {
    case 3:
        return 16.27;
    case 6:
        return 22.46;
    case 14:
        return 36.12;
    case 99:
        return 148.23;
    }
    std::abort();
}

// The words are little-endian: the key bytes 00 01 02 03 form 0x03020100. The second argument is
// the block counter, the third the nonce.
TEST(ChaCha20, MatchesRfc8439)
{
    // Section 2.3.2 of RFC 8439.
    const ChaChaKey key { 0x03020100, 0x07060504, 0x0b0a0908, 0x0f0e0d0c, 0x13121110, 0x17161514,
        0x1b1a1918, 0x1f1e1d1c };
    const ChaChaBlock expected { 0xe4e7f110, 0x15593bd1, 0x1fdd0f50, 0xc47120a3, 0xc7f4d1c7,
        0x0368c033, 0x9aaa2204, 0x4e6cd4c3, 0x466482d2, 0x09aa9f07, 0x05d7c214, 0xa2028bd9,
        0xd19c12b5, 0xb94e16de, 0xe883d0cb, 0x4e3c50a2 };
    EXPECT_EQ(ChaCha20Block(key, 1, { 0x09000000, 0x4a000000, 0x00000000 }), expected);
}

struct UniformBelowCase {
    const char* name;
    std::uint32_t range;
    std::vector<std::uint32_t> words;
    std::uint32_t value;
};

// A word below 2^32 mod range is rejected, and any other is reduced modulo the range. For
// 2147483647 that remainder is 2, so 0 and 1 are thrown away and 2 is the result; for a power of
// two it is 0 and the first word counts.
const UniformBelowCase uniformBelowCases[] = {
    // 2^32 mod 10^9 = 294967296: below that, a word would give some values five chances.
    { "1e9_last_rejected_word", 1'000'000'000u, { 294967295u, 294967303u }, 294967303u },
    { "1e9_first_accepted_word", 1'000'000'000u, { 294967296u }, 294967296u },
    { "1e9_highest_word", 1'000'000'000u, { 0xffffffffu }, 294967295u },
    // 2^32 mod 7 = 4.
    { "7_four_rejected_words", 7u, { 0, 1, 2, 3, 4 }, 4u },
    { "7_highest_word", 7u, { 0xffffffffu }, 3u },
    { "largest_int_range", 2147483647u, { 0, 1, 2 }, 2u },
    { "power_of_two_rejects_nothing", 1024u, { 0 }, 0u },
    { "range_1", 1u, { 0xffffffffu }, 0u },
};

class UniformBelowTest : public testing::TestWithParam<UniformBelowCase> { };

TEST_P(UniformBelowTest, RejectsTheUnevenRemainder)
{
    const UniformBelowCase& c = GetParam();
    // Past the scripted words, the highest word: it is never rejected, and `used` shows it.
    std::size_t used = 0;
    const std::uint32_t drawn = UniformBelow(
        c.range, [&] { return used < c.words.size() ? c.words[used++] : (++used, 0xffffffffu); });
    EXPECT_EQ(drawn, c.value);
    // Catches errors both ways: rejecting too few words leaves some unused, rejecting too many
    // takes `used` past the size.
    EXPECT_EQ(used, c.words.size());
}

INSTANTIATE_TEST_SUITE_P(Words, UniformBelowTest, testing::ValuesIn(uniformBelowCases), CaseName());

struct UniformityCase {
    const char* name;
    int range;
    int buckets;
    bool pinned;
};

const UniformityCase uniformityCases[] = {
    { "7_clock_pinned", 7, 7, true },
    { "7_clock_stepping", 7, 7, false },
    // Plain modulo would make the lower six of these buckets half again as likely.
    { "1500000000_in_15_buckets_clock_pinned", 1'500'000'000, 15, true },
    { "1000000000_in_100_buckets_clock_stepping", 1'000'000'000, 100, false },
};

class UniformityTest : public testing::TestWithParam<UniformityCase> { };

TEST_P(UniformityTest, DrawsAreUniform)
{
    const UniformityCase& c = GetParam();
    const PinnedClock pinnedClock;
    const SteppingClock steppingClock;
    FixedEntropy entropy(1);
    // The two clocks are unrelated types to the conditional operator, so one is cast to give both
    // the common base.
    DrawGenerator generator(
        c.pinned ? static_cast<const Clock&>(pinnedClock) : steppingClock, entropy);

    std::vector<int> counts(static_cast<std::size_t>(c.buckets));
    // Makes the expected count 2000 per bucket.
    for (int draw = 0; draw < 2000 * c.buckets; ++draw) {
        generator.Randomize();
        const int r = generator.Random(c.range);
        ASSERT_TRUE(r >= 0 && r < c.range) << r;
        // Scales the draw to a bucket in 64 bits, as the product overflows an int: 1499999999 * 15
        // / 1500000000 is 14, the last bucket. The check above keeps the index in range.
        ++counts[static_cast<std::size_t>(std::int64_t(r) * c.buckets / c.range)];
    }
    EXPECT_LE(chiSquare(counts), criticalValue(c.buckets - 1));
}

INSTANTIATE_TEST_SUITE_P(Ranges, UniformityTest, testing::ValuesIn(uniformityCases), CaseName());

// Pairs of successive draws in the same millisecond fall on all four outcomes alike; a
// generator reseeded from the clock alone would only ever repeat itself.
TEST(DrawGenerator, SameMillisecondDrawsAreIndependent)
{
    const PinnedClock clock;
    FixedEntropy entropy(2);
    DrawGenerator generator(clock, entropy);

    std::vector<int> pairs(4);
    for (int pair = 0; pair < 8000; ++pair) {
        generator.Randomize();
        const int first = generator.Random(2);
        generator.Randomize();
        const int second = generator.Random(2);
        // Numbers the outcomes 0 to 3, so first 1 and second 0 counts in pairs[2]; each expects
        // 2000 of the 8000 pairs.
        ++pairs[static_cast<std::size_t>(2 * first + second)];
    }
    EXPECT_LE(chiSquare(pairs), criticalValue(3));
}

TEST(DrawGenerator, TheClockAloneDoesNotDecide)
{
    const PinnedClock clock;
    FixedEntropy firstSeed(3);
    FixedEntropy secondSeed(4);
    DrawGenerator first(clock, firstSeed);
    DrawGenerator second(clock, secondSeed);

    int equal = 0;
    for (int draw = 0; draw < 100; ++draw) {
        first.Randomize();
        second.Randomize();
        // Both generators read the same fixed time and differ only in their seeds. With over two
        // billion possible values, even one match in 100 draws would be very unlikely by chance.
        equal += first.Random(2147483647) == second.Random(2147483647);
    }
    EXPECT_EQ(equal, 0);
}

class EmptyRangeTest : public testing::TestWithParam<int> { };

TEST_P(EmptyRangeTest, DrawsZero)
{
    const PinnedClock clock;
    FixedEntropy entropy(5);
    DrawGenerator generator(clock, entropy);
    for (int draw = 0; draw < 100; ++draw) {
        generator.Randomize();
        EXPECT_EQ(generator.Random(GetParam()), 0);
    }
}

// A range of 1 allows nothing but 0, and zero or negative ranges give 0 as well, down to the
// smallest int.
INSTANTIATE_TEST_SUITE_P(Ranges, EmptyRangeTest, testing::Values(1, 0, -1, -2147483647 - 1));

// The operating system's source fills every word, and two fills differ.
TEST(SystemEntropy, FillsFromTheOperatingSystem)
{
    SystemEntropy entropy;
    std::vector<std::uint32_t> first(64, 0);
    std::vector<std::uint32_t> second(64, 0);
    entropy.Fill(first);
    entropy.Fill(second);
    EXPECT_NE(first, second);
    // Both buffers start as zeros, so words that were not filled would show up here. One zero is
    // tolerated, as a random word can be 0.
    int zeroWords = 0;
    for (std::uint32_t word : first)
        zeroWords += word == 0;
    EXPECT_LE(zeroWords, 1);
}

} // namespace
