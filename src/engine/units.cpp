#include "engine/units.h"

#include "engine/names.h"

namespace quill {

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
