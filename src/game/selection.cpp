#include "game/selection.h"

#include "engine/grid.h"

namespace quill {

namespace {

constexpr CellWord kMarkA = 0x10000000, kMarkB = 0x20000000;

bool Selected(int c, int r) { return (Grid[c][r] & CellSelected) != 0; }

// Calls visit(x, y) on each cell of the column, row and box of (c, r); a cell
// in two of them is visited twice, which the marks do not mind.
template <class Visit>
void ForDomain(int c, int r, Visit visit) {
  for (int i = 1; i <= 9; ++i) {
    visit(c, i);
    visit(i, r);
  }
  for (int x = BoxStart[c]; x < BoxStart[c] + 3; ++x)
    for (int y = BoxStart[r]; y < BoxStart[r] + 3; ++y) visit(x, y);
}

// Select column, row or box: each unit holding a selected cell is selected
// whole. `cell(u, i)` gives cell i (0..8) of unit u (0..8) as column * 10 + row.
template <class Cell>
bool SelectUnits(Cell cell) {
  bool any = false;
  for (int u = 0; u < 9; ++u) {
    bool hit = false;
    for (int i = 0; i < 9 && !hit; ++i) hit = Selected(cell(u, i) / 10, cell(u, i) % 10);
    if (!hit) continue;
    any = true;
    for (int i = 0; i < 9; ++i) Grid[cell(u, i) / 10][cell(u, i) % 10] |= CellSelected;
  }
  return any;
}

bool SelectDomain() {
  ClearBitsAllCells(kMarkA);
  bool any = false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Selected(c, r)) {
        any = true;
        ForDomain(c, r, [](int x, int y) { Grid[x][y] |= kMarkA; });
      }
  if (!any) return false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & kMarkA) Grid[c][r] = (Grid[c][r] | CellSelected) & ~kMarkA;
  return true;
}

// Mark A narrows to the cells in the domain of every selected cell (for
// peers, outside the selection), which then become the selection.
bool SelectCommonDomain(bool peers) {
  int first_c = 0, first_r = 0;
  for (int c = 1; c <= 9 && !first_c; ++c)
    for (int r = 1; r <= 9 && !first_c; ++r)
      if (Selected(c, r)) first_c = c, first_r = r;
  if (!first_c) return false;
  ForDomain(first_c, first_r, [](int x, int y) { Grid[x][y] |= kMarkA; });
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (!Selected(c, r)) continue;
      ForDomain(c, r, [peers](int x, int y) {
        if ((Grid[x][y] & kMarkA) && !(peers && Selected(x, y))) Grid[x][y] |= kMarkB;
      });
      for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
          if (!(Grid[x][y] & kMarkB)) Grid[x][y] &= ~kMarkA;
          Grid[x][y] &= ~kMarkB;
        }
    }
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord& cell = Grid[c][r];
      cell &= ~CellSelected;
      if (cell & kMarkA) cell = (cell | CellSelected) & ~kMarkA;
    }
  return true;
}

}  // namespace

bool SelectCells(SelectCommand command) {
  switch (command) {
    case SelectCommand::kColumn:
      return SelectUnits([](int u, int i) { return (u + 1) * 10 + i + 1; });
    case SelectCommand::kRow:
      return SelectUnits([](int u, int i) { return (i + 1) * 10 + u + 1; });
    case SelectCommand::kBox:
      // Boxes band by band down each stack; cells column by column in a box.
      return SelectUnits([](int u, int i) { return (u / 3 * 3 + i / 3 + 1) * 10 + u % 3 * 3 + i % 3 + 1; });
    case SelectCommand::kDomain:
      return SelectDomain();
    case SelectCommand::kPeers:
      return SelectCommonDomain(true);
    case SelectCommand::kIntersection:
      return SelectCommonDomain(false);
    case SelectCommand::kWholeGrid:
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) Grid[c][r] |= CellSelected;
      return true;
  }
  return false;
}

}  // namespace quill
