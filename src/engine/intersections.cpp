#include "engine/intersections.h"

#include "engine/names.h"
#include "engine/technique.h"
#include "engine/units.h"

namespace quill {
namespace {

// The six cases, by the unit that forces the digit and the unit that loses it.
enum Case { kColumnRow, kColumnBox, kRowColumn, kRowBox, kBoxColumn, kBoxRow };

struct CaseText {
  const char* hint;
  const char* title;
  const char* requirement;
};

// The texts of the cases, [0..5] by Case.
constexpr CaseText kCaseTexts[] = {
    {"There's a conflict with a column/row intersection.", "Conflict with column/row intersection",
     " must appear due to column requirements."},
    {"There's a conflict with a column/box intersection.", "Conflict with column/box intersection",
     " must appear due to column requirements."},
    {"There's a conflict with a row/column intersection.", "Conflict with row/column intersection",
     " must appear due to row requirements."},
    {"There's a conflict with a row/box intersection.", "Conflict with row/box intersection",
     " must appear due to row requirements."},
    {"There's a conflict with a box/column intersection.", "Conflict with box/column intersection",
     " must appear due to box requirements."},
    {"There's a conflict with a box/row intersection.", "Conflict with box/row intersection",
     " must appear due to box requirements."},
};

// One unit's cells holding the digit: the pattern of a find.
struct Pattern {
  CellRef cells[3];
  int count = 0;
};

// The 9-bit walk positions of the cells of column (or row) k 0..2 of a box.
constexpr unsigned BoxColumnPlaces(int k) { return 7u << (3 * k); }
constexpr unsigned BoxRowPlaces(int k) { return 0x49u << k; }

// The walk of one digit over the grid, acting on each target as it is met.
// Where the digit can go is read from DigitPlaces, so a unit whose other
// cells cannot lose the digit is passed over without walking it.
class IntersectionScan {
 public:
  IntersectionScan(int mode, std::int32_t& changed, DigitPlaces& places)
      : mode_(mode), changed_(changed), places_(places) {}

  // Scans one digit: the column pass, the row pass, then the box pass.
  // Returns true when the routine must return.
  bool Scan(int digit) {
    digit_ = digit;
    bit_ = Pow2[digit];
    return Lines(UnitKind::kColumn) || Lines(UnitKind::kRow) || Boxes();
  }

 private:
  bool Lines(UnitKind kind);
  bool Boxes();
  // The cells of a unit holding the digit, also listed in FoundCol/FoundRow;
  // false when an empty cell or a fourth cell holding it ends the work on it.
  bool List(int unit, Pattern& pattern) const;
  bool Holds(int unit, unsigned places) const { return places_.at[unit][digit_] & places; }
  bool Examine(CellRef target, Case kind, bool single_form, const Pattern& pattern, int unit_a, int unit_b);

