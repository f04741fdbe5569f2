#include "engine/singles.h"

#include <cstring>

#include "engine/names.h"
#include "engine/technique.h"
#include "engine/units.h"

namespace quill {
namespace {

// The union of the placed values of each unit, [0..26] by unit number, four
// rows at a time.
void PlacedUnions(CellWord (&placed)[kUnitCount]) {
  Words4 rows_a = kNone4, rows_b = kNone4;
  CellWord row9 = 0;
  for (int band = 0; band < 3; ++band) {
    CellWord box[3] = {};
    for (int c = 3 * band + 1; c <= 3 * band + 3; ++c) {
      const Words4 a = SingleValues(LoadWords4(&Grid[c][1])), b = SingleValues(LoadWords4(&Grid[c][5]));
      const CellWord nine = SingleValues(Words4{Grid[c][9], 0, 0, 0})[0];
      rows_a |= a;
      rows_b |= b;
      row9 |= nine;
      const CellWord top = a[0] | a[1] | a[2], middle = a[3] | b[0] | b[1], bottom = b[2] | b[3] | nine;
      placed[ColumnUnit(c)] = top | middle | bottom;
      box[0] |= top;
      box[1] |= middle;
      box[2] |= bottom;
    }
    for (int third = 0; third < 3; ++third) placed[18 + 3 * band + third] = box[third];
  }
  for (int i = 0; i < 4; ++i) {
    placed[RowUnit(1 + i)] = rows_a[i];
    placed[RowUnit(5 + i)] = rows_b[i];
  }
  placed[RowUnit(9)] = row9;
}

}  // namespace

// Unplaced last candidate (naked single by unit): looks for a column, row or
// box whose eight placed cells hold eight different digits while its ninth
// cell holds no single value; places the missing digit there.
void FindUnplacedLastCandidate(int mode, std::int32_t& changed) {
  for (int u = 0; u < kUnitCount; ++u) {
    int placed = 0;
    CellWord values = 0;
    CellRef open{};
    for (const CellRef cell : Units.unit[u]) {
      if (IsPlaced(At(cell))) {
        ++placed;
        values |= At(cell);
      } else {
        open = cell;
      }
    }
    const CellWord missing = ~values & CellCandidates;
    if (placed != 8 || CandidateCount(missing) != 1) continue;
    const int digit = DigitOf(missing);
    const auto describe = [&](Text text) {
      if (WriteHint(text, "There's an unplaced last candidate.", UnitDetail(KindOfUnit(u)))) return;
      MsgTitle = "Unplaced last candidate";
      Msg += "Cell " + FormatCoordinates(open.column, open.row) + " is the last incomplete cell in ";
      Msg += UnitName(u) + CR + "and must contain the last candidate which is a " + Digit(digit) + ".";
      HighlightUnit(u, CellHighlightB);
      At(open) |= CellHighlightA;
    };
    if (ActOnTarget(mode, {open.column, open.row, 0, digit}, changed, describe)) return;
  }
}

// Unplaced naked single: looks for a cell without a single value whose
// column, row and box together hold placed values of all digits but one;
// places that digit there.
void FindUnplacedNakedSingle(int mode, std::int32_t& changed) {
  CellWord placed[kUnitCount];
  PlacedUnions(placed);
  for (const CellRef cell : Units.order) {
    if (IsPlaced(At(cell))) continue;
    const auto& units = Units.units[cell.column][cell.row];
    const CellWord missing = ~(placed[units[0]] | placed[units[1]] | placed[units[2]]) & CellCandidates;
    if (CandidateCount(missing) != 1) continue;
    const int digit = DigitOf(missing);
    const auto describe = [&](Text text) {
      if (WriteHint(text, "There's an unplaced naked single.",
                    "It's in the " + BoxName(cell.column, cell.row) + " box."))
        return;
      MsgTitle = "Unplaced naked single";
      Msg += "Cell " + FormatCoordinates(cell.column, cell.row) + " must contain a " + Digit(digit) +
             " because it's the " + CR + "only unused number in its domain.";
      for (const int u : units) HighlightUnit(u, CellHighlightB);
      At(cell) |= CellHighlightA;
    };
    if (ActOnTarget(mode, {cell.column, cell.row, 0, digit}, changed, describe)) return;
    if (IsPlaced(At(cell)))  // later cells see the value placed here
      for (const int u : units) placed[u] |= CandidatesOf(At(cell));
  }
}

// Hidden single: looks, digit by digit and unit by unit, for a digit that the
// values placed at entry leave room for in one cell only of a column, row or
// box (the candidates in the grid are not read); places it there.
void FindHiddenSingles(int mode, std::int32_t& changed) {
  CellWord placed[kUnitCount];
  PlacedUnions(placed);
  // Derived candidates of the unplaced cells; placed cells hold none here,
  // since a value placed in a unit is no derived candidate of its other cells.
  // Four rows at a time: the lanes of a placed cell become 0.
  CellWord derived[10][10] = {};
  const Words4 rows_a = {placed[RowUnit(1)], placed[RowUnit(2)], placed[RowUnit(3)], placed[RowUnit(4)]};
  const Words4 rows_b = {placed[RowUnit(5)], placed[RowUnit(6)], placed[RowUnit(7)], placed[RowUnit(8)]};
  for (int c = 1; c <= 9; ++c) {
    const CellWord col = placed[ColumnUnit(c)];
    const CellWord top = placed[BoxUnit(c, 1)], middle = placed[BoxUnit(c, 4)], bottom = placed[BoxUnit(c, 7)];
    const Words4 a = LoadWords4(&Grid[c][1]), b = LoadWords4(&Grid[c][5]);
    const Words4 free_a = ~(rows_a | col | Words4{top, top, top, middle}) & kCandidates4;
    const Words4 free_b = ~(rows_b | col | Words4{middle, middle, bottom, bottom}) & kCandidates4;
    const Words4 open_a = free_a & (SingleValues(a) == kNone4), open_b = free_b & (SingleValues(b) == kNone4);
    std::memcpy(&derived[c][1], &open_a, sizeof open_a);
    std::memcpy(&derived[c][5], &open_b, sizeof open_b);
    if (!IsPlaced(Grid[c][9])) derived[c][9] = ~(placed[RowUnit(9)] | col | bottom) & CellCandidates;
  }
  UnitDigitCounts counts;
  counts.Of(derived);
  std::uint32_t units_of[10] = {};  // [digit 1..9]: bit u for the units where it has one place
  for (int u = 0; u < kUnitCount; ++u)
    for (CellWord once = counts.Exactly1(u); once; once &= once - 1) units_of[DigitOf(once)] |= 1u << u;
  for (int n = 1; n <= 9; ++n) {
    for (std::uint32_t units = units_of[n]; units; units &= units - 1) {
      const int u = __builtin_ctz(units);
      CellRef single{};
      for (const CellRef cell : Units.unit[u])
        if (derived[cell.column][cell.row] & Pow2[n]) single = cell;
      FoundCol[1] = single.column;
      FoundRow[1] = single.row;
      const auto describe = [&](Text text) {
        if (WriteHint(text, "There's a hidden single.", UnitDetail(KindOfUnit(u)))) return;
        MsgTitle = "Hidden single";
        Msg += "Cell " + FormatCoordinates(single.column, single.row) + " is the only cell in " +
               UnitName(u) + " that can hold the number " + Digit(n) + ".";
        HighlightUnit(u, CellHighlightB);
      };
      if (ActOnTarget(mode, {single.column, single.row, 0, n}, changed, describe)) return;
    }
  }
}

// Hidden single in the pencil-marks: looks, digit by digit and unit by unit,
// for a digit held by one cell only of a unit in which no given holds it,
// while that cell holds other candidates too; removes those others.
void FindHiddenSinglesInMarks(int mode, std::int32_t& changed) {
  (void)mode;  // solver only: always applies
  CellWord givens[kUnitCount] = {};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & CellGiven)
        for (const int u : Units.units[c][r]) givens[u] |= Grid[c][r];
  // A find only takes other digits from its cell, so the counts of a digit
  // stay as they are while it is scanned; they are worked out again after a
  // find for the later digits.
  UnitDigitCounts counts;
  CellWord placed[kUnitCount];
  CellWord lone[kUnitCount];  // digits held by one cell of a unit, not placed there, no given holding them
  CellWord any = 0;
  const auto count = [&] {
    counts.Of(Grid);
    PlacedUnions(placed);
    any = 0;
    for (int u = 0; u < kUnitCount; ++u) any |= lone[u] = counts.Exactly1(u) & ~givens[u] & ~placed[u];
  };
  count();
  for (int n = 1; n <= 9; ++n) {
    if (!(any & Pow2[n])) continue;
    bool found = false;
    for (int u = 0; u < kUnitCount; ++u) {
      if (!(lone[u] & Pow2[n])) continue;
      CellRef single{};
      for (const CellRef cell : Units.unit[u])
        if (At(cell) & Pow2[n]) single = cell;
      if (CandidatesOf(At(single)) == Pow2[n]) continue;
      FoundCol[1] = single.column;
      FoundRow[1] = single.row;
      ActOnTarget(kApply, {single.column, single.row, 0, n}, changed, [](Text) {});
      found = true;
    }
    if (found) count();
  }
}

}  // namespace quill
