#include "game/random_seed.h"

#include <cmath>
#include <cstdlib>

namespace quill {

SeedResult RandomSeed(int year, int month, int day, float seconds) {
  const double t = seconds;
  if (year == 1899 && month == 12 && day == 30) return {static_cast<std::int32_t>(std::nearbyint(t)), false};
  const std::int32_t y = std::abs(year - 2000) == 0 ? 1 : std::abs(year - 2000);
  const std::int32_t x = (30 * month + day) * y;
  // The product wraps in 32 bits, as the seed has always been made.
  const auto p = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * 100000u);
  const double sum = std::nearbyint(t + p);
  if (sum < -2147483648.0 || sum > 2147483647.0) return {x, true};
  return {static_cast<std::int32_t>(sum), false};
}

}  // namespace quill
