/*
 * Turns a point of the board picture into a cell, and a point inside a cell into a candidate
 * digit. Both use the cell edges and sizes of the last layout. Picking indexes the grid directly,
 * so it needs a cell that was really hit.
 */
#include "window/board_hit.h"

#include <cmath>

#include "engine/grid.h"
#include "game/settings.h"
#include "game/view.h"
#include "window/board_layout.h"

namespace quill {

namespace {

// The index 1..9 whose span [edge(i), edge(i) + size) holds the coordinate, or 0.
template <class Edge>
int SpanAt(double at, int size, Edge edge) {
  for (int i = 1; i <= 9; ++i)
    if (edge(i) <= at && at < edge(i) + size) return i;
  return 0;
}

}  // namespace

bool CellAtPoint(double x, double y, int& column, int& row) {
  column = SpanAt(x, CellWidth, CellLeft);
  row = SpanAt(y, CellHeight, CellTop);
  return column != 0 && row != 0;
}

int PickCandidate(int column, int row, double x, double y, bool double_click) {
  const CellWord word = Grid[column][row];
  const int n = CandidateCount(word);
  const int shown = CandidateCount(ViewMask);
  const int left = CellLeft(column), top = CellTop(row), w = CellWidth, h = CellHeight;
  if (shown == 1 || (!double_click && n == 1)) {
    for (int d = 1; d <= 9; ++d)
      if (ViewMask & word & Pow2[d]) return d;
    return 0;
  }
  if (PencilmarkLayout == 1 || n > 4) {
    const int across = x < left + w / 3 ? 1 : x < left + 2 * w / 3 ? 2 : 3;
    const int down = y < top + h / 3 ? 0 : y < top + 2 * h / 3 ? 3 : 6;
    return across + down;
  }
  if (n == 3 || n == 4) {
    // Quarters count 1, 2 above 3, 4 and stand for ranks: with candidates 2, 5 and 8 the bottom
    // left picks 8, the bottom right 0.
    const int quarter = 1 + (x >= left + w / 2 ? 1 : 0) + (y > top + h / 2 ? 2 : 0);
    int rank = 0;
    for (int d = 1; d <= 9; ++d)
      if ((word & Pow2[d]) && ++rank == quarter) return d;
    return 0;
  }
  if (n == 2) {
    // The diagonal from the cell's bottom-left to its top-right corner.
    const double g = std::nearbyint((y - top) * w / h);
    int low = 0, high = 0;
    for (int d = 1; d <= 9; ++d)
      if (word & Pow2[d]) (low == 0 ? low : high) = d;
    return x >= left + w - g ? high : low;
  }
  return 0;
}

}  // namespace quill
