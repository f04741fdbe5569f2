#include "engine/subsets.h"

#include <array>

#include "engine/combinations.h"
#include "engine/names.h"
#include "engine/options.h"
#include "engine/technique.h"

namespace quill {
namespace {

enum class UnitKind : std::uint8_t { kColumn, kRow, kBox };

// One unit and its nine cells in walking order.
struct Unit {
  UnitKind kind;
  int column[9];
  int row[9];
};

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

// Units[0..26]: 0..8 columns 1..9, 9..17 rows 1..9, 18..26 the boxes
// (18..20 those of columns 1-3 from the top, 21..23 columns 4-6, 24..26 columns 7-9).
constexpr std::array<Unit, 27> Units = MakeUnits();

CellWord& UnitCell(const Unit& unit, int k) { return Grid[unit.column[k]][unit.row[k]]; }

// Sets a highlight bit on the nine cells of a unit.
void HighlightUnit(const Unit& unit, CellWord bit) {
  for (int k = 0; k < 9; ++k) UnitCell(unit, k) |= bit;
}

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

// "column B", "row 4" or "the upper-left box": the unit in a hidden subset's explanation.
std::string HiddenUnitPhrase(const Unit& unit, int column, int row) {
  switch (unit.kind) {
    case UnitKind::kColumn: return "column " + ColumnLabel(column);
    case UnitKind::kRow: return "row " + RowLabel(row);
    default: return "the " + BoxName(column, row) + " box";
  }
}

// The detail line of hint level 2; naked subsets call a box a "3x3 box".
std::string UnitDetail(const Unit& unit, const char* boxWord) {
  switch (unit.kind) {
    case UnitKind::kColumn: return "It's in a column.";
    case UnitKind::kRow: return "It's in a row.";
    default: return std::string("It's in a ") + boxWord + ".";
  }
}

const char* NakedUnitWord(const Unit& unit) {
  switch (unit.kind) {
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
    for (const Unit& unit : Units)
      if (test(mask, unit)) return true;
    return false;
  });
}

void DescribeHiddenSubset(Text text, int size, const Unit& unit, CellWord mask, int members,
                          int column, int row) {
  const std::string name = std::string("hidden ") + SizeWord(size);
  if (text != Text::kExplain) {
    Msg = "There's a " + name + ".";
    if (text == Text::kHint2) Msg += CR + UnitDetail(unit, "box");
    return;
  }
  MsgTitle = std::string("Hidden ") + SizeWord(size);
  if (size == 1) {
    Msg += "Cell " + FormatCoordinates(column, row) + " is the only cell in " +
           HiddenUnitPhrase(unit, column, row) + " containing the number " + DigitList(mask) + CR +
           "All other numbers should be removed from this cell." + CR;
  } else {
    Msg = "Cells  ";
    for (int n = 1; n <= members; ++n) {
      Msg += FormatCoordinates(FoundCol[n], FoundRow[n]) + " ";
      Grid[FoundCol[n]][FoundRow[n]] |= CellHighlightA;
    }
    Msg += " form a " + name + CR + " in " + HiddenUnitPhrase(unit, column, row) +
           " containing the numbers " + DigitList(mask) + CR + CR +
           "All other numbers should be removed from these cells." + CR;
  }
  HighlightUnit(unit, CellHighlightB);
  Grid[column][row] |= CellHighlightA;
}

void DescribeNakedSubset(Text text, int size, const Unit& unit, CellWord mask, int members,
                         int column, int row) {
  const std::string name = std::string("naked ") + SizeWord(size);
  if (text != Text::kExplain) {
    Msg = "There's a conflict with a " + name + ".";
    if (text == Text::kHint2) Msg += CR + UnitDetail(unit, "3x3 box");
    return;
  }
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
  CombinationScan(size, [&](CellWord mask, const Unit& unit) {
    int members = 0;
    CellWord seen = 0;
    for (int k = 0; k < 9; ++k) {
      const CellWord word = UnitCell(unit, k);
      if (!(word & CellCandidates)) return false;  // an empty cell spoils the unit
      if (!(word & mask)) continue;
      if (!singleMembers && CandidateCount(word & mask) < 2) return false;
      ++members;
      FoundCol[members] = unit.column[k];
      FoundRow[members] = unit.row[k];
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
  CombinationScan(size, [&](CellWord mask, const Unit& unit) {
    int members = 0;
    CellWord seen = 0;
    CellWord words[9];
    for (int k = 0; k < 9; ++k) {
      words[k] = UnitCell(unit, k);
      if (!(words[k] & kNakedMark) || (words[k] & CellCandidates & ~mask)) continue;
      ++members;
      FoundCol[members] = unit.column[k];
      FoundRow[members] = unit.row[k];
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
      targets[count++] = Target{unit.column[k], unit.row[k], mask};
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
