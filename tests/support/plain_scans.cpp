/*
 * Searches the global Grid for basic solving steps and applies them, flags them or puts one into
 * words. Apart from the two scans without a mode, each scan walks cells, units 0 to 26 or digit
 * sets and hands its targets to Act, whose result tells it to go on or return. In mode 0 the grid
 * changes under the walk, so later steps see earlier changes unless they work from a copy or list.
 * Changes set changed to -1 and nothing here resets it, so a caller must clear it first to learn
 * what one call did.
 */
#include "support/plain_scans.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/grid.h"
#include "engine/names.h"
#include "engine/options.h"
#include "engine/technique.h"

namespace quill::testing::plain {
namespace {

// Bits 1 to 9 are zero and the rest are one, so ANDing a cell word with this drops its digits and
// keeps its flags, highlights and other bits.
constexpr CellWord kKeepAllButCandidates = static_cast<CellWord>(0xFFFFFC01u);

// The k-th cell (0..8) of unit u (0..26) in walking order: columns 1..9 from
// the top, rows 1..9 from the left, then the boxes box column by box column,
// each box column by column from its left column, each column from the top.
void UnitCell(int u, int k, int& c, int& r) {
  if (u < 9) {
    c = u + 1;
    r = k + 1;
  } else if (u < 18) {
    c = k + 1;
    r = u - 8;
  } else {
    // Integer division by 3 picks the box column and the remainder the box row. For u = 22 and k =
    // 5, b is 4, so c = 3 + 1 + 1 = 5 and r = 3 + 1 + 2 = 6, the last cell but three of the middle
    // box.
    const int b = u - 18;
    c = b / 3 * 3 + 1 + k / 3;
    r = b % 3 * 3 + 1 + k % 3;
  }
}

// Looks only at the nine digit bits, so flags and highlights in the word never affect the count.
int Count(CellWord word) {
  int n = 0;
  for (int d = 1; d <= 9; ++d) n += (word & Pow2[d]) != 0;
  return n;
}
// One candidate is enough, given or not, so a cell whose marks have shrunk to a single digit
// counts as placed. An empty cell does not.
bool Placed(CellWord word) { return Count(word) == 1; }
// Returns the lowest digit of the mask, so the result is the only one just when the caller has
// checked that Count is 1; an empty mask gives 0.
int OnlyDigit(CellWord mask) {
  for (int d = 1; d <= 9; ++d)
    if (mask & Pow2[d]) return d;
  return 0;
}

// The first cell of a unit is enough to name it: it carries the column or row number, or is the
// top left cell of the box.
std::string UnitText(int u) {
  int c, r;
  UnitCell(u, 0, c, r);
  if (u < 9) return "column " + ColumnLabel(c);
  if (u < 18) return "row " + RowLabel(r);
  return "the " + BoxName(c, r) + " box";
}
const char* UnitKindLine(int u) {
  return u < 9 ? "It's in a column." : u < 18 ? "It's in a row." : "It's in a box.";
}

void MarkColumn(int c, CellWord bit) {
  for (int r = 1; r <= 9; ++r) Grid[c][r] |= bit;
}
void MarkRow(int r, CellWord bit) {
  for (int c = 1; c <= 9; ++c) Grid[c][r] |= bit;
}
// Any cell of the box will do as the arguments, because BoxStart takes its column and row back to
// the first ones of the box.
void MarkBox(int column, int row, CellWord bit) {
  for (int c = BoxStart[column]; c <= BoxStart[column] + 2; ++c)
    for (int r = BoxStart[row]; r <= BoxStart[row] + 2; ++r) Grid[c][r] |= bit;
}
void MarkUnit(int u, CellWord bit) {
  for (int k = 0; k < 9; ++k) {
    int c, r;
    UnitCell(u, k, c, r);
    Grid[c][r] |= bit;
  }
}

// The action of a mode on one target. `place` a digit leaves it alone in
// the cell, else `remove` goes. Returns true when the routine returns.
bool Act(int mode, int c, int r, int place, CellWord remove, std::int32_t& changed, const std::string& line,
         const std::string& detail, const std::function<void()>& explain) {
  CellWord& word = Grid[c][r];
  switch (mode) {
    case 0:
      // Here place also serves as a flag: a nonzero digit replaces the whole candidate set, even
      // if the cell did not list it, while 0 strikes the digits in remove. The other bits stay in
      // both cases.
      if (place)
        word = (word & kKeepAllButCandidates) | Pow2[place];
      else
        word &= ~remove;
      changed = -1;
      return false;
    case 1:
      word |= CellAlert;
      return false;
    case 3:
      // The text modes stop the scan at the first target reached, so the walking order of the
      // caller decides which find is reported. They leave the grid as it is.
      Msg = line;
      return true;
    case 4:
      Msg = line + CR + detail;
      return true;
    case 5:
      // Selecting the cell makes the test after the switch succeed, so this mode explains the
      // first target it meets.
      word |= CellSelected;
      break;
    default:
      break;
  }
  // In the remaining modes only a target that is already selected is explained; the scan passes
  // over the others and may end without a text. The callback writes Msg and the highlights, and
  // runs only when the scan is about to return.
  if (!(word & CellSelected)) return false;
  explain();
  return true;
}

}  // namespace

void EliminateSingles(std::int32_t& changed) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      // The count is read as the walk arrives, so a cell cut down to one digit further ahead is
      // used in this same call, while one behind the walk waits for another call.
      if (Count(Grid[c][r]) != 1) continue;
      const CellWord d = Grid[c][r] & CellCandidates;
      const auto lose = [&](int x, int y) {
        // The cell must skip itself or it would strike its own digit. Givens are kept even when
        // they clash, and a peer that held only this digit ends up empty.
        if ((x == c && y == r) || (Grid[x][y] & CellGiven) || !(Grid[x][y] & d)) return;
        Grid[x][y] &= ~d;
        changed = -1;
      };
      for (int y = 1; y <= 9; ++y) lose(c, y);
      for (int x = 1; x <= 9; ++x) lose(x, r);
      for (int x = BoxStart[c]; x <= BoxStart[c] + 2; ++x)
        for (int y = BoxStart[r]; y <= BoxStart[r] + 2; ++y) lose(x, y);
    }
}

