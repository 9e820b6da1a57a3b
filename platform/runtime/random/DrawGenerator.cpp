/*
 * Draws numbers from a ChaCha20 key stream whose key comes from the entropy source. Random takes
 * words from a buffered block, and nextWord refills it when used up; Randomize replaces the key
 * and discards the buffer.
 */
#include "DrawGenerator.h"

#include <algorithm>

namespace {

// Marks the nonce of a stirring block so it never equals a nonce of the output stream.
constexpr std::uint32_t stirDomain = 0x73746972;

} // namespace

DrawGenerator::DrawGenerator(const Clock& clock, EntropySource& entropy)
    : clock_(clock)
    , used_(block_.size())
{
    entropy.Fill(key_);
}

void DrawGenerator::Randomize()
{
    const auto millisecond = static_cast<std::uint32_t>(clock_.UtcMillisecondsOfDay());
    // The old key goes into the new one, so the clock adds to it rather than replacing it.
    const ChaChaBlock stirred = ChaCha20Block(key_, 0, { millisecond, stirDomain, 0 });
    std::copy_n(stirred.begin(), key_.size(), key_.begin());
    blockCounter_ = 0;
    used_ = block_.size();
}

int DrawGenerator::Random(int range)
{
    if (range <= 0)
        return 0;
    return static_cast<int>(
        UniformBelow(static_cast<std::uint32_t>(range), [this] { return nextWord(); }));
}

std::uint32_t DrawGenerator::nextWord()
{
    if (used_ == block_.size()) {
        const auto low = static_cast<std::uint32_t>(blockCounter_);
        const auto high = static_cast<std::uint32_t>(blockCounter_ >> 32);
        // The 64-bit counter spans the counter word and the first nonce word.
        block_ = ChaCha20Block(key_, low, { high, 0, 0 });
        ++blockCounter_;
        used_ = 0;
    }
    return block_[used_++];
}
