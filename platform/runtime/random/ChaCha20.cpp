/*
 * Computes one key stream block from key, counter and nonce alone, so equal inputs give equal
 * blocks and callers must vary the counter or nonce.
 */
#include "ChaCha20.h"

#include <bit>

namespace {

void quarterRound(ChaChaBlock& x, int a, int b, int c, int d)
{
    x[a] += x[b];
    x[d] = std::rotl(x[d] ^ x[a], 16);
    x[c] += x[d];
    x[b] = std::rotl(x[b] ^ x[c], 12);
    x[a] += x[b];
    x[d] = std::rotl(x[d] ^ x[a], 8);
    x[c] += x[d];
    x[b] = std::rotl(x[b] ^ x[c], 7);
}

} // namespace

ChaChaBlock ChaCha20Block(const ChaChaKey& key, std::uint32_t counter, const ChaChaNonce& nonce)
{
    // Words 0 to 3 are constants, 4 to 11 the key, 12 the counter and 13 to 15 the nonce.
    const ChaChaBlock input { 0x61707865, 0x3320646e, 0x79622d32, 0x6b206574, key[0], key[1],
        key[2], key[3], key[4], key[5], key[6], key[7], counter, nonce[0], nonce[1], nonce[2] };
    ChaChaBlock x = input;
    for (int round = 0; round < 10; ++round) {
        // Four column rounds, then four diagonal ones; ten passes make the 20 rounds.
        quarterRound(x, 0, 4, 8, 12);
        quarterRound(x, 1, 5, 9, 13);
        quarterRound(x, 2, 6, 10, 14);
        quarterRound(x, 3, 7, 11, 15);
        quarterRound(x, 0, 5, 10, 15);
        quarterRound(x, 1, 6, 11, 12);
        quarterRound(x, 2, 7, 8, 13);
        quarterRound(x, 3, 4, 9, 14);
    }
    // Without this addition the rounds could be run backwards to the input.
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] += input[i];
    return x;
}
