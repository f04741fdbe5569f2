// Bevels, 3-D grid lines and window edges: stateless primitives that draw at
// once on the surface or window they are given.
//
// Rectangles come as Left, Width, Top, Height. A ring k lies one pixel
// outside ring k - 1, ring 0 just outside the rectangle, which itself is never
// painted. Each ring is drawn bottom, right, top, left, so the bottom-right
// corner shows the right colour, the top-right the top colour and the two left
// corners the left colour. Style 0 is the sunken look (and the light-first
// 3-D lines); DrawBevel also knows the soft raised style 2; every other style
// is 1. Thickness 0 or less draws nothing.
#pragma once

#include <cstdint>

class QPainter;

namespace quill {

class Surface;

// Thickness rings around the rectangle in the greys of Style (0, 2, other).
void DrawBevel(Surface& surface, int style, int thickness, int left, int width, int top, int height);
// The same rings on a window's client area, with its own greys (0, other).
void DrawBevelBox(QPainter& window, int style, int thickness, int left, int width, int top,
                  int height);
// A one-pixel edge round the painter's device: white top and left, grey right and bottom.
void DrawFormEdge(QPainter& window);

// A horizontal ridge 2 x Thickness rows high from row Top, in the light and
// shade of the secondary line colour; both ends cut at 45 degrees. Height is not used.
void Draw3DHorizontalLine(Surface& surface, int style, int thickness, int left, int width, int top,
                          int height);
// The vertical ridge, 2 x Thickness columns wide from column Left. Width is not used.
void Draw3DVerticalLine(Surface& surface, int style, int thickness, int left, int width, int top,
                        int height);
// Thickness rings around the rectangle in the light and shade of the primary line colour.
void Draw3DGridFrame(Surface& surface, int style, int thickness, int left, int width, int top,
                     int height);

// The shade of a grid-line colour: each of red, green and blue 70 darker, at least 0.
std::int32_t GridLineShade(std::int32_t light);

}  // namespace quill
