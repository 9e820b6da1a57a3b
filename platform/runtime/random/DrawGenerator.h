#pragma once

#include "ChaCha20.h"
#include "RandomSources.h"

// A value in [0, range) from a stream of uniform 32-bit words, every value exactly equally
// likely: words below 2^32 mod range would favour the low residues, so they are drawn again.
template <typename NextWord> std::uint32_t UniformBelow(std::uint32_t range, NextWord&& nextWord)
{
    const std::uint32_t rejectBelow = (0u - range) % range;
    std::uint32_t word = nextWord();
    while (word < rejectBelow)
        word = nextWord();
    return word % range;
}

// The draw generator: a ChaCha20 key seeded once from the entropy source, into which every
// Randomize stirs the clock. The clock alone would allow only 86,400,000 outcomes a day and
// would repeat a draw within one millisecond; stirred into a secret key it does neither.
class DrawGenerator {
public:
    DrawGenerator(const Clock& clock, EntropySource& entropy);

    void Randomize();
    // 0 <= r < range for range >= 1. A range of zero or below has nothing to choose from: 0.
    int Random(int range);

private:
    std::uint32_t nextWord();

    const Clock& clock_;
    ChaChaKey key_ {};
    std::uint64_t blockCounter_ = 0;
    ChaChaBlock block_ {};
    std::size_t used_ = 0;
};
