// The 27 units and the cell walks every technique scan shares, built once at
// compile time, and the unit names the explanations write.
//
// Unit numbers 0..26 follow the scan order of the techniques:
//   0..8    columns 1..9, each walked from row 1 to row 9
//   9..17   rows 1..9, each walked from column 1 to column 9
//   18..26  boxes, box column by box column (the boxes of columns 1-3 from
//           top to bottom, then columns 4-6, then 7-9), each box walked
//           column by column from its left column, each column from the top
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/grid.h"

namespace quill {

struct CellRef {
  std::uint8_t column;
  std::uint8_t row;
  friend constexpr bool operator==(CellRef, CellRef) = default;
};

constexpr CellRef MakeCell(int column, int row) {
  return {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
}

enum class UnitKind { kColumn, kRow, kBox };

inline constexpr int kUnitCount = 27;

constexpr int ColumnUnit(int column) { return column - 1; }
constexpr int RowUnit(int row) { return 8 + row; }
constexpr int BoxUnit(int column, int row) { return 18 + (column - 1) / 3 * 3 + (row - 1) / 3; }
constexpr UnitKind KindOfUnit(int unit) {
  return unit < 9 ? UnitKind::kColumn : unit < 18 ? UnitKind::kRow : UnitKind::kBox;
}

struct UnitTables {
  CellRef unit[kUnitCount][9];  // [unit 0..26][position 0..8] in walking order
  CellRef order[81];            // [0..80] the cells in cell order (columns outer, rows inner)
  CellRef peers[10][10][20];    // [column 1..9][row 1..9][0..19]: column, then row, then box peers
  std::uint8_t units[10][10][3];  // [column 1..9][row 1..9]: its column, row and box unit
  std::uint8_t place[10][10][3];  // [column 1..9][row 1..9]: its position 0..8 in the walk of each
};

constexpr UnitTables MakeUnitTables() {
  UnitTables t{};
  for (int i = 0; i < 9; ++i) {
    for (int k = 0; k < 9; ++k) {
      t.unit[ColumnUnit(i + 1)][k] = {static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(k + 1)};
      t.unit[RowUnit(i + 1)][k] = {static_cast<std::uint8_t>(k + 1), static_cast<std::uint8_t>(i + 1)};
      const int c0 = i / 3 * 3 + 1, r0 = i % 3 * 3 + 1;  // box i in box order
      t.unit[18 + i][k] = {static_cast<std::uint8_t>(c0 + k / 3), static_cast<std::uint8_t>(r0 + k % 3)};
    }
  }
  int n = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      t.order[n++] = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r)};
      t.units[c][r][0] = static_cast<std::uint8_t>(ColumnUnit(c));
      t.units[c][r][1] = static_cast<std::uint8_t>(RowUnit(r));
      t.units[c][r][2] = static_cast<std::uint8_t>(BoxUnit(c, r));
      t.place[c][r][0] = static_cast<std::uint8_t>(r - 1);
      t.place[c][r][1] = static_cast<std::uint8_t>(c - 1);
      t.place[c][r][2] = static_cast<std::uint8_t>((c - 1) % 3 * 3 + (r - 1) % 3);
      int p = 0;
      for (int k = 1; k <= 9; ++k)
        if (k != r) t.peers[c][r][p++] = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(k)};
      for (int k = 1; k <= 9; ++k)
        if (k != c) t.peers[c][r][p++] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(r)};
      const int bc = (c - 1) / 3 * 3 + 1, br = (r - 1) / 3 * 3 + 1;
      for (int x = bc; x < bc + 3; ++x)
        for (int y = br; y < br + 3; ++y)
          if (x != c && y != r) t.peers[c][r][p++] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    }
  return t;
}

inline constexpr UnitTables Units = MakeUnitTables();

inline CellWord& At(CellRef cell) { return Grid[cell.column][cell.row]; }

// The candidates of a cell word, and the one digit of a single-candidate mask.
inline CellWord CandidatesOf(CellWord word) { return word & CellCandidates; }
inline int DigitOf(CellWord single) { return __builtin_ctz(static_cast<unsigned>(single)); }
inline bool IsPlaced(CellWord word) {
  const CellWord c = word & CellCandidates;
  return c && !(c & (c - 1));
}

// Four cell words side by side, such as rows 1-4 or 5-8 of one column (SSE2
// on x86-64; GCC and clang lower it to plain code elsewhere).
typedef CellWord Words4 __attribute__((vector_size(16)));

inline Words4 LoadWords4(const CellWord* words) {
  Words4 v;
  std::memcpy(&v, words, sizeof v);
  return v;
}
inline constexpr Words4 kCandidates4 = {CellCandidates, CellCandidates, CellCandidates, CellCandidates};
inline constexpr Words4 kNone4 = {0, 0, 0, 0};

// The lanes holding exactly one candidate keep it; the others become 0.
inline Words4 SingleValues(Words4 words) {
  const Words4 m = words & kCandidates4;
  return m & ((m & (m - 1)) == kNone4);
}

// How often the digits occur in each unit [0..26]: `once` the digits held by
// at least one cell, `twice` those held by two or more. `Of` works on any
// 10 x 10 array of masks indexed like Grid.
struct UnitDigitCounts {
  CellWord once[kUnitCount];
  CellWord twice[kUnitCount];

  void Of(const CellWord (&masks)[10][10]);
  CellWord Exactly1(int unit) const { return once[unit] & ~twice[unit]; }
};

// Where each digit can go in each unit: bit k of at[unit][digit] is set when
// the k-th cell of the unit's walk holds the digit (unit 0..26, digit 1..9);
// `empty` marks the units with a cell without candidates. Kept up to date by
// Removed() as a scan takes candidates away.
struct DigitPlaces {
  std::uint16_t at[kUnitCount][10];
  bool empty[kUnitCount];

  void OfGrid();
  void Removed(CellRef cell, CellWord digits);
};

// "column A", "row 1" or "the upper-left box", as the explanations name a unit.
std::string UnitName(int unit);
// "It's in a column.", "It's in a row." or "It's in a box.", the hint detail line.
const char* UnitDetail(UnitKind kind);
// Sets a highlight bit on the nine cells of a unit.
void HighlightUnit(int unit, CellWord bit);

}  // namespace quill
