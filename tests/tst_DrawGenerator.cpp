/*
 * Tests the generator from its parts up: the ChaCha20 block, the reduction of 32-bit words to a
 * range, then whole draws. A draw here is a call of Randomize followed by Random. Clock and
 * entropy are replaced by classes with known output, so that a test can hold one input still and
 * see what the other, or the generator's own state, contributes. Spread is judged by comparing
 * chiSquare with criticalValue, and ranges with one possible result by exact value.
 */
#include "ChaCha20.h"
#include "DrawGenerator.h"

#include <QTest>

#include <vector>

namespace {

class PinnedClock : public Clock {
public:
    int UtcMillisecondsOfDay() const override { return 45'296'789; } // 12:34:56.789
};

// Advances one millisecond per call and starts 1000 ms before midnight, so call 1001 returns 0 and
// long tests cross the change of day. The counter is mutable because the interface's method is
// const.
class SteppingClock : public Clock {
public:
    int UtcMillisecondsOfDay() const override { return now_++ % 86'400'000; }

private:
    mutable int now_ = 86'399'000;
};

// Fill keeps no state and gives the same words on every call. Together with PinnedClock,
// differences between successive draws must therefore come from what the generator carries over.
class FixedEntropy : public EntropySource {
public:
    explicit FixedEntropy(quint32 seed)
        : seed_(seed)
    {
    }
    void Fill(std::span<quint32> words) override
    {
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = seed_ * 0x9e3779b9u + static_cast<quint32>(i);
    }

private:
    quint32 seed_;
};

// Expects the same count in every bucket: {12, 8} gives an expected 10 and a statistic of 0.4 +
// 0.4 = 0.8. The counts must not be empty or sum to zero, since both are divided by.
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
    // Holds just the bucket counts used below, less one. A test with another number of buckets
    // needs its own case here, or qFatal ends the run.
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
    qFatal("no critical value for %d degrees of freedom", degreesOfFreedom);
}

} // namespace

class DrawGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void chaCha20MatchesRfc8439();
    void uniformBelowRejectsTheUnevenRemainder_data();
    void uniformBelowRejectsTheUnevenRemainder();
    void drawsAreUniform_data();
    void drawsAreUniform();
    void sameMillisecondDrawsAreIndependent();
    void theClockAloneDoesNotDecide();
    void emptyRangesDrawZero_data();
    void emptyRangesDrawZero();
};

// Key, nonce and result are given as little-endian words: the key bytes 00 01 02 03 become
// 0x03020100.
void DrawGeneratorTest::chaCha20MatchesRfc8439()
{
    // Section 2.3.2 of RFC 8439.
    const ChaChaKey key { 0x03020100, 0x07060504, 0x0b0a0908, 0x0f0e0d0c, 0x13121110, 0x17161514,
        0x1b1a1918, 0x1f1e1d1c };
    const ChaChaBlock expected { 0xe4e7f110, 0x15593bd1, 0x1fdd0f50, 0xc47120a3, 0xc7f4d1c7,
        0x0368c033, 0x9aaa2204, 0x4e6cd4c3, 0x466482d2, 0x09aa9f07, 0x05d7c214, 0xa2028bd9,
        0xd19c12b5, 0xb94e16de, 0xe883d0cb, 0x4e3c50a2 };
    QVERIFY(ChaCha20Block(key, 1, { 0x09000000, 0x4a000000, 0x00000000 }) == expected);
}

void DrawGeneratorTest::uniformBelowRejectsTheUnevenRemainder_data()
{
    QTest::addColumn<quint32>("range");
    QTest::addColumn<std::vector<quint32>>("words");
    QTest::addColumn<quint32>("value");

    // 2^32 mod 10^9 = 294967296: below that, a word would give some values five chances.
    QTest::newRow("1e9, last rejected word")
        << 1'000'000'000u << std::vector<quint32> { 294967295u, 294967303u } << 294967303u;
    QTest::newRow("1e9, first accepted word")
        << 1'000'000'000u << std::vector<quint32> { 294967296u } << 294967296u;
    QTest::newRow("1e9, highest word")
        << 1'000'000'000u << std::vector<quint32> { 0xffffffffu } << 294967295u;
    // 2^32 mod 7 = 4.
    QTest::newRow("7, four rejected words") << 7u << std::vector<quint32> { 0, 1, 2, 3, 4 } << 4u;
    QTest::newRow("7, highest word") << 7u << std::vector<quint32> { 0xffffffffu } << 3u;
    // 2^32 mod 2147483647 is 2, so the words 0 and 1 are rejected and 2 is the first one accepted.
    QTest::newRow("largest int range") << 2147483647u << std::vector<quint32> { 0, 1, 2 } << 2u;
    QTest::newRow("power of two rejects nothing") << 1024u << std::vector<quint32> { 0 } << 0u;
    QTest::newRow("range 1") << 1u << std::vector<quint32> { 0xffffffffu } << 0u;
}

