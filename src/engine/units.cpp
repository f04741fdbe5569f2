#include "engine/units.h"

#include "engine/names.h"

namespace quill {

void UnitDigitCounts::Of(const CellWord (&masks)[10][10]) {
  // Plain loops with the counts in registers: this runs several times a pass.
  const auto add = [](CellWord m, CellWord& one, CellWord& two) {
    two |= one & m;
    one |= m;
  };
  for (int i = 1; i <= 9; ++i) {
    CellWord col1 = 0, col2 = 0, row1 = 0, row2 = 0;
    for (int k = 1; k <= 9; ++k) {
      add(masks[i][k], col1, col2);
      add(masks[k][i], row1, row2);
    }
    once[ColumnUnit(i)] = col1 & CellCandidates;
    twice[ColumnUnit(i)] = col2 & CellCandidates;
    once[RowUnit(i)] = row1 & CellCandidates;
    twice[RowUnit(i)] = row2 & CellCandidates;
  }
  for (int bc = 1; bc <= 7; bc += 3) {
    for (int br = 1; br <= 7; br += 3) {
      CellWord box1 = 0, box2 = 0;
      for (int c = bc; c < bc + 3; ++c)
        for (int r = br; r < br + 3; ++r) add(masks[c][r], box1, box2);
      once[BoxUnit(bc, br)] = box1 & CellCandidates;
      twice[BoxUnit(bc, br)] = box2 & CellCandidates;
    }
  }
}

void DigitPlaces::OfGrid() {
  for (int u = 0; u < kUnitCount; ++u) {
    empty[u] = false;
    for (int d = 1; d <= 9; ++d) at[u][d] = 0;
  }
  for (const CellRef cell : Units.order) {
    const auto& units = Units.units[cell.column][cell.row];
    const auto& place = Units.place[cell.column][cell.row];
    CellWord m = CandidatesOf(At(cell));
    if (!m) empty[units[0]] = empty[units[1]] = empty[units[2]] = true;
    for (; m; m &= m - 1) {
      const int d = DigitOf(m);
      for (int k = 0; k < 3; ++k) at[units[k]][d] |= static_cast<std::uint16_t>(1u << place[k]);
    }
  }
}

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
