// The platform runtime a draw uses: conversion and the generator, each beside a reference.
#include "Conversion.h"
#include "Exceptions.h"
#include "Random.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>

namespace {

void BM_StrToInt_Count(benchmark::State& state)
{
    const String count = u"250";
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToInt(count));
}
BENCHMARK(BM_StrToInt_Count);

// Reference: the standard library's conversion of the same text, in 8-bit characters.
void BM_Reference_FromChars_Count(benchmark::State& state)
{
    const std::string count = "250";
    for (auto _ : state) {
        int value = 0;
        std::from_chars(count.data(), count.data() + count.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Reference_FromChars_Count);

// The failure path for the longest text the count box takes, message included.
void BM_StrToInt_LongestBadText(benchmark::State& state)
{
    const String text(32767, u'W');
    for (auto _ : state) {
        try {
            StrToInt(text);
        } catch (const EConvertError& error) {
            benchmark::DoNotOptimize(error.Message().size());
        }
    }
}
BENCHMARK(BM_StrToInt_LongestBadText);

void BM_Random(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Random(1'000'000'000));
}
BENCHMARK(BM_Random);

// Reference: the standard library's Mersenne Twister with its uniform distribution.
void BM_Reference_Mt19937(benchmark::State& state)
{
    std::mt19937 generator(42);
    std::uniform_int_distribution<int> distribution(0, 999'999'999);
    for (auto _ : state)
        benchmark::DoNotOptimize(distribution(generator));
}
BENCHMARK(BM_Reference_Mt19937);

// What a click asks of the generator: stir in the clock, then draw.
void BM_RandomizeAndRandom(benchmark::State& state)
{
    for (auto _ : state) {
        Randomize();
        benchmark::DoNotOptimize(Random(1'000'000'000));
    }
}
BENCHMARK(BM_RandomizeAndRandom);

} // namespace

BENCHMARK_MAIN();
