/*
 * Reduces the system clock's milliseconds since the epoch to the remainder of one day, which fits
 * an int.
 */
#include "RandomSources.h"

#include <chrono>

int SystemClock::UtcMillisecondsOfDay() const
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<int>(sinceEpoch.count() % 86'400'000);
}
