#pragma once

#include "ChaCha20.h"
#include "RandomSources.h"

// A value in [0, range) from a stream of uniform 32-bit words, every value exactly equally
// likely: words below 2^32 mod range would favour the low residues, so they are drawn again.
template <typename NextWord> quint32 UniformBelow(quint32 range, NextWord&& nextWord)
{
    const quint32 rejectBelow = (0u - range) % range;
    quint32 word = nextWord();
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
    quint32 nextWord();

    const Clock& clock_;
    ChaChaKey key_ {};
    quint64 blockCounter_ = 0;
    ChaChaBlock block_ {};
    std::size_t used_ = 0;
};