// Pencil marks play no part here: what a cell could hold is worked out from the placed digits
// alone, in a copy made before anything changes. Placements in mode 0 therefore do not influence
// later finds of the same call.
void FindHiddenSingles(int mode, std::int32_t& changed) {
  constexpr CellWord kPlacedMark = 0x40000000;
  CellWord copy[10][10] = {};
  // An unplaced cell starts with all nine digits, even if its marks were empty. Its mark bit is
  // cleared first because the grid word may already carry that bit, which would make the cell look
  // placed.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      copy[c][r] = Placed(Grid[c][r]) ? Grid[c][r] | kPlacedMark : (Grid[c][r] & ~kPlacedMark) | CellCandidates;
  for (int u = 0; u < 27; ++u) {
    CellWord placed = 0;
    for (int k = 0; k < 9; ++k) {
      int c, r;
      UnitCell(u, k, c, r);
      if (copy[c][r] & kPlacedMark) placed |= copy[c][r] & CellCandidates;
    }
    // The digits are gathered over the whole unit before any are struck, and only from marked
    // cells, so a cell that shrinks to one digit here is still treated as open.
    for (int k = 0; k < 9; ++k) {
      int c, r;
      UnitCell(u, k, c, r);
      if (!(copy[c][r] & kPlacedMark)) copy[c][r] &= ~placed;
    }
  }
  for (int n = 1; n <= 9; ++n)
    for (int u = 0; u < 27; ++u) {
      int listed = 0, sc = 0, sr = 0;
      bool blocked = false;
      for (int k = 0; k < 9 && !blocked; ++k) {
        int c, r;
        UnitCell(u, k, c, r);
        if (!(copy[c][r] & Pow2[n])) continue;
        // A placed cell with the digit settles the unit, so there is nothing to find in it for
        // this digit.
        if (copy[c][r] & kPlacedMark) {
          blocked = true;
        } else {
          ++listed;
          sc = c;
          sr = r;
        }
      }
      if (blocked || listed != 1) continue;
      const auto explain = [&] {
        MsgTitle = "Hidden single";
        Msg += "Cell " + FormatCoordinates(sc, sr) + " is the only cell in " + UnitText(u) +
               " that can hold the number " + std::to_string(n) + ".";
        MarkUnit(u, CellHighlightB);
      };
      // The same cell can turn up again through its row, column or box. In mode 0 that merely
      // places the same digit again.
      if (Act(mode, sc, sr, n, 0, changed, "There's a hidden single.", UnitKindLine(u), explain)) return;
    }
}

