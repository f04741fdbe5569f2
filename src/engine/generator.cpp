#include "engine/generator.h"

#include <cstring>

#include "engine/grid.h"
#include "engine/options.h"
#include "engine/random.h"
#include "engine/rater.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "engine/ui.h"

namespace quill {

std::int32_t SearchKind;
std::int32_t GamesScreened;

void SetGeneratorStartValues() {
  SearchKind = 0;
  GamesScreened = 0;
}

namespace {

constexpr CellWord kTried = 0x40000000;   // a cell whose fate RemoveGivens decided
constexpr int kAttemptsPerSolution = 20;  // removal orders tried on one solution grid

// The random draw of the generator: 1..9.
int Draw() { return static_cast<int>(genrand_real2() * 9) + 1; }

CellWord SolutionBit(int digit) { return Pow2[10 + digit]; }

// Removes a digit from the possible digits of the cells of a column, row or
// box other than (column, row).
void ClearInColumn(int column, int row, CellWord bit) {
  for (int r = 1; r <= 9; ++r)
    if (r != row) Grid[column][r] &= ~bit;
}
void ClearInRow(int column, int row, CellWord bit) {
  for (int c = 1; c <= 9; ++c)
    if (c != column) Grid[c][row] &= ~bit;
}
void ClearInBox(int column, int row, CellWord bit) {
  for (int c = BoxStart[column]; c < BoxStart[column] + 3; ++c)
    for (int r = BoxStart[row]; r < BoxStart[row] + 3; ++r)
      if (c != column || r != row) Grid[c][r] &= ~bit;
}

// Fills the solution bits; false when a cell ran out of possible digits.
bool TryRandomSolution() {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = CellSolution;
  // The middle box first: nine different digits.
  CellWord placed = 0;
  for (int c = 4; c <= 6; ++c)
    for (int r = 4; r <= 6; ++r) {
      int d;
      do d = Draw();
      while (placed & Pow2[d]);
      placed |= Pow2[d];
      Grid[c][r] = SolutionBit(d) | CellGiven;
      ClearInRow(c, r, SolutionBit(d));
      ClearInColumn(c, r, SolutionBit(d));
    }
  // Then always the open cell with the fewest possible digits, the first in cell order on a tie.
  for (int n = 9; n < 81; ++n) {
    int column = 0, row = 0, fewest = 10;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        if (Grid[c][r] & CellGiven) continue;
        const int possible = NineBitCounts.count[(Grid[c][r] & CellSolution) >> 11];
        if (!possible) return false;
        if (possible < fewest) {
          fewest = possible;
          column = c;
          row = r;
        }
      }
    int d;
    do d = Draw();
    while (!(Grid[column][row] & SolutionBit(d)));
    Grid[column][row] = SolutionBit(d) | CellGiven;
    ClearInBox(column, row, SolutionBit(d));
    ClearInRow(column, row, SolutionBit(d));
    ClearInColumn(column, row, SolutionBit(d));
  }
  return true;
}

// A removed cell: no longer a given, all nine candidates, decided.
void RemoveCell(int column, int row) {
  Grid[column][row] = (Grid[column][row] & ~CellGiven) | CellCandidates | kTried;
}

// Removes the group of (column, row); returns the number of its cells.
int RemoveGroup(int column, int row) {
  int columns[9], rows[9];
  const int count = PartnerGroup(RevealPattern, column, row, columns, rows);
  for (int i = 0; i < count; ++i) RemoveCell(columns[i], rows[i]);
  return count;
}

// Makes the group of (column, row) givens of their solution again; they stay decided.
void RestoreGroup(int column, int row) {
  int columns[9], rows[9];
  const int count = PartnerGroup(RevealPattern, column, row, columns, rows);
  for (int i = 0; i < count; ++i) {
    CellWord& word = Grid[columns[i]][rows[i]];
    word = (word & ~CellCandidates) | SolutionAsCandidate(word) | CellGiven;
  }
}

// Draws cells (column first, then row) until `accept` takes one.
template <class Accept>
void DrawCell(int& column, int& row, Accept&& accept) {
  do {
    column = Draw();
    row = Draw();
  } while (!accept(Grid[column][row]));
}

// The removals made before any uniqueness test: three cells, or the groups
// of one or two drawn cells, by pattern; returns the cells removed.
int FreeRemovals() {
  int column, row, count = 0;
  const auto isGiven = [](CellWord word) { return (word & CellGiven) != 0; };
  switch (RevealPattern) {
    case 0:
      while (count < 3) {
        DrawCell(column, row, isGiven);
        RemoveCell(column, row);
        ++count;
      }
      break;
    case 1:
    case 2:
    case 4:
    case 6:
      DrawCell(column, row, isGiven);
      count = RemoveGroup(column, row);
      if (count == 1) {  // a cell that is its own group: once more
        DrawCell(column, row, isGiven);
        count += RemoveGroup(column, row);
      }
      break;
    default:
      break;
  }
  return count;
}

// The required techniques of LevelMask[6] at or below the rating's level all took part.
bool UsesRequiredTechniques() {
  if (!LevelMask[6]) return true;
  std::int32_t levels = 0;
  for (int level = 1; level <= Rating && level <= 5; ++level) levels |= LevelMask[level];
  const std::int32_t required = levels & LevelMask[6];
  return (required & UsedMask) == required;
}

}  // namespace

