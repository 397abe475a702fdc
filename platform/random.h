// The program's one pseudo-random generator: a 32-bit linear congruential sequence.
#pragma once

#include <cstdint>

namespace platform {

// Seeds the generator from the services' time of day.
void Randomize();
// Seeds it with a known value.
void RandSeed(std::uint32_t seed);
// A uniform whole number from 0 to bound - 1; 0 when bound is not positive.
int Random(int bound);

} // namespace platform
