#include "window/textures.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/util.h"
#include "platform/surface.h"

namespace quill {
namespace {

constexpr int N = TextureTile;

// Distance to the nearest tile edge along one axis; continuous across tiles.
int Fold(int v) { return v < N - v ? v : N - v; }

// A fixed hash of a pixel, 0..255, for the grain tile.
int Grain(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h & 0xFF);
}

// Grey level of tile 1..12 at (x, y), 0..55 each.
int TextureGrey(int tile, int x, int y) {
  const double tau = 2 * std::numbers::pi;
  switch (tile) {
    case 1: return x % 4 == 0 && y % 4 == 0 ? 190 : 255;                       // fine dots
    case 2: return y % 4 == 0 ? 190 : 255;                                     // horizontal lines
    case 3: return x % 4 == 0 ? 190 : 255;                                     // vertical lines
    case 4: return (x + y) % 8 < 2 ? 185 : 255;                                // rising diagonals
    case 5: return (x - y + N) % 8 < 2 ? 185 : 255;                            // falling diagonals
    case 6: return x % 8 == 0 || y % 8 == 0 ? 190 : 255;                       // cross-hatch
    case 7: return (x / 4 + y / 4) % 2 ? 220 : 255;                            // small checks
    case 8: return (x / 14 + y / 14) % 2 ? 200 : 245;                          // large checks
    case 9: return 200 + Grain(x, y) * 55 / 255;                               // grain
    case 10: {                                                                 // bricks
      const bool mortar_row = y % 14 == 0;
      const bool joint = (x + (y / 14 % 2) * 14) % 28 == 0;
      return mortar_row || joint ? 170 : 240;
    }
    case 11:                                                                   // weave
      return RoundToInt(220 + 35 * std::sin(tau * x / 28) * std::cos(tau * y / 28));
    case 12: return (Fold(x) + Fold(y)) / 4 % 2 ? 205 : 250;                   // diamonds
    default: return 255;
  }
}

}  // namespace

void MakeTextureStrip(Surface& strip) {
  strip.Resize(N, N * TextureCount);
  strip.FillBox(0, 0, N - 1, N * TextureCount - 1, 0xFFFFFF);
  for (int tile = 1; tile < TextureCount; ++tile)
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const int g = TextureGrey(tile, x, y);
        strip.FillBox(x, tile * N + y, x, tile * N + y, Rgb(g, g, g));
      }
}

}  // namespace quill
