/*
 * Counts and locates candidate digits per unit, and names and highlights units for the texts.
 * UnitDigitCounts is recomputed whole from a mask array, whereas DigitPlaces is built from Grid
 * and then kept in step by a Removed call after each elimination. All of it uses the unit numbers
 * 0 to 26 and the walking order of the Units tables.
 */
#include "engine/units.h"

#include <cstring>

#include "engine/names.h"

namespace quill {


void UnitDigitCounts::Of(const CellWord (&masks)[10][10]) {
  // This runs several times a pass, so the rows are counted four at a time
  // and each column in three thirds, which also make the boxes. Measured
  // with callgrind on 300 puzzles of 17clue.txt: about 2200 instructions a
  // call with one unit at a time, about 1000 this way.
  Words4 rows1a{}, rows2a{}, rows1b{}, rows2b{};
  CellWord row9_1 = 0, row9_2 = 0;
  for (int band = 0; band < 3; ++band) {
    CellWord box1[3] = {}, box2[3] = {};
    for (int c = 3 * band + 1; c <= 3 * band + 3; ++c) {
      const CellWord* m = masks[c];
      const Words4 a4 = LoadWords4(m + 1), b4 = LoadWords4(m + 5);
      // The "twice" masks take the overlap with the columns seen so far, so they must be updated
      // before the "once" masks; the other way round every digit would count as repeated.
      rows2a |= rows1a & a4;
      rows1a |= a4;
      rows2b |= rows1b & b4;
      rows1b |= b4;
      row9_2 |= row9_1 & m[9];
      row9_1 |= m[9];
      CellWord col1 = 0, col2 = 0;
#pragma GCC unroll 3
      for (int third = 0; third < 3; ++third) {
        const CellWord a = m[3 * third + 1], b = m[3 * third + 2], d = m[3 * third + 3];
        // Digits in at least one and in at least two of three cells: {3,5}, {5} and {7} give one =
        // {3,5,7} and two = {5}.
        const CellWord one = a | b | d, two = (a & b) | (a & d) | (b & d);
        col2 |= two | (col1 & one);
        col1 |= one;
        box2[third] |= two | (box1[third] & one);
        box1[third] |= one;
      }
      // Flag bits of the cell words travel through the sums as well and are masked off only when a
      // result is stored.
      once[ColumnUnit(c)] = col1 & CellCandidates;
      twice[ColumnUnit(c)] = col2 & CellCandidates;
    }
    for (int third = 0; third < 3; ++third) {
      // Same number as BoxUnit: column 4, row 7 has band 1 and third 2, giving 23.
      once[18 + 3 * band + third] = box1[third] & CellCandidates;
      twice[18 + 3 * band + third] = box2[third] & CellCandidates;
    }
  }
  for (int i = 0; i < 4; ++i) {
    once[RowUnit(1 + i)] = rows1a[i] & CellCandidates;
    twice[RowUnit(1 + i)] = rows2a[i] & CellCandidates;
    once[RowUnit(5 + i)] = rows1b[i] & CellCandidates;
    twice[RowUnit(5 + i)] = rows2b[i] & CellCandidates;
  }
  once[RowUnit(9)] = row9_1 & CellCandidates;
  twice[RowUnit(9)] = row9_2 & CellCandidates;
}

void DigitPlaces::OfGrid() {
  std::memset(at, 0, sizeof at);
  std::memset(empty, 0, sizeof empty);
  // The unit numbers and places of Units.units and Units.place, worked out
  // in the loop: this runs at every hidden subset scan.
  for (int c = 1; c <= 9; ++c) {
    std::uint16_t(&column)[10] = at[ColumnUnit(c)];
    const std::uint16_t in_row = static_cast<std::uint16_t>(1u << (c - 1));
    for (int r = 1; r <= 9; ++r) {
      const int box = BoxUnit(c, r);
      std::uint16_t(&row)[10] = at[RowUnit(r)];
      std::uint16_t(&in_box)[10] = at[box];
      const std::uint16_t in_column = static_cast<std::uint16_t>(1u << (r - 1));
      // Position in the box's column-by-column walk: column 5, row 9 gives 1 * 3 + 2 = 5, so bit
      // 5.
      const std::uint16_t box_bit = static_cast<std::uint16_t>(1u << ((c - 1) % 3 * 3 + (r - 1) % 3));
      CellWord m = CandidatesOf(Grid[c][r]);
      if (!m) empty[ColumnUnit(c)] = empty[RowUnit(r)] = empty[box] = true;
      // Clearing the lowest set bit each round visits the cell's digits in ascending order.
      for (; m; m &= m - 1) {
        const int d = DigitOf(m);
        column[d] |= in_column;
        row[d] |= in_row;
        in_box[d] |= box_bit;
      }
    }
  }
}

// Call this after the digits have left the grid word, because the empty test reads the cell as it
// is now. Digits the cell did not hold do no harm, their bits being clear already. An empty mark
// stays until the next OfGrid.
void DigitPlaces::Removed(CellRef cell, CellWord digits) {
  const auto& units = Units.units[cell.column][cell.row];
  const auto& place = Units.place[cell.column][cell.row];
  if (!CandidatesOf(At(cell))) empty[units[0]] = empty[units[1]] = empty[units[2]] = true;
  for (CellWord m = digits & CellCandidates; m; m &= m - 1) {
    const int d = DigitOf(m);
    for (int k = 0; k < 3; ++k) at[units[k]][d] &= static_cast<std::uint16_t>(~(1u << place[k]));
  }
}

std::string UnitName(int unit) {
  // The first cell of the walk is enough to name the unit; for a box it is the top-left corner.
  const CellRef first = Units.unit[unit][0];
  switch (KindOfUnit(unit)) {
    case UnitKind::kColumn: return "column " + ColumnLabel(first.column);
    case UnitKind::kRow: return "row " + RowLabel(first.row);
    case UnitKind::kBox: break;
  }
  return "the " + BoxName(first.column, first.row) + " box";
}

const char* UnitDetail(UnitKind kind) {
  switch (kind) {
    case UnitKind::kColumn: return "It's in a column.";
    case UnitKind::kRow: return "It's in a row.";
    case UnitKind::kBox: break;
  }
  return "It's in a box.";
}

void HighlightUnit(int unit, CellWord bit) {
  for (const CellRef cell : Units.unit[unit]) At(cell) |= bit;
}

}  // namespace quill
