/*
 * Maps colours between 0x00BBGGRR words and QColor, and palette indexes to colour words, without
 * keeping any state.
 */
#include "platform/units.h"

#include "engine/util.h"

namespace quill {
namespace {

// Index 0..15.
constexpr std::int32_t kPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

QColor ToQColor(std::int32_t color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

std::int32_t FromQColor(const QColor& color) {
  // A QColor may be held as HSV or another model; toRgb makes the three parts plain RGB.
  const QColor rgb = color.toRgb();
  return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

std::int32_t PaletteColor(int k) { return k >= 0 && k < 16 ? kPalette[k] : 0; }

}  // namespace quill