  int mode_;
  std::int32_t& changed_;
  DigitPlaces& places_;
  int digit_ = 0;
  CellWord bit_ = 0;
};

bool IntersectionScan::List(int unit, Pattern& pattern) const {
  unsigned m = places_.at[unit][digit_];
  if (places_.empty[unit] || !m || NineBitCounts.count[m] > 3) return false;
  for (; m; m &= m - 1) {
    const CellRef cell = Units.unit[unit][__builtin_ctz(m)];
    pattern.cells[pattern.count++] = cell;
    FoundCol[pattern.count] = cell.column;
    FoundRow[pattern.count] = cell.row;
  }
  return true;
}

bool IntersectionScan::Examine(CellRef target, Case kind, bool single_form, const Pattern& pattern, int unit_a,
                               int unit_b) {
  const int column = target.column, row = target.row;
  const CellWord word = At(target);
  if ((word & CellGiven) || !(word & bit_)) return false;
  const CaseText& text = kCaseTexts[kind];
  const auto describe = [&](Text t) {
    if (WriteHint(t, text.hint, "It involves the number " + Digit(digit_))) return;
    MsgTitle = text.title;
    Msg += "Cell " + FormatCoordinates(column, row) + " contains a " + Digit(digit_);
    if (single_form) {
      const CellRef s = pattern.cells[0];
      Msg += " which conflicts with cell " + FormatCoordinates(s.column, s.row) + CR + " where the ";
    } else {
      Msg += " which conflicts with cells ";
      for (int k = 0; k < pattern.count; ++k)
        Msg += FormatCoordinates(pattern.cells[k].column, pattern.cells[k].row) + " ";
      Msg += std::string(1, CR) + "where the ";
    }
    Msg += Digit(digit_) + text.requirement + CR;
    HighlightUnit(unit_a, CellHighlightB);
    HighlightUnit(unit_b, CellHighlightB);
    for (int k = 0; k < (single_form ? 1 : pattern.count); ++k) At(pattern.cells[k]) |= CellHighlightA;
  };
  if (ActOnTarget(mode_, {column, row, bit_, 0}, changed_, describe)) return true;
  if (!(At(target) & bit_)) places_.Removed(target, bit_);
  return false;
}

// Column/row and column/box (or, for rows, row/column and row/box): the
// digit's room in a line is one cell, whose crossing line loses it, or cells
// of one box, whose other cells lose it.
bool IntersectionScan::Lines(UnitKind kind) {
  const bool columns = kind == UnitKind::kColumn;
  const Case single_case = columns ? kColumnRow : kRowColumn;
  const Case box_case = columns ? kColumnBox : kRowBox;
  const int along = columns ? 0 : 1;  // index into Units.units/place of the line's own kind
  for (int i = 1; i <= 9; ++i) {
    const int line = columns ? ColumnUnit(i) : RowUnit(i);
    Pattern p;
    if (!List(line, p)) continue;
    const CellRef s1 = p.cells[0], sn = p.cells[p.count - 1];
    if (p.count == 1) {
      const int cross = Units.units[s1.column][s1.row][1 - along];
      if (Holds(cross, ~(1u << Units.place[s1.column][s1.row][1 - along])))
        for (const CellRef cell : Units.unit[cross])
          if (!(cell == s1) && Examine(cell, single_case, true, p, line, cross)) return true;
    }
    const int box = BoxUnit(s1.column, s1.row);
    if (box != BoxUnit(sn.column, sn.row)) continue;
    const int offset = columns ? (s1.column - 1) % 3 : (s1.row - 1) % 3;
    if (!Holds(box, ~(columns ? BoxColumnPlaces(offset) : BoxRowPlaces(offset)))) continue;
    for (const CellRef cell : Units.unit[box])
      if (Units.units[cell.column][cell.row][along] != line && Examine(cell, box_case, false, p, line, box))
        return true;
  }
  return false;
}

// Box/column and box/row: the digit's room in a box is one cell, or cells of
// one column or one row of it.
bool IntersectionScan::Boxes() {
  for (int b = 18; b < kUnitCount; ++b) {
    Pattern p;
    if (!List(b, p)) continue;
    unsigned columns = 0, rows = 0;
    for (int k = 0; k < p.count; ++k) {
      columns |= 1u << p.cells[k].column;
      rows |= 1u << p.cells[k].row;
    }
    const bool one_column = !(columns & (columns - 1)), one_row = !(rows & (rows - 1));
    if (!one_column && !one_row) continue;
    const CellRef s1 = p.cells[0];
    const int lc = one_column ? s1.column : 0;
    const int lr = one_row ? s1.row : 0;
    const CellRef first = Units.unit[b][0];
    if (p.count == 1 && (Holds(ColumnUnit(lc), ~(1u << (lr - 1))) || Holds(RowUnit(lr), ~(1u << (lc - 1))))) {
      for (int i = 1; i <= 9; ++i) {
        if (i != lr && Examine(MakeCell(lc, i), kBoxColumn, true, p, b, ColumnUnit(lc))) return true;
        if (i != lc && Examine(MakeCell(i, lr), kBoxRow, true, p, b, RowUnit(lr))) return true;
      }
    }
    const int line = lc ? ColumnUnit(lc) : RowUnit(lr);
    if (!Holds(line, ~(7u << ((lc ? first.row : first.column) - 1)))) continue;
    for (const CellRef cell : Units.unit[line])
      if (Units.units[cell.column][cell.row][2] != b &&
          Examine(cell, lc ? kBoxColumn : kBoxRow, false, p, b, line))
        return true;
  }
  return false;
}

}  // namespace

// Intersections: for each digit, a column, row or box whose cells holding it
// all lie in one cell, one box, or one line of a box; removes the digit from
// the non-given cells of the other unit outside that place.
void FindIntersections(int mode, std::int32_t& changed) {
  DigitPlaces places;
  places.OfGrid();
  IntersectionScan scan(mode, changed, places);
  for (int n = 1; n <= 9; ++n)
    if (scan.Scan(n)) return;
}

}  // namespace quill
