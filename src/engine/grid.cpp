/*
 * Holds the board and its lookup tables, and answers whole-board questions by walking cells 1..9 x
 * 1..9. Pow2 and BoxStart are all zero until InitGridModel has run, so it comes before any code
 * that reads them. GivenCount does not follow changes to the cells; CountGivens recounts it.
 */
#include "engine/grid.h"

#include <cstring>

namespace quill {

GridArray Grid;
std::int32_t Pow2[32];
std::int32_t BoxStart[10];
std::int32_t FoundCol[82];
std::int32_t FoundRow[82];
std::int32_t GivenCount;

void InitGridModel() {
  for (int i = 0; i < 32; ++i) Pow2[i] = static_cast<std::int32_t>(1u << i);
  BoxStart[0] = 0;
  // Integer division drops to the start of the box: i = 6 gives 5 / 3 * 3 + 1 = 4.
  for (int i = 1; i <= 9; ++i) BoxStart[i] = (i - 1) / 3 * 3 + 1;
  std::memset(Grid, 0, sizeof Grid);
  std::memset(FoundCol, 0, sizeof FoundCol);
  std::memset(FoundRow, 0, sizeof FoundRow);
  GivenCount = 0;
}

void ClearBitsAllCells(CellWord mask) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] &= ~mask;
}

int CountCandidates(int column, int row) { return CandidateCount(Grid[column][row]); }

void FillPencilMarks() {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (!(Grid[c][r] & CellGiven)) Grid[c][r] |= CellCandidates;
}

void CountGivens() {
  GivenCount = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & CellGiven) ++GivenCount;
}

// Nine cells with one candidate each can show all nine digits only without a repeat. The column
// loop checks that single candidate for every cell, and the row and box loops rely on it.
int IsGridSolved() {
  for (int c = 1; c <= 9; ++c) {
    CellWord seen = 0;
    for (int r = 1; r <= 9; ++r) {
      if (CountCandidates(c, r) != 1) return 0;
      seen |= Grid[c][r];
    }
    if ((seen & CellCandidates) != CellCandidates) return 0;
  }
  for (int r = 1; r <= 9; ++r) {
    CellWord seen = 0;
    for (int c = 1; c <= 9; ++c) seen |= Grid[c][r];
    if ((seen & CellCandidates) != CellCandidates) return 0;
  }
  for (int bc = 1; bc <= 7; bc += 3) {
    for (int br = 1; br <= 7; br += 3) {
      CellWord seen = 0;
      for (int c = bc; c < bc + 3; ++c)
        for (int r = br; r < br + 3; ++r) seen |= Grid[c][r];
      if ((seen & CellCandidates) != CellCandidates) return 0;
    }
  }
  return -1;
}

}  // namespace quill
