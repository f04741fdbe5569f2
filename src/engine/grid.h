// The board model: one 32-bit word per cell, and the lookup tables every
// routine of the engine uses.
//
//            column 1 .. 9                 boxes, by BoxStart of column/row
//          +-------+-------+-------+        +-------+-------+-------+
//   row 1  | (1,1) (2,1) (3,1) ... |        | upper | upper | upper |
//     .    |   .                   |        | -left |-center| -right|
//     .    |   .                   |        +-------+-------+-------+
//   row 9  | (1,9)  ...      (9,9) |        |center-| center|center-|
//          +-------+-------+-------+        | left  |       | right |
//                                           +-------+-------+-------+
//   Grid[column][row], both 0..9; the cells  | lower-| lower-| lower-|
//   are 1..9 x 1..9, row 0 and column 0 hold | left  |center | right |
//   no cell but are copied with the grid.    +-------+-------+-------+
//
// Cell order (columns outer, rows inner): (1,1), (1,2), ..., (1,9), (2,1), ...
// Unit order of the technique scans: columns 1..9, rows 1..9, then the boxes
// box column by box column, each box walked column by column.
#pragma once

#include <cstdint>

namespace quill {

using CellWord = std::int32_t;

inline constexpr CellWord CellGiven = 0x1;
inline constexpr CellWord CellCandidates = 0x3FE;      // digit d is bit d
inline constexpr CellWord CellSelected = 0x400;
inline constexpr CellWord CellSolution = 0xFF800;      // digit d is bit 10 + d
inline constexpr CellWord CellAlert = 0x100000;
inline constexpr CellWord CellHighlightA = 0x200000;
inline constexpr CellWord CellHighlightB = 0x400000;
inline constexpr CellWord CellColorIndex = 0xF000000;  // 0 none, 1..9 user, 10/11 frozen A/B
inline constexpr CellWord CellScratch = 0x70000000;
inline constexpr int CellColorShift = 24;

// Masks the system passes to ClearBitsAllCells.
inline constexpr CellWord ClearForSolverPass = static_cast<CellWord>(0xF0000400u);
inline constexpr CellWord ClearForAlerts = static_cast<CellWord>(0xF0100000u);
inline constexpr CellWord ClearSelectionAndHighlights = 0x600400;
inline constexpr CellWord ClearForWonGame = static_cast<CellWord>(0xFF700400u);

using GridArray = CellWord[10][10];

extern GridArray Grid;          // [column 0..9][row 0..9]; cells 1..9 x 1..9
extern std::int32_t Pow2[32];   // 0..31; Pow2[31] is the sign bit
extern std::int32_t BoxStart[10];  // 1..9 -> 1,1,1,4,4,4,7,7,7; element 0 unused
extern std::int32_t FoundCol[82];  // 0..81: found-cells list; [0] chain cell count
extern std::int32_t FoundRow[82];  // 0..81: found-cells list; [0] chain kind
extern std::int32_t GivenCount;

// Fills Pow2 and BoxStart and zeroes the grid and the found-cells lists.
void InitGridModel();

void ClearBitsAllCells(CellWord mask);
int CountCandidates(int column, int row);
void FillPencilMarks();
void CountGivens();
int IsGridSolved();  // -1 solved, 0 not

// The number of set bits of each 9-bit value, [0..511]. A table, because the
// baseline x86-64 target has no population-count instruction and the library
// call it falls back to cost a fifth of the solver's time.
struct BitCounts {
  std::uint8_t count[512];
};
constexpr BitCounts MakeBitCounts() {
  BitCounts t{};
  for (int i = 0; i < 512; ++i) t.count[i] = static_cast<std::uint8_t>(i == 0 ? 0 : t.count[i >> 1] + (i & 1));
  return t;
}
inline constexpr BitCounts NineBitCounts = MakeBitCounts();

// Number of candidate bits (1..9) set in a word.
inline int CandidateCount(CellWord word) { return NineBitCounts.count[(word >> 1) & 0x1FF]; }

// The solution digit of a word in candidate form (0 when none is known).
inline CellWord SolutionAsCandidate(CellWord word) { return (word >> 10) & CellCandidates; }

}  // namespace quill
