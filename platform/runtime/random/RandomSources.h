#pragma once

#include <cstdint>
#include <span>

// Where the generator's time comes from; tests pin it.
class Clock {
public:
    virtual ~Clock() = default;
    // Time of day in UTC, 0 to 86,399,999.
    virtual int UtcMillisecondsOfDay() const = 0;
};

// Where the generator's initial state comes from; tests pin it.
class EntropySource {
public:
    virtual ~EntropySource() = default;
    virtual void Fill(std::span<std::uint32_t> words) = 0;
};

class SystemClock : public Clock {
public:
    int UtcMillisecondsOfDay() const override;
};

// The operating system's entropy source: getrandom on Linux, BCryptGenRandom on Windows
// (SystemEntropy<OS>.cpp). Throws std::system_error when the system cannot deliver.
class SystemEntropy : public EntropySource {
public:
    void Fill(std::span<std::uint32_t> words) override;
};
