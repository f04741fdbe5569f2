/*
 * Draws shaded edges from one-pixel runs. The ring functions choose four colours and leave the
 * geometry to DrawRings, which reaches a Surface or a QPainter through the edge function it is
 * given. The 3-D lines instead nest light and dark runs drawn straight on the surface, with their
 * colours read from the settings at each call. Surface runs go through Box, so the pen width must
 * be 1 for them to stay one pixel thick.
 */
#include "window/bevel.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "engine/util.h"
#include "game/settings.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace quill {
namespace {

constexpr std::int32_t Grey(int level) { return Rgb(level, level, level); }

struct RingColors {
  std::int32_t bottom, right, top, left;
};

// An edge on a surface: a box of zero width or height, both ends painted.
auto SurfaceEdge(Surface& surface) {
  return [&surface](int x1, int y1, int x2, int y2, std::int32_t color) {
    surface.Box(x1, y1, x2, y2, color);
  };
}

// An edge on a window's client area.
auto WindowEdge(QPainter& window) {
  return [&window](int x1, int y1, int x2, int y2, std::int32_t color) {
    // DrawRings also passes its ends in reverse, bottom to top and right to left; unsorted corners
    // would make an invalid QRect.
    window.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                          QPoint(std::max(x1, x2), std::max(y1, y2))),
                    ToQColor(color));
  };
}

// For l = 10 and w = 20, columns 10 to 29 stay untouched; ring 0 runs from 9 to 30 and ring 1 from
// 8 to 31.
template <class Edge>
void DrawRings(Edge edge, int thickness, int l, int w, int t, int h, const RingColors& colors) {
  for (int k = 0; k < thickness; ++k) {
    edge(l - k, t + h + k, l + w + k, t + h + k, colors.bottom);
    edge(l + w + k, t + h + k, l + w + k, t - 1 - k, colors.right);
    edge(l + w + k, t - 1 - k, l - 1 - k, t - 1 - k, colors.top);
    edge(l - 1 - k, t - 1 - k, l - 1 - k, t + h + k, colors.left);
  }
}

// Colour A above (or left), B below (or right): a ridge for style 0, a groove otherwise.
void RidgeColors(int style, std::int32_t& a, std::int32_t& b) {
  const std::int32_t light = Colors[6], shade = GridLineShade(light);
  a = style == 0 ? light : shade;
  b = style == 0 ? shade : light;
}

}  // namespace

// Each part is limited on its own so none goes negative: 0xC0C0C0 gives 0x7A7A7A, and 0x0000FF
// gives 0x0000B9.
std::int32_t GridLineShade(std::int32_t light) {
  return Rgb(std::max(RedOf(light) - 70, 0), std::max(GreenOf(light) - 70, 0),
             std::max(BlueOf(light) - 70, 0));
}

void DrawBevel(Surface& surface, int style, int thickness, int left, int width, int top, int height) {
  const RingColors colors = style == 0   ? RingColors{Grey(255), Grey(218), Grey(64), Grey(90)}
                            : style == 2 ? RingColors{Grey(64), Grey(90), Grey(190), Grey(170)}
                                         : RingColors{Grey(64), Grey(90), Grey(235), Grey(210)};
  DrawRings(SurfaceEdge(surface), thickness, left, width, top, height, colors);
}

void DrawBevelBox(QPainter& window, int style, int thickness, int left, int width, int top,
                  int height) {
  const RingColors colors = style == 0 ? RingColors{Grey(255), Grey(218), Grey(64), Grey(90)}
                                       : RingColors{Grey(64), Grey(90), Grey(255), Grey(218)};
  DrawRings(WindowEdge(window), thickness, left, width, top, height, colors);
}

// The grey edges come last and so take the top-right and bottom-left corners.
void DrawFormEdge(QPainter& window) {
  const int sw = window.device()->width(), sh = window.device()->height();
  auto edge = WindowEdge(window);
  edge(0, sh - 2, 0, 0, 0xFFFFFF);
  edge(0, 0, sw - 1, 0, 0xFFFFFF);
  edge(sw - 1, 0, sw - 1, sh - 1, 0x808080);
  edge(sw - 1, sh - 1, 0, sh - 1, 0x808080);
}

void Draw3DHorizontalLine(Surface& surface, int style, int thickness, int left, int width, int top,
                          int height) {
  (void)height;
  std::int32_t a, b;
  RidgeColors(style, a, b);
  const int l = left, w = width, t = top;
  // Works inwards from both outer rows, each step one pixel longer at either end. With thickness
  // 2, left 10, width 20 and top 5, row 5 covers columns 10 to 29, row 8 covers 10 to 30, row 6
  // covers 9 to 30 and row 7 covers 9 to 31.
  for (int i = 0; i < thickness; ++i) {
    surface.Box(l - i, t + i, l + w - 1 + i, t + i, a);
    const int y = t + 2 * thickness - 1 - i;
    surface.Box(l - i, y, l + w + i, y, b);
  }
}

void Draw3DVerticalLine(Surface& surface, int style, int thickness, int left, int width, int top,
                        int height) {
  (void)width;
  std::int32_t a, b;
  RidgeColors(style, a, b);
  const int l = left, t = top, h = height;
  for (int i = 0; i < thickness; ++i) {
    surface.Box(l + i, t - i, l + i, t + h + i, a);
    const int x = l + 2 * thickness - 1 - i;
    surface.Box(x, t - 1 - i, x, t + h + i, b);
  }
}

void Draw3DGridFrame(Surface& surface, int style, int thickness, int left, int width, int top,
                     int height) {
  const std::int32_t light = Colors[5], shade = GridLineShade(light);
  const RingColors colors =
      style == 0 ? RingColors{light, light, shade, shade} : RingColors{shade, shade, light, light};
  DrawRings(SurfaceEdge(surface), thickness, left, width, top, height, colors);
}

}  // namespace quill
