#include "game/orientation.h"

#include <cstring>

#include "engine/grid.h"

namespace quill {

namespace {

// The old cell that new cell (x, y) takes.
void Source(Orientation move, int x, int y, int& old_x, int& old_y) {
  switch (move) {
    case Orientation::kFlip: old_x = x, old_y = 10 - y; break;
    case Orientation::kMirror: old_x = 10 - x, old_y = y; break;
    case Orientation::kRotateLeft: old_x = 10 - y, old_y = x; break;
    case Orientation::kRotateRight: old_x = y, old_y = 10 - x; break;
  }
}

}  // namespace

void OrientGrid(Orientation move) {
  GridArray old;
  std::memcpy(old, Grid, sizeof(GridArray));
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      int ox = 0, oy = 0;
      Source(move, x, y, ox, oy);
      Grid[x][y] = old[ox][oy];
    }
  // The cell at old (X, Y) is now where the inverse of Source sends it.
  for (int k = 1; k <= FoundCol[0] && k <= 81; ++k) {
    const int X = FoundCol[k], Y = FoundRow[k];
    switch (move) {
      case Orientation::kFlip: FoundRow[k] = 10 - Y; break;
      case Orientation::kMirror: FoundCol[k] = 10 - X; break;
      case Orientation::kRotateLeft: FoundCol[k] = Y, FoundRow[k] = 10 - X; break;
      case Orientation::kRotateRight: FoundCol[k] = 10 - Y, FoundRow[k] = X; break;
    }
  }
}

}  // namespace quill
