// The win animation's colours, and the plain pseudo-random function that
// picks them: a generator apart from the puzzle generator's, never seeded, so
// every run gives the same sequence.
#pragma once

#include <cstdint>

namespace quill {

// 0 the phase (0..6; 7 from a recorded win until the first tick), 1..9 the
// palette colours of the next paint.
extern std::int32_t WinAnim[10];

// The next value in [0, 1) of the plain pseudo-random sequence.
double PlainRandom();
// A palette colour 1..15 (never black) drawn from PlainRandom.
std::int32_t RandomPaletteColor();

// Zeroes WinAnim and puts the plain sequence back to its start.
void SetWinAnimationStartValues();

}  // namespace quill
