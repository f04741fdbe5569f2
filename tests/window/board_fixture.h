// Shared set-up of the board tests: clean settings and grid, a layout, a
// board, and pixel helpers.
#pragma once

#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "engine/grid.h"
#include "engine/util.h"
#include "game/settings.h"
#include "game/view.h"
#include "platform/surface.h"
#include "window/board.h"
#include "window/board_layout.h"
#include "window/win_animation.h"

namespace quill::testing {

// Clean state and a layout for a client area of the given size, toolbar hidden.
inline void ResetBoardState(int client_width, int client_height) {
  SetSettingStartValues("");
  InitGridModel();
  SetViewStartValues();
  SetWinAnimationStartValues();
  SetBoardLayoutStartValues();
  ShowToolbar = 0;
  LayoutBoard(client_width, client_height, 0);
}

// The default layout of the examples: cells 58 wide and 43 high.
inline void ResetBoardState() { ResetBoardState(640, 506); }

// A cell word with the given candidates.
inline CellWord Candidates(std::initializer_list<int> digits) {
  CellWord word = 0;
  for (int d : digits) word |= Pow2[d];
  return word;
}

inline QRect CellRect(int c, int r) { return QRect(CellLeft(c), CellTop(r), CellWidth, CellHeight); }

// Whether a colour is within `tolerance` of another on each of red, green and blue.
inline bool Near(std::int32_t color, std::int32_t target, int tolerance = 40) {
  return std::abs(RedOf(color) - RedOf(target)) <= tolerance &&
         std::abs(GreenOf(color) - GreenOf(target)) <= tolerance &&
         std::abs(BlueOf(color) - BlueOf(target)) <= tolerance;
}

// Pixels of the area near a colour.
inline int CountNear(const Surface& s, const QRect& area, std::int32_t color, int tolerance = 40) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += s.Point(x, y) >= 0 && Near(s.Point(x, y), color, tolerance);
  return n;
}

// A square of `half` pixels each way round a point.
inline QRect Around(int x, int y, int half) { return QRect(x - half, y - half, 2 * half + 1, 2 * half + 1); }

}  // namespace quill::testing