// Unlike the scan above, this one trusts the candidates in the grid and applies each find at once,
// so later digits and units see the reduced cells. Only a given blocks a unit; another cell with a
// single digit is counted like an open one.
void FindHiddenSinglesInMarks(std::int32_t& changed) {
  for (int n = 1; n <= 9; ++n)
    for (int u = 0; u < 27; ++u) {
      int listed = 0, sc = 0, sr = 0;
      bool blocked = false;
      for (int k = 0; k < 9 && !blocked; ++k) {
        int c, r;
        UnitCell(u, k, c, r);
        if (!(Grid[c][r] & Pow2[n])) continue;
        if (Grid[c][r] & CellGiven) {
          blocked = true;
        } else {
          ++listed;
          sc = c;
          sr = r;
        }
      }
      // A cell already down to this digit is left out, so changed is set only by a real reduction.
      // With marks 2, 5 and 8 in the only cell of a row listing 5, the cell becomes 5 alone.
      if (blocked || listed != 1 || (Grid[sc][sr] & CellCandidates) == Pow2[n]) continue;
      Grid[sc][sr] &= Pow2[n] | kKeepAllButCandidates;
      changed = -1;
    }
}

namespace {

// One digit's walk of the intersections, with its mode, on the grid as it changes.
struct IntersectionWalk {
  int mode;
  std::int32_t& changed;
  int n = 0;
  int listed = 0;
  int lc[4] = {}, lr[4] = {};  // the listed cells, 1..3

  enum Case { kColumnRow, kColumnBox, kRowColumn, kRowBox, kBoxColumn, kBoxRow };

  // Examines (c, r) as a target; true when the routine returns.
  bool Examine(int c, int r, Case kind, bool single_form, const std::function<void()>& highlight_units) {
    // Givens are never targets, and a cell without the digit has nothing to lose.
    if ((Grid[c][r] & CellGiven) || !(Grid[c][r] & Pow2[n])) return false;
    static const char* const kNames[] = {"column/row", "column/box", "row/column", "row/box", "box/column", "box/row"};
    static const char* const kRequirement[] = {" must appear due to column requirements.",
                                               " must appear due to column requirements.",
                                               " must appear due to row requirements.",
                                               " must appear due to row requirements.",
                                               " must appear due to box requirements.",
                                               " must appear due to box requirements."};
    const std::string name = kNames[kind];
    const std::string d = std::to_string(n);
    const auto explain = [&] {
      MsgTitle = "Conflict with " + name + " intersection";
      Msg += "Cell " + FormatCoordinates(c, r) + " contains a " + d;
      if (single_form) {
        Msg += " which conflicts with cell " + FormatCoordinates(lc[1], lr[1]) + CR + " where the " + d +
               kRequirement[kind] + CR;
      } else {
        Msg += " which conflicts with cells ";
        for (int k = 1; k <= listed; ++k) Msg += FormatCoordinates(lc[k], lr[k]) + " ";
        Msg += std::string(1, CR) + "where the " + d + kRequirement[kind] + CR;
      }
      highlight_units();
      // The single form names one cell and so highlights one; the other form highlights the whole
      // list. The units are marked first, and these cells gain a second highlight on top.
      for (int k = 1; k <= (single_form ? 1 : listed); ++k) Grid[lc[k]][lr[k]] |= CellHighlightA;
    };
    return Act(mode, c, r, 0, Pow2[n], changed, "There's a conflict with a " + name + " intersection.",
               "It involves the number " + d, explain);
  }

