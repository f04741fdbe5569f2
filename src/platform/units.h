// Window units and colour words of the platform layer: places in twips,
// colours as 0x00BBGGRR, and the classic 16-colour palette.
#pragma once

#include <QColor>
#include <cstdint>

namespace quill {

inline constexpr int TwipsPerPixel = 15;  // 1440 twips an inch at 96 dots an inch

// Twips to whole pixels, the fraction dropped towards zero.
inline constexpr int TwipsToPixels(int twips) { return twips / TwipsPerPixel; }
inline constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// 0x00BBGGRR <-> QColor; the top byte of the word is ignored.
QColor ToQColor(std::int32_t color);
std::int32_t FromQColor(const QColor& color);

// The 16-colour palette, k = 0..15 (0 black .. 15 white); k outside gives black.
std::int32_t PaletteColor(int k);

}  // namespace quill
