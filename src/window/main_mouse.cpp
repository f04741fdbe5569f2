// The board's mouse: clicks select cells and set the cursor, drags select
// rectangles, right clicks remove a candidate and double clicks place one.
#include <algorithm>

#include "engine/alerts.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/solver.h"
#include "game/game_state.h"
#include "window/board_hit.h"
#include "window/main_window.h"

namespace quill {

// The position is kept because picBoard_DblClick gets no coordinates of its own. Cursor and anchor
// are zeroed before the hit test, so a press outside the cells leaves no cursor, and a drag from
// there starts at the first cell it meets.
void frmMain::picBoard_MouseDown(int button, int shift, double x, double y) {
  if (!BusyGuard()) return;
  LastMouseX = static_cast<float>(x);
  LastMouseY = static_cast<float>(y);
  CursorX = CursorY = AnchorX = AnchorY = 0;
  int c = 0, r = 0;
  if (!CellAtPoint(x, y, c, r)) {
    if (shift == 0) ClearBitsAllCells(CellSelected);
    DrawBoard();
    return;
  }
  if (button == 2) return RightClickCell(c, r, x, y);
  if (shift == 0) ClearBitsAllCells(ClearSelectionAndHighlights);
  FoundCol[0] = 0;
  CursorX = AnchorX = c;
  CursorY = AnchorY = r;
  if (shift == 1)
    Grid[c][r] &= ~CellSelected;
  else
    Grid[c][r] |= CellSelected;
  DrawBoard();
}

void frmMain::RightClickCell(int column, int row, double x, double y) {
  if ((Grid[column][row] & CellCandidates) == 0) return;
  const int d = PickCandidate(column, row, x, y, false);
  if (d == 0) return;
  bool changed = false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      // The digit goes from the selected cells, which need not include the clicked one. With digit
      // 5, a cell holding 3, 5 and 7 keeps 3 and 7, while one holding just 5 is left alone.
      CellWord& cell = Grid[c][r];
      // No cell is emptied this way.
      if ((cell & CellSelected) && !(cell & CellGiven) && (cell & Pow2[d]) && (cell & CellCandidates) != Pow2[d]) {
        cell &= ~Pow2[d];
        changed = true;
      }
    }
  if (changed) {
    PushUndoState();
    CheckAlerts(1);
    if (IsGridSolved()) RecordGameWon();
  }
  DrawBoard();
}

void frmMain::picBoard_DblClick() {
  if (Searching != 0) return;
  int c = 0, r = 0;
  // CellAtPoint must run first, since it fills the c and r that CountCandidates reads.
  if (!CellAtPoint(LastMouseX, LastMouseY, c, r) || CountCandidates(c, r) < 2) return;
  const int d = PickCandidate(c, r, LastMouseX, LastMouseY, true);
  if (d == 0) return;
  bool counted = false;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      CellWord& cell = Grid[x][y];
      // A selected cell without the digit is passed over, so placing 5 turns 3, 5, 7 into 5 but
      // leaves 3, 7 as it was.
      if ((cell & CellSelected) && !(cell & CellGiven) && (cell & Pow2[d])) {
        cell = (cell & ~CellCandidates) | Pow2[d];
        counted = true;
      }
    }
  if (counted) {
    PushUndoState();
    CheckAlerts(1);
    if (IsGridSolved()) RecordGameWon();
  }
  DrawBoard();
}

void frmMain::picBoard_MouseMove(int button, int shift, double x, double y) {
  if (button != 1 || Searching != 0) return;
  int c = 0, r = 0;
  if (CellAtPoint(x, y, c, r)) {
    AnchorX = c;
    AnchorY = r;
    if (CursorX == 0) {
      CursorX = c;
      CursorY = r;
    }
  }
  if (CursorX != 0) {
    // Taking min and max lets the drag run in any direction: cursor (5,5) and anchor (3,7) cover
    // columns 3 to 5 and rows 5 to 7.
    for (int i = std::min(CursorX, AnchorX); i <= std::max(CursorX, AnchorX); ++i)
      for (int j = std::min(CursorY, AnchorY); j <= std::max(CursorY, AnchorY); ++j) {
        if (shift == 1)
          Grid[i][j] &= ~CellSelected;
        else
          Grid[i][j] |= CellSelected;
      }
  }
  DrawBoard();
}

}  // namespace quill