int PartnerGroup(int pattern, int column, int row, int columns[9], int rows[9]) {
  const int c = column, r = row;
  int n = 0;
  const auto add = [&](int x, int y) {
    columns[n] = x;
    rows[n] = y;
    ++n;
  };
  add(c, r);
  switch (pattern) {
    case 1:  // 180 degree rotation
      if (c != 5 || r != 5) add(10 - c, 10 - r);
      break;
    case 2:  // diagonal reflection
      if (c != r) add(r, c);
      break;
    case 3:  // diagonal and anti-diagonal reflection
      if (c != r) add(r, c);
      if (c + r != 10) add(10 - r, 10 - c);
      if (c != r && c + r != 10) add(10 - c, 10 - r);
      break;
    case 4:  // horizontal reflection
      if (c != 5) add(10 - c, r);
      break;
    case 5:  // horizontal and vertical reflection
      if (c != 5) add(10 - c, r);
      if (r != 5) add(c, 10 - r);
      if (c != 5 && r != 5) add(10 - c, 10 - r);
      break;
    case 6:  // horizontal box tiling
      add((c + 2) % 9 + 1, r);
      add((c + 5) % 9 + 1, r);
      break;
    case 7:  // all box tiling: the same place in every box
      n = 0;
      for (int x = (c - 1) % 3 + 1; x <= 9; x += 3)
        for (int y = (r - 1) % 3 + 1; y <= 9; y += 3) add(x, y);
      // The cell itself first.
      for (int i = 1; i < n; ++i)
        if (columns[i] == c && rows[i] == r) {
          columns[i] = columns[0];
          rows[i] = rows[0];
          columns[0] = c;
          rows[0] = r;
        }
      break;
    case 9:  // full rotation
      if (c != 5 || r != 5) {
        add(r, 10 - c);
        add(10 - c, 10 - r);
        add(10 - r, c);
      }
      break;
    default:  // 0 random, 8 none: no partners
      break;
  }
  return n;
}

void MakeRandomSolution() {
  while (!TryRandomSolution()) {
  }
}

std::int32_t RemoveGivens() {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const CellWord word = Grid[c][r] & CellSolution;
      Grid[c][r] = word | SolutionAsCandidate(word) | CellGiven;
    }
  int count = FreeRemovals();
  const auto untried = [](CellWord word) { return !(word & kTried); };
  while (count < 81) {
    int column, row;
    DrawCell(column, row, untried);
    count += RemoveGroup(column, row);
    SolveMask = QuickSolveMask;
    if (SolveGrid(kSolveCount) == -2) return 0;
    if (SolutionCount != 1) RestoreGroup(column, row);
  }
  return -1;
}

std::int32_t GenerateNewGame() {
  std::memset(Grid, 0, sizeof Grid);
  const std::int32_t savedSolveMask = SolveMask;
  SearchKind = 1;
  const auto stopped = [&] {
    SolveMask = savedSolveMask;
    SearchKind = 0;
    return 0;
  };
  for (;;) {
    MakeRandomSolution();
    if (RevealPattern == 8) {
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) Grid[c][r] &= ~CellGiven;
      Rating = 6;
      break;
    }
    bool fits = false;
    for (int attempt = 0; attempt < kAttemptsPerSolution && !fits; ++attempt) {
      ++GamesScreened;
      Ui().ShowSearchBanner(GamesScreened);
      if (RemoveGivens() != -1) return stopped();
      CountGivens();
      fits = MinGivens <= GivenCount && GivenCount <= MaxGivens;
    }
    if (!fits) continue;
    if (RateGame() == -2) return stopped();
    if ((ChosenLevels & Pow2[Rating]) && UsesRequiredTechniques()) break;
  }
  // Finish: givens and blank cells that keep only their solution.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      Grid[c][r] &= 0xFFFFF;
      if (!(Grid[c][r] & CellGiven)) Grid[c][r] &= ~CellCandidates;
    }
  CountGivens();
  SolveMask = savedSolveMask;
  SearchKind = 0;
  return -1;
}

}  // namespace quill