  // Lists the cells of one line holding the digit; false when an empty cell
  // or a fourth cell ends the work on it.
  bool ListLine(bool column, int line) {
    listed = 0;
    bool ended = false;
    for (int k = 1; k <= 9; ++k) {
      const int c = column ? line : k, r = column ? k : line;
      const CellWord word = Grid[c][r];
      if (!(word & CellCandidates)) return false;
      if (ended || !(word & Pow2[n])) continue;
      // Three is the most one line can share with a box, so a fourth cell rules out both uses of
      // the list. The loop has no more to store, which keeps the arrays within their indices 1 to
      // 3.
      if (listed == 3) {
        ended = true;
        continue;
      }
      ++listed;
      lc[listed] = c;
      lr[listed] = r;
    }
    return !ended && listed > 0;
  }

  bool Columns() {
    for (int C = 1; C <= 9; ++C) {
      if (!ListLine(true, C)) continue;
      // Cells are listed from the top, so if the first and last rows lie in one band, any between
      // them do too. Rows 4 and 6 both start at 4 and qualify; rows 3 and 4 start at 1 and 4 and
      // do not.
      const int r1 = lr[1], r2 = lr[listed];
      // A lone cell is tried against its row first and then against its box as well. In mode 0 the
      // second pass finds only what the first left.
      if (listed == 1)
        for (int c = 1; c <= 9; ++c)
          if (c != C && Examine(c, r1, kColumnRow, true, [&] {
                MarkColumn(C, CellHighlightB);
                MarkRow(r1, CellHighlightB);
              }))
            return true;
      if (BoxStart[r1] == BoxStart[r2])
        for (int c = BoxStart[C]; c <= BoxStart[C] + 2; ++c)
          for (int r = BoxStart[r1]; r <= BoxStart[r1] + 2; ++r)
            if (c != C && Examine(c, r, kColumnBox, false, [&] {
                  MarkColumn(C, CellHighlightB);
                  MarkBox(lc[1], lr[1], CellHighlightB);
                }))
              return true;
    }
    return false;
  }

  bool Rows() {
    for (int R = 1; R <= 9; ++R) {
      if (!ListLine(false, R)) continue;
      // The cells run from the left here, so comparing the first and last columns settles whether
      // all listed cells share a box.
      const int c1 = lc[1], c2 = lc[listed];
      if (listed == 1)
        for (int r = 1; r <= 9; ++r)
          if (r != R && Examine(c1, r, kRowColumn, true, [&] {
                MarkRow(R, CellHighlightB);
                MarkColumn(c1, CellHighlightB);
              }))
            return true;
      if (BoxStart[c1] == BoxStart[c2])
        for (int c = BoxStart[c1]; c <= BoxStart[c1] + 2; ++c)
          for (int r = BoxStart[R]; r <= BoxStart[R] + 2; ++r)
            if (r != R && Examine(c, r, kRowBox, false, [&] {
                  MarkRow(R, CellHighlightB);
                  MarkBox(lc[1], lr[1], CellHighlightB);
                }))
              return true;
    }
    return false;
  }

