#include "engine/subsets.h"

#include "engine/combinations.h"
#include "engine/names.h"
#include "engine/options.h"
#include "engine/quiet_boards.h"
#include "engine/technique.h"
#include "engine/units.h"

namespace quill {
namespace {

// Marks the cells that may take part in a naked subset.
constexpr CellWord kNakedMark = 0x40000000;

// The word of each subset size 1..4 in the texts.
const char* SizeWord(int size) {
  switch (size) {
    case 1: return "single";
    case 2: return "pair";
    case 3: return "triple";
    default: return "quad";
  }
}

// A naked subset's unit: "column", "row" or "3x3 box".
const char* NakedUnitWord(int unit) {
  switch (KindOfUnit(unit)) {
    case UnitKind::kColumn: return "column";
    case UnitKind::kRow: return "row";
    default: return "3x3 box";
  }
}

// The units one combination is examined in, lowest first. A find in mode 0
// changes which units qualify, the one being examined among them (an
// over-full unit's members lose their digits): Renew takes the units worked
// out again on the changed grid, and every one of them after the unit just
// examined is still to come.
class UnitQueue {
 public:
  explicit UnitQueue(std::uint32_t units) : left_(units) {}
  bool Next(int& unit) {
    if (!left_) return false;
    unit = __builtin_ctz(left_);
    done_ = (2u << unit) - 1;
    left_ &= ~done_;
    return true;
  }
  void Renew(std::uint32_t units) { left_ = units & ~done_; }

 private:
  std::uint32_t left_;
  std::uint32_t done_ = 0;  // the units up to the one last handed out
};

// The combination scan: every combination of the size in lexicographic order
// and, for each, the 27 units in order. test(digits, mask, unit) examines one
// unit for the combination's digits (ascending) and their bits in mask, and
// acts on its targets; it returns true when the routine must return.
// Only the units that `filter` keeps are examined: filter.units[d] holds bit
// u for each unit u in which the digit d may take part in one find, and a
// unit can give one only when every digit of the combination may. After a
// test that changed the grid (filter.stale), the filter is worked out again
// for the units still to come.
struct UnitFilter {
  std::uint32_t units[10];  // [digit 1..9]: bit u 0..26
  bool stale = false;

  std::uint32_t Units(CellWord mask) const {
    std::uint32_t all = (1u << kUnitCount) - 1;
    for (CellWord m = mask; m; m &= m - 1) all &= units[DigitOf(m)];
    return all;
  }
  // The units that digits[0..last] keep over those that digits[0..last - 1] keep.
  std::uint32_t Joining(const int* digits, int last) const { return units[digits[last]]; }
  void Clear() {
    for (auto& u : units) u = 0;
  }
  void LeaveOut(std::uint32_t skip) {
    for (auto& u : units) u &= ~skip;
  }
};

// The units a mode-0 scan may pass over: those alike on the scan's last quiet
// board and at the start of this call, and since then. Cell marks taken at
// the start hold for such units.
class QuietUnits {
 public:
  QuietUnits(int mode, QuietBoard& quiet) : apply_(mode == kApply), quiet_(quiet) {
    if (!apply_) return;
    start_.TakeGrid();
    same_ = quiet_.SameUnits(start_, IncludeSingles);
  }
  // Called when the scan changed the grid.
  void Acted() { acted_ = true; }
  std::uint32_t Same() {
    if (acted_ && same_) {
      Board now;
      now.TakeGrid();
      same_ &= UnitsAlike(now, start_);
    }
    return same_;
  }
  ~QuietUnits() {
    if (apply_ && !acted_) quiet_.Remember(start_, IncludeSingles);
  }

