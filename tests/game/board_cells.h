// Boards written as cell texts, row by row, separated by spaces: "." an
// empty cell, "4" a given holding 4, "127" a cell holding 1, 2 and 7, "_5" a
// non-given cell holding 5. Cells not written stay empty.
#pragma once

#include <cstring>
#include <sstream>
#include <string>

#include "engine/grid.h"

namespace quill::testing {

inline void CellsToGrid(const std::string& cells, GridArray& grid) {
  std::memset(grid, 0, sizeof(GridArray));
  std::istringstream in(cells);
  std::string token;
  for (int n = 0; n < 81 && in >> token; ++n) {
    CellWord word = 0;
    for (const char ch : token)
      if (ch >= '1' && ch <= '9') word |= Pow2[ch - '0'];
    if (token.size() == 1 && word) word |= CellGiven;
    grid[n % 9 + 1][n / 9 + 1] = word;
  }
}

inline void LoadCells(const std::string& cells) { CellsToGrid(cells, Grid); }

// The 81 cells as cell texts, the inverse of CellsToGrid for cells that hold
// only given and candidate bits.
inline std::string GridToCells(const GridArray& grid) {
  std::string cells;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      const CellWord word = grid[c][r];
      std::string cell;
      for (int d = 1; d <= 9; ++d)
        if (word & Pow2[d]) cell += static_cast<char>('0' + d);
      if (cell.empty()) cell = ".";
      if (cell.size() == 1 && cell != "." && !(word & CellGiven)) cell = "_" + cell;
      if (word & ~(CellGiven | CellCandidates)) cell += "!";  // a bit a reading never sets
      if (!cells.empty()) cells += ' ';
      cells += cell;
    }
  return cells;
}

// Repeats a cell text n times, for cell lists.
inline std::string Cells(const std::string& cell, int n) {
  std::string cells;
  for (int i = 0; i < n; ++i) cells += cell + " ";
  return cells;
}

}  // namespace quill::testing