  bool Boxes() {
    for (int b = 0; b < 9; ++b) {
      const int bc = b / 3 * 3 + 1, br = b % 3 * 3 + 1;
      int line_c = 0, line_r = 0;
      listed = 0;
      bool ended = false;
      for (int c = bc; c <= bc + 2 && !ended; ++c)
        for (int r = br; r <= br + 2 && !ended; ++r) {
          const CellWord word = Grid[c][r];
          if (!(word & CellCandidates)) {
            ended = true;
            break;
          }
          if (!(word & Pow2[n])) continue;
          // The first cell fixes both a column and a row, and the next one drops whichever it does
          // not share. Cells (1,1) and (1,2) leave line_c = 1 and line_r = 0; a third at (2,1)
          // then matches neither and ends the work on this box.
          if (listed == 0) {
            line_c = c;
            line_r = r;
          } else if (c == line_c) {
            line_r = 0;
          } else if (r == line_r) {
            line_c = 0;
          } else {
            ended = true;
            break;
          }
          ++listed;
          lc[listed] = c;
          lr[listed] = r;
        }
      if (ended || listed == 0) continue;
      const auto box_and_column = [&] {
        MarkBox(bc, br, CellHighlightB);
        MarkColumn(lc[1], CellHighlightB);
      };
      const auto box_and_row = [&] {
        MarkBox(bc, br, CellHighlightB);
        MarkRow(lr[1], CellHighlightB);
      };
      // With one cell both lines are still set. Column and row are walked in step, so the target
      // at place i in the column comes before the one at place i in the row, which decides the
      // first find.
      if (listed == 1)
        for (int i = 1; i <= 9; ++i) {
          if (i != line_r && Examine(line_c, i, kBoxColumn, true, box_and_column)) return true;
          if (i != line_c && Examine(i, line_r, kBoxRow, true, box_and_row)) return true;
        }
      // A lone cell also comes through here, but its column has been examined already. For two or
      // three cells exactly one of line_c and line_r is nonzero, and the cells of the box itself
      // are skipped because they hold the digit by right.
      if (line_c) {
        for (int i = 1; i <= 9; ++i)
          if (BoxStart[i] != br && Examine(line_c, i, kBoxColumn, false, box_and_column)) return true;
      } else {
        for (int i = 1; i <= 9; ++i)
          if (BoxStart[i] != bc && Examine(i, line_r, kBoxRow, false, box_and_row)) return true;
      }
    }
    return false;
  }
};

}  // namespace

// Each digit goes through columns, rows and boxes before the next one starts, and a true result
// from any of them ends the whole scan.
void FindIntersections(int mode, std::int32_t& changed) {
  IntersectionWalk walk{mode, changed};
  for (int n = 1; n <= 9; ++n) {
    walk.n = n;
    if (walk.Columns() || walk.Rows() || walk.Boxes()) return;
  }
}

// The cell's own marks are ignored, so the digit found need not be among them. In mode 0 a
// placement counts at once as a placed peer for the cells that follow.
void FindUnplacedNakedSingle(int mode, std::int32_t& changed) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (Placed(Grid[c][r])) continue;
      CellWord u = 0;
      const auto add = [&](int x, int y) {
        if (Placed(Grid[x][y])) u |= Grid[x][y] & CellCandidates;
      };
      for (int y = 1; y <= 9; ++y) add(c, y);
      for (int x = 1; x <= 9; ++x) add(x, r);
      for (int x = BoxStart[c]; x <= BoxStart[c] + 2; ++x)
        for (int y = BoxStart[r]; y <= BoxStart[r] + 2; ++y) add(x, y);
      // Nothing missing or several digits missing both end the work on the cell. If its peers hold
      // every digit but 5, the mask has one bit and OnlyDigit gives 5.
      const CellWord missing = ~u & CellCandidates;
      if (Count(missing) != 1) continue;
      const int d = OnlyDigit(missing);
      const auto explain = [&] {
        MsgTitle = "Unplaced naked single";
        Msg += "Cell " + FormatCoordinates(c, r) + " must contain a " + std::to_string(d) + " because it's the " +
               CR + "only unused number in its domain.";
        MarkColumn(c, CellHighlightB);
        MarkRow(r, CellHighlightB);
        MarkBox(c, r, CellHighlightB);
        Grid[c][r] |= CellHighlightA;
      };
      if (Act(mode, c, r, d, 0, changed, "There's an unplaced naked single.",
              "It's in the " + BoxName(c, r) + " box.", explain))
        return;
    }
}

}  // namespace quill::testing::plain

