// Pencil-mark fixtures, written as short edits or cell by cell, and the grid
// read back in the edit notation. Cells are named by column letter (A..H, J)
// and row digit.
//
//   "B3:35"  B3 holds the candidates 3 and 5 ("B3:" leaves it empty)
//   "B3=5"   B3 is a given 5
//   "B3-9"   B3 loses 9        "B3+9"  B3 gains 9
//   "B*-9"   every cell of column B loses 9; "*3-9" every cell of row 3;
//   "B3#-9"  every cell of the box of B3
#pragma once

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/grid.h"

namespace quill::testing {

inline int ColumnOfLetter(char letter) {
  if (letter == 'J') return 9;
  if (letter >= 'A' && letter <= 'H') return letter - 'A' + 1;
  return 0;  // "*"
}

inline std::string CellName(int column, int row) {
  return std::string(1, "?ABCDEFGHJ"[column]) + static_cast<char>('0' + row);
}

inline CellWord DigitsOf(std::string_view digits) {
  CellWord mask = 0;
  for (char ch : digits)
    if (ch >= '1' && ch <= '9') mask |= Pow2[ch - '0'];
  return mask;
}

// Applies one edit to every cell it names.
inline void ApplyMark(std::string_view edit) {
  if (edit.size() < 3) throw std::invalid_argument(std::string(edit));
  const int column = ColumnOfLetter(edit[0]);
  const int row = edit[1] == '*' ? 0 : edit[1] - '0';
  const bool box = edit[2] == '#';
  const char op = edit[box ? 3 : 2];
  const CellWord digits = DigitsOf(edit.substr(box ? 4 : 3));
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (box ? (BoxStart[c] != BoxStart[column] || BoxStart[r] != BoxStart[row])
              : ((column && c != column) || (row && r != row)))
        continue;
      CellWord& word = Grid[c][r];
      switch (op) {
        case ':': word = (word & ~(CellCandidates | CellGiven)) | digits; break;
        case '=': word = (word & ~CellCandidates) | digits | CellGiven; break;
        case '-': word &= ~digits; break;
        case '+': word |= digits; break;
        default: throw std::invalid_argument(std::string(edit));
      }
    }
}

// Whether two cells (column, row) share a column, row or box; a cell sees itself.
inline bool SeeEachOther(int c1, int r1, int c2, int r2) {
  return c1 == c2 || r1 == r2 || (BoxStart[c1] == BoxStart[c2] && BoxStart[r1] == BoxStart[r2]);
}

// Open cells keep only the digits no given among their peers holds, so no
// candidate conflicts with a given.
inline void ClearGivenDigitsFromPeers() {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (!(Grid[c][r] & CellGiven)) continue;
      const CellWord digit = Grid[c][r] & CellCandidates;
      for (int c2 = 1; c2 <= 9; ++c2)
        for (int r2 = 1; r2 <= 9; ++r2)
          if (SeeEachOther(c, r, c2, r2) && !(Grid[c2][r2] & CellGiven)) Grid[c2][r2] &= ~digit;
    }
}

// Cell by cell, by (column, row): a cell holds exactly the candidates of
// `digits` ("29"), a given digit or a placed (non-given) one.
inline void Put(int column, int row, std::string_view digits, bool given = false) {
  Grid[column][row] = DigitsOf(digits) | (given ? CellGiven : 0);
}
inline void Given(int column, int row, int digit) { Grid[column][row] = CellGiven | Pow2[digit]; }
inline void Placed(int column, int row, int digit) { Grid[column][row] = Pow2[digit]; }
// Every cell 1..9 x 1..9 holds exactly these candidates, no other bit.
inline void FillGrid(std::string_view digits) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Put(c, r, digits);
}
// Every cell still 0 gets all nine candidates.
inline void FillOpen() {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (!Grid[c][r]) Grid[c][r] = CellCandidates;
}

// A grid of nine candidates in every cell, then the edits in order.
inline void SetMarks(std::initializer_list<std::string_view> edits) {
  for (auto& column : Grid)
    for (auto& word : column) word = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = CellCandidates;
  for (std::string_view edit : edits) ApplyMark(edit);
}

// The same, with the edits of a case table.
inline void SetMarks(const std::vector<const char*>& edits) {
  SetMarks({});
  for (const char* edit : edits) ApplyMark(edit);
}

inline CellWord& CellAt(std::string_view name) {
  return Grid[ColumnOfLetter(name[0])][name[1] - '0'];
}

// Calls `visit` with the word of each cell of `names` ("B1 B6"), in turn.
template <class Visit>
void ForEachNamed(std::string_view names, Visit visit) {
  for (std::size_t i = 0; i + 1 < names.size(); i += 3) visit(names.substr(i, 2), CellAt(names.substr(i, 2)));
}

// The digit given in the named cells ("B1 B6"), then FillOpen.
inline void GivensThenOpen(int digit, std::string_view names) {
  ForEachNamed(names, [digit](std::string_view, CellWord& word) { word = CellGiven | Pow2[digit]; });
  FillOpen();
}

// The cells that carry `bit`, in cell order, named by `name` and joined by
// `separator`: "B1 B6" by default.
inline std::string CellsWith(CellWord bit, std::string (*name)(int, int) = CellName,
                             std::string_view separator = " ") {
  std::string names;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & bit) names += (names.empty() ? "" : std::string(separator)) + name(c, r);
  return names;
}

// A copy of the 100 cell words, to tell later whether the grid changed.
struct GridSnapshot {
  GridArray cells;

  static GridSnapshot Take() {
    GridSnapshot s;
    std::memcpy(s.cells, Grid, sizeof Grid);
    return s;
  }
  bool Unchanged() const { return std::memcmp(cells, Grid, sizeof Grid) == 0; }
};

// How many cells carry `bit`.
inline int CountCellsWith(CellWord bit) {
  int count = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) count += (Grid[c][r] & bit) != 0;
  return count;
}

// The candidates of the named cells, as "B3:35 B8:29".
inline std::string Marks(std::string_view names) {
  std::string text;
  ForEachNamed(names, [&text](std::string_view name, CellWord word) {
    text += (text.empty() ? "" : " ") + std::string(name) + ":";
    for (int d = 1; d <= 9; ++d)
      if (word & Pow2[d]) text += static_cast<char>('0' + d);
  });
  return text;
}

}  // namespace quill::testing
