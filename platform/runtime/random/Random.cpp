/*
 * Both free functions share one generator, built on first use; its clock, held by reference, is
 * constructed earlier and so outlives it.
 */
#include "Random.h"

#include "DrawGenerator.h"

namespace {

DrawGenerator& processGenerator()
{
    static const SystemClock clock;
    static SystemEntropy entropy;
    static DrawGenerator generator(clock, entropy);
    return generator;
}

} // namespace

void Randomize() { processGenerator().Randomize(); }

int Random(int range) { return processGenerator().Random(range); }