namespace quill::testing::plain {
namespace {

// Every combination of `size` digits, smallest digit outermost and the
// largest changing fastest, as a mask of their bits.
std::vector<CellWord> Combinations(int size, int from = 1) {
  // The empty combination is one mask of 0, not an empty list; otherwise the recursion would have
  // nothing to join its digits to.
  if (size == 0) return {0};
  std::vector<CellWord> all;
  // The upper bound leaves room for the larger digits: with size 3 the smallest digit stops at 7,
  // for 7, 8 and 9.
  for (int d = from; d <= 10 - size; ++d)
    for (const CellWord rest : Combinations(size - 1, d + 1)) all.push_back(Pow2[d] | rest);
  return all;
}

// "3", "3 and 5", "3,5 and 7".
std::string Digits(CellWord mask) {
  std::vector<int> digits;
  for (int d = 1; d <= 9; ++d)
    if (mask & Pow2[d]) digits.push_back(d);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i) text += i + 1 == digits.size() ? " and " : ",";
    text += std::to_string(digits[i]);
  }
  return text;
}

// The size indexes the table directly, so it must lie between 0 and 4.
const char* SizeName(int size) {
  static const char* const kNames[] = {"", "single", "pair", "triple", "quad"};
  return kNames[size];
}

}  // namespace

void FindHiddenSubsets(int mode, std::int32_t& changed, int size) {
  // Unless singles are allowed, a cell holding just one digit of the set spoils the unit. For the
  // set 2 and 7, cells with 2,5 and 7,9 form a pair only when they are allowed.
  const bool singles = size == 1 || IncludeSingles == -1;
  const std::string name = std::string("hidden ") + SizeName(size);
  for (const CellWord m : Combinations(size))
    for (int u = 0; u < 27; ++u) {
      int members = 0;
      CellWord all = 0;
      bool spoiled = false;
      for (int k = 0; k < 9 && !spoiled; ++k) {
        int c, r;
        UnitCell(u, k, c, r);
        const CellWord word = Grid[c][r];
        if (!(word & CellCandidates) || ((word & m) && !singles && Count(word & m) < 2)) spoiled = true;
        if (spoiled || !(word & m)) continue;
        ++members;
        FoundCol[members] = c;
        FoundRow[members] = r;
        all |= word;
      }
      // There must be exactly as many cells as digits, and together they must show every digit of
      // the set; then no other digit fits in those cells.
      if (spoiled || members != size || (all & m) != m) continue;
      for (int n = 1; n <= members; ++n) {
        const int c = FoundCol[n], r = FoundRow[n];
        // What goes is everything outside the set, so a member that holds nothing else is no
        // target.
        const CellWord others = Grid[c][r] & CellCandidates & ~m;
        if ((Grid[c][r] & CellGiven) || !others) continue;
        const auto explain = [&] {
          MsgTitle = std::string("Hidden ") + SizeName(size);
          if (size == 1) {
            Msg += "Cell " + FormatCoordinates(c, r) + " is the only cell in " + UnitText(u) +
                   " containing the number " + Digits(m) + CR + "All other numbers should be removed from this cell." + CR;
          } else {
            // Larger sizes start Msg afresh, while the single form adds to what is already there.
            Msg = "Cells  ";
            for (int j = 1; j <= members; ++j) {
              Msg += FormatCoordinates(FoundCol[j], FoundRow[j]) + " ";
              Grid[FoundCol[j]][FoundRow[j]] |= CellHighlightA;
            }
            Msg += " form a " + name + CR + " in " + UnitText(u) + " containing the numbers " + Digits(m) + CR + CR +
                   "All other numbers should be removed from these cells." + CR;
          }
          MarkUnit(u, CellHighlightB);
          Grid[c][r] |= CellHighlightA;
        };
        if (Act(mode, c, r, 0, others, changed, "There's a " + name + ".", UnitKindLine(u), explain)) return;
      }
    }
}

