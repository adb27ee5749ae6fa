#include "platform/Random.h"

#include <chrono>

std::mt19937_64& RandomEngine()
{
    static std::mt19937_64 engine;
    return engine;
}

void SeedRandom(std::uint64_t seed)
{
    RandomEngine().seed(seed);
}

void SeedRandomFromClock()
{
    SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double RandomUniform()
{
    // The top 53 bits as a fraction: exactly one draw, and 1.0 is impossible.
    return static_cast<double>(RandomEngine()() >> 11) * 0x1.0p-53;
}
