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
  // The walk positions of a unit's cells holding the digit; 0 when an empty
  // cell or a fourth cell holding it ends the work on the unit.
  unsigned Room(int unit) const;
  // Those cells, also listed in FoundCol/FoundRow. Only a unit whose other
  // unit holds the digit outside the pattern gets this far.
  Pattern Listed(int unit, unsigned room) const;
  bool Holds(int unit, unsigned places) const { return places_.at[unit][digit_] & places; }
  bool Examine(CellRef target, Case kind, bool single_form, const Pattern& pattern, int unit_a, int unit_b);

  int mode_;
  std::int32_t& changed_;
  DigitPlaces& places_;
  int digit_ = 0;
  CellWord bit_ = 0;
};

unsigned IntersectionScan::Room(int unit) const {
  const unsigned m = places_.at[unit][digit_];
  return places_.empty[unit] || NineBitCounts.count[m] > 3 ? 0 : m;
}

Pattern IntersectionScan::Listed(int unit, unsigned room) const {
  Pattern pattern;
  for (; room; room &= room - 1) {
    const CellRef cell = Units.unit[unit][__builtin_ctz(room)];
    pattern.cells[pattern.count++] = cell;
    FoundCol[pattern.count] = cell.column;
    FoundRow[pattern.count] = cell.row;
  }
  return pattern;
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
    const unsigned room = Room(line);
    if (!room) continue;
    const CellRef s1 = Units.unit[line][__builtin_ctz(room)];
    const CellRef sn = Units.unit[line][31 - __builtin_clz(room)];
    const int cross = Units.units[s1.column][s1.row][1 - along];
    const bool cross_targets = !(room & (room - 1)) && Holds(cross, ~(1u << Units.place[s1.column][s1.row][1 - along]));
    const int box = BoxUnit(s1.column, s1.row);
    const int offset = columns ? (s1.column - 1) % 3 : (s1.row - 1) % 3;
    const bool box_targets = box == BoxUnit(sn.column, sn.row) &&
                             Holds(box, ~(columns ? BoxColumnPlaces(offset) : BoxRowPlaces(offset)));
    if (!cross_targets && !box_targets) continue;
    const Pattern p = Listed(line, room);
    if (cross_targets)
      for (const CellRef cell : Units.unit[cross])
        if (!(cell == s1) && Examine(cell, single_case, true, p, line, cross)) return true;
    if (box_targets)
      for (const CellRef cell : Units.unit[box])
        if (Units.units[cell.column][cell.row][along] != line && Examine(cell, box_case, false, p, line, box))
          return true;
  }
  return false;
}

bool IntersectionScan::Boxes() {
  for (int b = 18; b < kUnitCount; ++b) {
    const unsigned room = Room(b);
    if (!room) continue;
    const int first = __builtin_ctz(room);
    const bool one_column = !(room & ~BoxColumnPlaces(first / 3));
    const bool one_row = !(room & ~BoxRowPlaces(first % 3));
    if (!one_column && !one_row) continue;
    const CellRef s1 = Units.unit[b][first];
    const int lc = one_column ? s1.column : 0;
    const int lr = one_row ? s1.row : 0;
    const CellRef corner = Units.unit[b][0];
    const bool single_targets =
        lc && lr && (Holds(ColumnUnit(lc), ~(1u << (lr - 1))) || Holds(RowUnit(lr), ~(1u << (lc - 1))));
    const int line = lc ? ColumnUnit(lc) : RowUnit(lr);
    const bool line_targets = Holds(line, ~(7u << ((lc ? corner.row : corner.column) - 1)));
    if (!single_targets && !line_targets) continue;
    const Pattern p = Listed(b, room);
    if (single_targets) {
      for (int i = 1; i <= 9; ++i) {
        if (i != lr && Examine(MakeCell(lc, i), kBoxColumn, true, p, b, ColumnUnit(lc))) return true;
        if (i != lc && Examine(MakeCell(i, lr), kBoxRow, true, p, b, RowUnit(lr))) return true;
      }
    }
    if (line_targets)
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
