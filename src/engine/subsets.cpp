#include "engine/subsets.h"

#include "engine/combinations.h"
#include "engine/names.h"
#include "engine/options.h"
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

// The combination scan: every combination of the size in lexicographic order
// and, for each, the 27 units in order. test(mask, unit) examines one unit and
// acts on its targets; it returns true when the routine must return.
template <class TestUnit>
void CombinationScan(int size, TestUnit&& test) {
  ForEachCombination(size, [&](const int*, std::int32_t mask) {
    for (int unit = 0; unit < kUnitCount; ++unit)
      if (test(mask, unit)) return true;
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
  CombinationScan(size, [&](CellWord mask, int unit) {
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
  CombinationScan(size, [&](CellWord mask, int unit) {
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
    return false;
  });
}

}  // namespace quill