void DrawGeneratorTest::uniformBelowRejectsTheUnevenRemainder()
{
    QFETCH(quint32, range);
    QFETCH(std::vector<quint32>, words);
    QFETCH(quint32, value);

    // Past the scripted words, the highest word: it is never rejected, and `used` shows it.
    std::size_t used = 0;
    const quint32 drawn = UniformBelow(
        range, [&] { return used < words.size() ? words[used++] : (++used, 0xffffffffu); });
    QCOMPARE(drawn, value);
    // Fewer words used would mean that one was accepted too early, more that the last one was
    // wrongly rejected.
    QCOMPARE(used, words.size());
}

void DrawGeneratorTest::drawsAreUniform_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("buckets");
    QTest::addColumn<bool>("pinned");

    QTest::newRow("7, clock pinned") << 7 << 7 << true;
    QTest::newRow("7, clock stepping") << 7 << 7 << false;
    // Plain modulo would make the lower six of these buckets half again as likely.
    QTest::newRow("1,500,000,000 in 15 buckets, clock pinned") << 1'500'000'000 << 15 << true;
    QTest::newRow("1,000,000,000 in 100 buckets, clock stepping") << 1'000'000'000 << 100 << false;
}

void DrawGeneratorTest::drawsAreUniform()
{
    QFETCH(int, range);
    QFETCH(int, buckets);
    QFETCH(bool, pinned);

    const PinnedClock pinnedClock;
    const SteppingClock steppingClock;
    FixedEntropy entropy(1);
    // The cast gives both branches the common type const Clock&. The two clock classes are
    // unrelated to each other, so the conditional would not compile without it.
    DrawGenerator generator(
        pinned ? static_cast<const Clock&>(pinnedClock) : steppingClock, entropy);

    std::vector<int> counts(static_cast<std::size_t>(buckets));
    for (int draw = 0; draw < 2000 * buckets; ++draw) {
        generator.Randomize();
        const int r = generator.Random(range);
        QVERIFY(r >= 0 && r < range);
        // Maps r to a bucket in proportion, in 64 bits because the product overflows an int:
        // 1,499,999,999 * 15 / 1,500,000,000 gives 14, the last bucket. The check of r above keeps
        // the index within the vector.
        ++counts[static_cast<std::size_t>(qint64(r) * buckets / range)];
    }
    QCOMPARE_LE(chiSquare(counts), criticalValue(buckets - 1));
}

// Pairs of successive draws in the same millisecond fall on all four outcomes alike; a
// generator reseeded from the clock alone would only ever repeat itself.
void DrawGeneratorTest::sameMillisecondDrawsAreIndependent()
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
        // Reads the two draws as binary digits: 1 then 0 is outcome 2. Each outcome is expected
        // 2000 times.
        ++pairs[static_cast<std::size_t>(2 * first + second)];
    }
    QCOMPARE_LE(chiSquare(pairs), criticalValue(3));
}

void DrawGeneratorTest::theClockAloneDoesNotDecide()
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
        equal += first.Random(2147483647) == second.Random(2147483647);
    }
    // Chance matches are negligible: 100 draws from 2147483647 values agree somewhere with a
    // probability of about 5 in 100 million.
    QCOMPARE(equal, 0);
}

void DrawGeneratorTest::emptyRangesDrawZero_data()
{
    QTest::addColumn<int>("range");
    QTest::newRow("1") << 1;
    QTest::newRow("0") << 0;
    // Taken as unsigned, -1 would be the range 4294967295 and give almost any number, so ranges
    // below 1 need handling before such a conversion.
    QTest::newRow("-1") << -1;
    QTest::newRow("smallest int") << -2147483647 - 1;
}

void DrawGeneratorTest::emptyRangesDrawZero()
{
    QFETCH(int, range);
    const PinnedClock clock;
    FixedEntropy entropy(5);
    DrawGenerator generator(clock, entropy);
    for (int draw = 0; draw < 100; ++draw) {
        generator.Randomize();
        QCOMPARE(generator.Random(range), 0);
    }
}

QTEST_APPLESS_MAIN(DrawGeneratorTest)
#include "tst_DrawGenerator.moc"
