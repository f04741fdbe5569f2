// The Mersenne Twister (MT19937) that the puzzle generator draws from. The
// generator is seeded once at start-up; the same seed gives the same games.
#pragma once

#include <cstdint>

namespace quill {

void init_genrand(std::uint32_t seed);
std::uint32_t genrand_int32();  // the next 32-bit output
double genrand_real2();         // the next output times 2^-32: [0, 1)

}  // namespace quill
