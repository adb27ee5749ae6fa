#pragma once
// The program's single pseudo-random source. The main window seeds it from
// the clock when it is created; tests seed it with a fixed number.
#include <cstdint>
#include <random>

std::mt19937_64& RandomEngine();
void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();
// One uniform draw from [0, 1); never returns 1.
double RandomUniform();
