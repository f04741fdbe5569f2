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

// The walk of one digit over the grid, acting on each target as it is met.
class IntersectionScan {
 public:
  IntersectionScan(int mode, std::int32_t& changed, int digit)
      : mode_(mode), changed_(changed), digit_(digit), bit_(Pow2[digit]) {}

  // Each returns true when the routine must return.
  bool Columns();
  bool Rows();
  bool Boxes();

 private:
  // Walks a column or row; false when an empty cell or a fourth cell holding
  // the digit ends the work on it.
  bool ListLine(int unit, Pattern& pattern) const;
  bool Examine(int column, int row, Case kind, bool single_form, const Pattern& pattern, int unit_a, int unit_b);

  int mode_;
  std::int32_t& changed_;
  int digit_;
  CellWord bit_;
};

bool IntersectionScan::ListLine(int unit, Pattern& pattern) const {
  for (const CellRef cell : Units.unit[unit]) {
    const CellWord word = At(cell);
    if (!CandidatesOf(word)) return false;
    if (!(word & bit_)) continue;
    if (pattern.count == 3) return false;
    pattern.cells[pattern.count++] = cell;
  }
  return pattern.count > 0;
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
  return ActOnTarget(mode_, {column, row, bit_, 0}, changed_, describe);
}

// Column/row and column/box: the digit's room in a column is one cell, or
// cells of one box.
bool IntersectionScan::Columns() {
  for (int c = 1; c <= 9; ++c) {
    Pattern p;
    if (!ListLine(ColumnUnit(c), p)) continue;
    for (int k = 0; k < p.count; ++k) {
      FoundCol[k + 1] = p.cells[k].column;
      FoundRow[k + 1] = p.cells[k].row;
    }
    const int r1 = p.cells[0].row, r2 = p.cells[p.count - 1].row;
    if (p.count == 1)
      for (int x = 1; x <= 9; ++x)
        if (x != c && Examine(x, r1, kColumnRow, true, p, ColumnUnit(c), RowUnit(r1))) return true;
    if (BoxStart[r1] != BoxStart[r2]) continue;
    for (int x = BoxStart[c]; x < BoxStart[c] + 3; ++x) {
      if (x == c) continue;
      for (int y = BoxStart[r1]; y < BoxStart[r1] + 3; ++y)
        if (Examine(x, y, kColumnBox, false, p, ColumnUnit(c), BoxUnit(c, r1))) return true;
    }
  }
  return false;
}

// Row/column and row/box: the mirror of the column pass.
bool IntersectionScan::Rows() {
  for (int r = 1; r <= 9; ++r) {
    Pattern p;
    if (!ListLine(RowUnit(r), p)) continue;
    for (int k = 0; k < p.count; ++k) {
      FoundCol[k + 1] = p.cells[k].column;
      FoundRow[k + 1] = p.cells[k].row;
    }
    const int c1 = p.cells[0].column, c2 = p.cells[p.count - 1].column;
    if (p.count == 1)
      for (int y = 1; y <= 9; ++y)
        if (y != r && Examine(c1, y, kRowColumn, true, p, RowUnit(r), ColumnUnit(c1))) return true;
    if (BoxStart[c1] != BoxStart[c2]) continue;
    for (int x = BoxStart[c1]; x < BoxStart[c1] + 3; ++x)
      for (int y = BoxStart[r]; y < BoxStart[r] + 3; ++y)
        if (y != r && Examine(x, y, kRowBox, false, p, RowUnit(r), BoxUnit(c1, r))) return true;
  }
  return false;
}

// Box/column and box/row: the digit's room in a box is one cell, or cells of
// one column or one row of it.
bool IntersectionScan::Boxes() {
  for (int b = 18; b < kUnitCount; ++b) {
    Pattern p;
    int lc = 0, lr = 0;
    bool in_line = true;
    for (const CellRef cell : Units.unit[b]) {
      const CellWord word = At(cell);
      if (!CandidatesOf(word)) {
        in_line = false;
        break;
      }
      if (!(word & bit_)) continue;
      if (p.count == 0) {
        lc = cell.column;
        lr = cell.row;
      } else if (cell.column == lc) {
        lr = 0;
      } else if (cell.row == lr) {
        lc = 0;
      } else {
        in_line = false;
        break;
      }
      FoundCol[p.count + 1] = cell.column;
      FoundRow[p.count + 1] = cell.row;
      p.cells[p.count++] = cell;
    }
    if (!in_line || p.count == 0) continue;
    const CellRef s1 = p.cells[0];
    if (p.count == 1) {
      for (int i = 1; i <= 9; ++i) {
        if (i != lr && Examine(lc, i, kBoxColumn, true, p, b, ColumnUnit(s1.column))) return true;
        if (i != lc && Examine(i, lr, kBoxRow, true, p, b, RowUnit(s1.row))) return true;
      }
    }
    const CellRef first = Units.unit[b][0];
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
  for (int n = 1; n <= 9; ++n) {
    IntersectionScan scan(mode, changed, n);
    if (scan.Columns() || scan.Rows() || scan.Boxes()) return;
  }
}

}  // namespace quill
