/*
 * Steps one file-level 64-bit state; the palette colours are drawn from it, and the reset rewinds
 * it so draws repeat.
 */
#include "window/win_animation.h"

#include <algorithm>

#include "engine/util.h"
#include "platform/units.h"

namespace quill {

std::int32_t WinAnim[10];

namespace {

constexpr std::uint64_t kPlainRandomStart = 0x2545F4914F6CDD1DULL;
std::uint64_t plain_random_state = kPlainRandomStart;

}  // namespace

double PlainRandom() {
  // A 64-bit linear congruential step; the top 53 bits make the fraction.
  plain_random_state = plain_random_state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(plain_random_state >> 11) * 0x1.0p-53;
}

// The scaled value lies in [1, 15), so 1 and 15 come about half as often as 2..14.
std::int32_t RandomPaletteColor() { return PaletteColor(RoundToInt(PlainRandom() * 14 + 1)); }

void SetWinAnimationStartValues() {
  std::fill(std::begin(WinAnim), std::end(WinAnim), 0);
  plain_random_state = kPlainRandomStart;
}

}  // namespace quill
