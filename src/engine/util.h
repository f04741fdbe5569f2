// Small numeric helpers shared by every layer.
#pragma once

#include <cmath>
#include <cstdint>

namespace quill {

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double x) { return std::nearbyint(x); }
inline std::int32_t RoundToInt(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// Colours are 0x00BBGGRR: red in the low byte.
inline constexpr std::int32_t Rgb(int red, int green, int blue) {
  return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
inline constexpr int RedOf(std::int32_t color) { return color & 0xFF; }
inline constexpr int GreenOf(std::int32_t color) { return color >> 8 & 0xFF; }
inline constexpr int BlueOf(std::int32_t color) { return color >> 16 & 0xFF; }

// The wave-device volume word: the same 16-bit volume for both channels.
inline constexpr std::uint32_t VolumeWord(std::int32_t volume) {
  const auto v = static_cast<std::uint32_t>(volume) & 0xFFFFu;
  return v << 16 | v;
}

}  // namespace quill
