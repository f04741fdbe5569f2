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
    return Columns() || Rows() || Boxes();
  }

 private:
  bool Columns();
  bool Rows();
  bool Boxes();
  // The cells of a unit holding the digit, also listed in FoundCol/FoundRow;
  // false when an empty cell or a fourth cell holding it ends the work on it.
  bool List(int unit, Pattern& pattern) const;
  bool Holds(int unit, unsigned places) const { return places_.at[unit][digit_] & places; }
  bool Examine(int column, int row, Case kind, bool single_form, const Pattern& pattern, int unit_a, int unit_b);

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

bool IntersectionScan::Examine(int column, int row, Case kind, bool single_form, const Pattern& pattern,
                               int unit_a, int unit_b) {
  const CellWord word = Grid[column][row];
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
  const CellRef cell{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
  if (!(At(cell) & bit_)) places_.Removed(cell, bit_);
  return false;
}

// Column/row and column/box: the digit's room in a column is one cell, or
// cells of one box.
bool IntersectionScan::Columns() {
  for (int c = 1; c <= 9; ++c) {
    Pattern p;
    if (!List(ColumnUnit(c), p)) continue;
    const int r1 = p.cells[0].row, r2 = p.cells[p.count - 1].row;
    if (p.count == 1 && Holds(RowUnit(r1), ~(1u << (c - 1))))
      for (int x = 1; x <= 9; ++x)
        if (x != c && Examine(x, r1, kColumnRow, true, p, ColumnUnit(c), RowUnit(r1))) return true;
    const int box = BoxUnit(c, r1);
    if (BoxStart[r1] != BoxStart[r2] || !Holds(box, ~BoxColumnPlaces((c - 1) % 3))) continue;
    for (int x = BoxStart[c]; x < BoxStart[c] + 3; ++x) {
      if (x == c) continue;
      for (int y = BoxStart[r1]; y < BoxStart[r1] + 3; ++y)
        if (Examine(x, y, kColumnBox, false, p, ColumnUnit(c), box)) return true;
    }
  }
  return false;
}

// Row/column and row/box: the mirror of the column pass.
bool IntersectionScan::Rows() {
  for (int r = 1; r <= 9; ++r) {
    Pattern p;
    if (!List(RowUnit(r), p)) continue;
    const int c1 = p.cells[0].column, c2 = p.cells[p.count - 1].column;
    if (p.count == 1 && Holds(ColumnUnit(c1), ~(1u << (r - 1))))
      for (int y = 1; y <= 9; ++y)
        if (y != r && Examine(c1, y, kRowColumn, true, p, RowUnit(r), ColumnUnit(c1))) return true;
    const int box = BoxUnit(c1, r);
    if (BoxStart[c1] != BoxStart[c2] || !Holds(box, ~BoxRowPlaces((r - 1) % 3))) continue;
    for (int x = BoxStart[c1]; x < BoxStart[c1] + 3; ++x)
      for (int y = BoxStart[r]; y < BoxStart[r] + 3; ++y)
        if (y != r && Examine(x, y, kRowBox, false, p, RowUnit(r), box)) return true;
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
        if (i != lr && Examine(lc, i, kBoxColumn, true, p, b, ColumnUnit(s1.column))) return true;
        if (i != lc && Examine(i, lr, kBoxRow, true, p, b, RowUnit(s1.row))) return true;
      }
    }
    if (lc ? !Holds(ColumnUnit(lc), ~(7u << (first.row - 1))) : !Holds(RowUnit(lr), ~(7u << (first.column - 1))))
      continue;
    for (int i = 1; i <= 9; ++i) {
      if (lc) {
        if (BoxStart[i] != first.row && Examine(lc, i, kBoxColumn, false, p, b, ColumnUnit(s1.column))) return true;
      } else if (BoxStart[i] != first.column && Examine(i, lr, kBoxRow, false, p, b, RowUnit(s1.row))) {
        return true;
      }
    }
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
