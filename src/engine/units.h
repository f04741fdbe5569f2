// The 27 units in the order the subset scans examine them, and the walk over
// combinations of distinct numbers 1..9 that the subset and fish scans share.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"

namespace quill {

enum class UnitKind : std::uint8_t { kColumn, kRow, kBox };

// One unit and its nine cells in walking order.
struct Unit {
  UnitKind kind;
  int column[9];
  int row[9];
};

namespace units_detail {
constexpr std::array<Unit, 27> MakeUnits() {
  std::array<Unit, 27> units{};
  for (int i = 0; i < 9; ++i) {
    units[i].kind = UnitKind::kColumn;
    units[9 + i].kind = UnitKind::kRow;
    units[18 + i].kind = UnitKind::kBox;
    for (int k = 0; k < 9; ++k) {
      units[i].column[k] = i + 1;  // top to bottom
      units[i].row[k] = k + 1;
      units[9 + i].column[k] = k + 1;  // left to right
      units[9 + i].row[k] = i + 1;
      // Box column by box column, each box from the top; inside, column by column.
      units[18 + i].column[k] = i / 3 * 3 + k / 3 + 1;
      units[18 + i].row[k] = i % 3 * 3 + k % 3 + 1;
    }
  }
  return units;
}
}  // namespace units_detail

// Units[0..26]: 0..8 columns 1..9, 9..17 rows 1..9, 18..26 the boxes
// (18..20 those of columns 1-3 from the top, 21..23 columns 4-6, 24..26 columns 7-9).
inline constexpr std::array<Unit, 27> Units = units_detail::MakeUnits();

inline CellWord& UnitCell(const Unit& unit, int k) { return Grid[unit.column[k]][unit.row[k]]; }

// Sets a highlight bit on the nine cells of a unit.
inline void HighlightUnit(const Unit& unit, CellWord bit) {
  for (int k = 0; k < 9; ++k) UnitCell(unit, k) |= bit;
}

// Every set of `size` (1..4) distinct numbers from 1..9 in lexicographic order,
// the smallest outermost and the largest changing fastest: (1,2), (1,3), ...,
// (8,9) for size 2. Calls visit(members, mask) with the members ascending in
// members[0..size-1] and mask the Or of their Pow2 bits; stops as soon as
// visit returns true, and then returns true itself.
template <class Visit>
bool ForEachCombination(int size, Visit&& visit) {
  int members[4];
  for (int i = 0; i < size; ++i) members[i] = i + 1;
  for (;;) {
    std::int32_t mask = 0;
    for (int i = 0; i < size; ++i) mask |= Pow2[members[i]];
    if (visit(static_cast<const int*>(members), mask)) return true;
    int i = size - 1;
    while (i >= 0 && members[i] == 9 - (size - 1 - i)) --i;
    if (i < 0) return false;
    ++members[i];
    for (int j = i + 1; j < size; ++j) members[j] = members[j - 1] + 1;
  }
}

}  // namespace quill
