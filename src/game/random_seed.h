// The one seed of the puzzle generator, made from the local date and time.
#pragma once

#include <cstdint>

namespace quill {

struct SeedResult {
  std::int32_t seed;
  bool overflowed;  // t + p left the 32-bit range; the seed fell back to x
};

// `seconds` since local midnight (single precision, as the clock reports it).
// 30 December 1899 is the calendar's day zero: the seed is then the time alone.
SeedResult RandomSeed(int year, int month, int day, float seconds);

}  // namespace quill