 private:
  bool apply_;
  bool acted_ = false;
  std::uint32_t same_ = 0;
  Board start_;
  QuietBoard& quiet_;
};

template <class Refresh, class TestUnit>
void CombinationScan(int size, UnitFilter& filter, Refresh&& refresh, TestUnit&& test) {
  refresh();
  PrefixAnd<std::uint32_t> kept((1u << kUnitCount) - 1);
  const auto joining = [&](const int* digits, int last) { return filter.Joining(digits, last); };
  const auto units_of = [&](const int* digits, int count) { return kept.Of(digits, count, joining); };
  // No unit left for the first digits: none with any more digits.
  const auto keep = [&](const int* digits, int count) { return units_of(digits, count) != 0; };
  ForEachCombination(size, keep, [&](const int* digits, std::int32_t mask) {
    UnitQueue units(units_of(digits, size));
    for (int unit; units.Next(unit);) {
      if (test(digits, mask, unit)) return true;
      if (filter.stale) {
        refresh();
        filter.stale = false;
        kept.Reset();
        units.Renew(filter.Units(mask));
      }
    }
    return false;
  });
}

// Adds the k-th cell of a unit to the member list as member n.
void RecordMember(int n, int unit, int k) {
  FoundCol[n] = Units.unit[unit][k].column;
  FoundRow[n] = Units.unit[unit][k].row;
}

void DescribeHiddenSubset(Text text, int size, int unit, CellWord mask, int members, int column,
                          int row) {
  const std::string name = std::string("hidden ") + SizeWord(size);
  if (WriteHint(text, "There's a " + name + ".", UnitDetail(KindOfUnit(unit)))) return;
  MsgTitle = std::string("Hidden ") + SizeWord(size);
  if (size == 1) {
    Msg += "Cell " + FormatCoordinates(column, row) + " is the only cell in " +
           UnitName(unit) + " containing the number " + DigitList(mask) + CR +
           "All other numbers should be removed from this cell." + CR;
  } else {
    Msg = "Cells  ";
    for (int n = 1; n <= members; ++n) {
      Msg += FormatCoordinates(FoundCol[n], FoundRow[n]) + " ";
      Grid[FoundCol[n]][FoundRow[n]] |= CellHighlightA;
    }
    Msg += " form a " + name + CR + " in " + UnitName(unit) +
           " containing the numbers " + DigitList(mask) + CR + CR +
           "All other numbers should be removed from these cells." + CR;
  }
  HighlightUnit(unit, CellHighlightB);
  Grid[column][row] |= CellHighlightA;
}

void DescribeNakedSubset(Text text, int size, int unit, CellWord mask, int members, int column,
                         int row) {
  const std::string name = std::string("naked ") + SizeWord(size);
  if (WriteHint(text, "There's a conflict with a " + name + ".",
                std::string("It's in a ") + NakedUnitWord(unit) + "."))
    return;
  MsgTitle = "Conflict with " + name;
  const CellWord held = Grid[column][row] & CellCandidates;
  Msg = "Cell " + FormatCoordinates(column, row);
  if (CandidateCount(held & mask) == 1 && held == mask)
    Msg += " conflicts with ";
  else
    Msg += " contains a " + DigitList(held & mask) + " which conflicts with ";
  const auto isTarget = [&](int n) { return FoundCol[n] == column && FoundRow[n] == row; };
  if (size == 1) {
    const int n = isTarget(1) ? 2 : 1;
    Msg += "cell " + FormatCoordinates(FoundCol[n], FoundRow[n]) + " in the same " +
           NakedUnitWord(unit) + "." + CR;
  } else {
    Msg += "cells  ";
    for (int n = 1; n <= members; ++n)
      if (!isTarget(n)) Msg += FormatCoordinates(FoundCol[n], FoundRow[n]) + " ";
    Msg += CR;
    Msg += "a " + name + " in the same " + NakedUnitWord(unit) + " containing the numbers " +
           DigitList(mask);
  }
  for (int n = 1; n <= members; ++n)
    if (!isTarget(n)) Grid[FoundCol[n]][FoundRow[n]] |= CellHighlightA;
  HighlightUnit(unit, CellHighlightB);
}

}  // namespace

std::string DigitList(CellWord mask) {
  std::string text;
  const int total = CandidateCount(mask);
  int n = 0;
  for (int d = 1; d <= 9; ++d) {
    if (!(mask & Pow2[d])) continue;
    ++n;
    text += Digit(d);
    if (n < total - 1)
      text += ",";
    else if (n == total - 1)
      text += " and ";
  }
  return text;
}

// Hidden subsets: k digits that, within one column, row or box, appear in
// exactly k cells (size 1 is the hidden single). Those cells can hold no
// other digit, so every other candidate in them is removed.
void FindHiddenSubsets(int mode, std::int32_t& changed, int size) {
  const bool singleMembers = size == 1 || IncludeSingles == -1;
  // Where each digit lies in each unit: a unit can give a find only for
  // digits it holds in one to `size` cells, and none with an empty cell.
  DigitPlaces places;
  places.OfGrid();
  static QuietBoard quiet_boards[5];
  QuietUnits quiet(mode, quiet_boards[size]);
  // For each combination of digits, the units where they lie in exactly `size` cells.
  ExactReach reach(size, singleMembers);
  // Only the units whose places changed since the last refresh (or that
  // stopped being quiet) are worked out again; the others keep what they had.
  std::uint32_t dirty = (1u << kUnitCount) - 1;
  std::uint32_t last_same = 0;
  const auto refresh = [&] {
    const std::uint32_t same = quiet.Same();
    dirty |= last_same & ~same;
    last_same = same;
    reach.Forget(dirty);
    for (std::uint32_t left = dirty & ~same; left; left &= left - 1) {
      const int u = __builtin_ctz(left);
      if (!places.empty[u]) reach.Of(u, places.at[u]);
    }
    dirty = 0;
  };
  const auto test = [&](CellWord mask, int unit) {
    int members = 0;
    CellWord seen = 0;
    for (int k = 0; k < 9; ++k) {
      const CellWord word = At(Units.unit[unit][k]);
      if (!(word & CellCandidates)) return false;  // an empty cell spoils the unit
      if (!(word & mask)) continue;
      if (!singleMembers && CandidateCount(word & mask) < 2) return false;
      RecordMember(++members, unit, k);
      seen |= word;
    }
    if (members != size || (seen & mask) != mask) return false;
    for (int n = 1; n <= members; ++n) {
      const int c = FoundCol[n], r = FoundRow[n];
      const CellWord others = Grid[c][r] & CellCandidates & ~mask;
      if ((Grid[c][r] & CellGiven) || !others) continue;
      if (ActOnTarget(mode, Target{c, r, others}, changed, [&](Text text) {
            DescribeHiddenSubset(text, size, unit, mask, members, c, r);
          }))
        return true;
      if (mode == kApply) quiet.Acted();
      if (!(Grid[c][r] & others)) {
        places.Removed(MakeCell(c, r), others);
        for (const int u : Units.units[c][r]) dirty |= 1u << u;
      }
    }
    return false;
  };
  // Every combination in order and, for each, its units in order; after a
  // removal the units still to come are looked up again.
  refresh();
  const auto keep = [&](const int* digits, int count) {
    CellWord mask = 0;
    for (int i = 0; i < count; ++i) mask |= Pow2[digits[i]];
    return reach.Keys(mask) != 0;
  };
  ForEachCombination(size, keep, [&](const int*, CellWord mask) {
    UnitQueue units(reach.Keys(mask));
    for (int unit; units.Next(unit);) {
      if (test(mask, unit)) return true;
      if (dirty) {
        refresh();
        units.Renew(reach.Keys(mask));
      }
    }
    return false;
  });
}

// Naked subsets: k cells of one unit whose candidates all lie within the same
// k digits. No other cell of the unit may hold those digits, so they are
// removed from the others; a unit with more than k such cells is unsolvable,
// and its cells that clash with each other lose the digits too.
void FindNakedSubsets(int mode, std::int32_t& changed, int size) {
  const int least = (size == 1 || IncludeSingles != 0) ? 1 : 2;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      Grid[c][r] &= ~kNakedMark;
      if (CandidateCount(Grid[c][r]) >= least) Grid[c][r] |= kNakedMark;
    }
  // The candidates of the cells of each unit that can be members (marked,
  // at most `size` candidates): a unit can give a find only for digits these
  // hold, and only with `size` of them or more.
  CellWord small[kUnitCount][9];
  int smalls[kUnitCount];
  UnitFilter filter;
  static QuietBoard quiet_boards[5];
  QuietUnits quiet(mode, quiet_boards[size]);
  const auto refresh = [&] {
    filter.Clear();
    for (int& n : smalls) n = 0;
    CellWord digits[kUnitCount] = {};
    for (const CellRef cell : Units.order) {
      const CellWord word = At(cell);
      if (!(word & kNakedMark) || CandidateCount(word) > size) continue;
      for (const int u : Units.units[cell.column][cell.row]) {
        small[u][smalls[u]++] = CandidatesOf(word);
        digits[u] |= word;
      }
    }
    for (int u = 0; u < kUnitCount; ++u)
      if (smalls[u] >= size)
        for (CellWord m = digits[u] & CellCandidates; m; m &= m - 1) filter.units[DigitOf(m)] |= 1u << u;
    filter.LeaveOut(quiet.Same());
  };
  const auto may_find = [&](CellWord mask, int unit) {
    int members = 0;
    CellWord seen = 0;
    for (int i = 0; i < smalls[unit]; ++i)
      if (!(small[unit][i] & ~mask)) {
        ++members;
        seen |= small[unit][i];
      }
    return seen == mask && members >= size;
  };
  CombinationScan(size, filter, refresh, [&](const int*, CellWord mask, int unit) {
    if (!may_find(mask, unit)) return false;
    int members = 0;
    CellWord seen = 0;
    CellWord words[9];
    for (int k = 0; k < 9; ++k) {
      words[k] = At(Units.unit[unit][k]);
      if (!(words[k] & kNakedMark) || (words[k] & CellCandidates & ~mask)) continue;
      RecordMember(++members, unit, k);
      seen |= words[k] & CellCandidates;
    }
    if (seen != mask || members < size) return false;
    // The targets are decided on the unit as it stands at the find, so that
    // mode 0 empties every clashing cell of an over-full unit.
    Target targets[9];
    int count = 0;
    for (int k = 0; k < 9; ++k) {
      const CellWord word = words[k];
      if ((word & CellGiven) || !(word & mask)) continue;
      if (members > size) {
        CellWord clash = 0;
        for (int j = 0; j < 9; ++j)
          if (j != k && !(words[j] & CellCandidates & ~mask)) clash |= words[j] & CellCandidates;
        if (!(word & clash)) continue;
      } else if (!(word & CellCandidates & ~mask)) {
        continue;
      }
      targets[count++] = Target{Units.unit[unit][k].column, Units.unit[unit][k].row, mask};
    }
    for (int t = 0; t < count; ++t) {
      const Target& target = targets[t];
      if (ActOnTarget(mode, target, changed, [&](Text text) {
            DescribeNakedSubset(text, size, unit, mask, members, target.column, target.row);
          }))
        return true;
    }
    filter.stale = count && mode == kApply;
    if (filter.stale) quiet.Acted();
    return false;
  });
}

}  // namespace quill