void FindNakedSubsets(int mode, std::int32_t& changed, int size) {
  constexpr CellWord kMark = 0x40000000;
  const int least = size == 1 || IncludeSingles != 0 ? 1 : 2;
  // The mark is written into the grid itself, set once from the counts on entry and left there on
  // return. A marked cell that the scan later cuts below the limit still counts as a member.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      Grid[c][r] &= ~kMark;
      if (Count(Grid[c][r]) >= least) Grid[c][r] |= kMark;
    }
  const std::string name = std::string("naked ") + SizeName(size);
  for (const CellWord m : Combinations(size))
    for (int u = 0; u < 27; ++u) {
      const char* unit = u < 9 ? "column" : u < 18 ? "row" : "3x3 box";
      const auto within = [&](int c, int r) { return !(Grid[c][r] & CellCandidates & ~m); };
      int members = 0;
      CellWord all = 0;
      for (int k = 0; k < 9; ++k) {
        int c, r;
        UnitCell(u, k, c, r);
        if (!(Grid[c][r] & kMark) || !within(c, r)) continue;
        ++members;
        FoundCol[members] = c;
        FoundRow[members] = r;
        all |= Grid[c][r] & CellCandidates;
      }
      // The members must use every digit of the set between them. More members than digits is let
      // through, as it means a contradiction inside the unit.
      if (all != m || members < size) continue;
      // The targets as the unit stands now, before any of them changes.
      std::vector<std::pair<int, int>> targets;
      for (int k = 0; k < 9; ++k) {
        int c, r;
        UnitCell(u, k, c, r);
        if ((Grid[c][r] & CellGiven) || !(Grid[c][r] & m)) continue;
        // In an over-full unit the members themselves can be targets, if they share a digit with
        // another cell confined to the set. Three open cells with 1,2 for the set 1,2 each clash
        // with the other two, so all three are listed.
        if (members > size) {
          CellWord clash = 0;
          for (int j = 0; j < 9; ++j) {
            int x, y;
            UnitCell(u, j, x, y);
            if (j != k && within(x, y)) clash |= Grid[x][y] & CellCandidates;
          }
          if (!(Grid[c][r] & clash)) continue;
        } else if (within(c, r)) {
          continue;
        }
        targets.emplace_back(c, r);
      }
      for (const auto& [c, r] : targets) {
        const auto explain = [&] {
          MsgTitle = "Conflict with " + name;
          const CellWord held = Grid[c][r] & CellCandidates;
          Msg = "Cell " + FormatCoordinates(c, r);
          // Only a one-digit set can meet this test. For the set 5, a cell with just 5 gets the
          // short wording, and one with 5,7 is said to contain a 5.
          if (Count(held & m) == 1 && held == m)
            Msg += " conflicts with ";
          else
            Msg += " contains a " + Digits(held & m) + " which conflicts with ";
          const auto other = [&](int n) { return FoundCol[n] != c || FoundRow[n] != r; };
          if (size == 1) {
            // If the target is the first member, there is a second one: a cell confined to the set
            // becomes a target only when members outnumber digits.
            const int n = other(1) ? 1 : 2;
            Msg += "cell " + FormatCoordinates(FoundCol[n], FoundRow[n]) + " in the same " + unit + "." + CR;
          } else {
            Msg += "cells  ";
            for (int n = 1; n <= members; ++n)
              if (other(n)) Msg += FormatCoordinates(FoundCol[n], FoundRow[n]) + " ";
            Msg += std::string(1, CR) + "a " + name + " in the same " + unit + " containing the numbers " + Digits(m);
          }
          for (int n = 1; n <= members; ++n)
            if (other(n)) Grid[FoundCol[n]][FoundRow[n]] |= CellHighlightA;
          MarkUnit(u, CellHighlightB);
        };
        if (Act(mode, c, r, 0, m, changed, "There's a conflict with a " + name + ".",
                std::string("It's in a ") + unit + ".", explain))
          return;
      }
    }
}

}  // namespace quill::testing::plain
