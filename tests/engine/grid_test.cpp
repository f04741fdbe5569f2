/*
 * Checks the board model: lookup tables, candidate counting, the solved test, pencil marks, bit
 * clearing and the count of givens. Cells are words in the global Grid[column][row], numbered from
 * 1, where bits 1 to 9 are candidates and other bits carry flags or the solution digit. Because
 * that state is shared, the fixture runs InitGridModel before each test. A test then sets words
 * directly or through LoadGrid, calls a routine and compares the resulting words or globals.
 */
#include "engine/grid.h"

#include <gtest/gtest.h>

#include "support/puzzles.h"

namespace quill {
namespace {

using testing::LoadGrid;

constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override { InitGridModel(); }
};

TEST_F(GridTest, TablesHoldPowersAndBoxStarts) {
  EXPECT_EQ(Pow2[0], 1);
  EXPECT_EQ(Pow2[9], 512);
  EXPECT_EQ(Pow2[30], 0x40000000);
  // Bit 31 is the sign bit of a signed 32-bit word, so the cast compares the bit pattern rather
  // than a negative number.
  EXPECT_EQ(static_cast<std::uint32_t>(Pow2[31]), 0x80000000u);
  const int starts[10] = {0, 1, 1, 1, 4, 4, 4, 7, 7, 7};
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(BoxStart[i], starts[i]) << i;
}

TEST_F(GridTest, CountCandidatesOfEmptyFullAndForeignBits) {
  Grid[1][1] = 0;
  Grid[2][1] = CellCandidates;
  // Only Pow2[5] lies within bits 1 to 9, so the count is 1; the flags and bit 15 must not add to
  // it.
  Grid[3][1] = CellGiven | Pow2[5] | CellSelected | Pow2[15] | CellScratch;
  EXPECT_EQ(CountCandidates(1, 1), 0);
  EXPECT_EQ(CountCandidates(2, 1), 9);
  EXPECT_EQ(CountCandidates(3, 1), 1);
}

struct SolvedCase {
  const char* name;
  void (*change)();
  int expected;
};

class IsGridSolvedTest : public GridTest, public ::testing::WithParamInterface<SolvedCase> {};

TEST_P(IsGridSolvedTest, Judges) {
  LoadGrid(kSolved);
  GetParam().change();
  EXPECT_EQ(IsGridSolved(), GetParam().expected);
}

// In the swapped case rows 1 and 2 and their box stay complete. Column 1 then holds 3 and 7 twice,
// so only the column check can reject the board.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsGridSolvedTest,
    ::testing::Values(
        SolvedCase{"AllGivens", [] {}, -1},
        SolvedCase{"PlacedValuesNotGivens",
                   [] {
                     for (int c = 1; c <= 9; ++c)
                       for (int r = 1; r <= 9; ++r) Grid[c][r] &= ~CellGiven;
                   },
                   -1},
        SolvedCase{"SolutionBitsIgnored", [] { Grid[4][4] |= Pow2[11]; }, -1},
        SolvedCase{"OneEmptyCell", [] { Grid[5][5] = 0; }, 0},
        SolvedCase{"OneCellWithTwoCandidates", [] { Grid[9][9] |= Pow2[1] | Pow2[9]; }, 0},
        // Swapping two digits across a band boundary keeps each cell single but
        // breaks rows, columns or boxes.
        SolvedCase{"TwoDigitsSwapped",
                   [] { std::swap(Grid[1][1], Grid[2][1]); std::swap(Grid[1][2], Grid[2][2]); },
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, BoxConflictWithCompleteRowsAndColumns) {
  // A Latin square whose rows and columns are complete but whose boxes repeat digits.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = Pow2[(c + r - 2) % 9 + 1];
  // Cells [2][1] and [1][2] both get (2 + 1 - 2) % 9 + 1 = 2 and share a box, so only the box
  // check can fail here.
  EXPECT_EQ(IsGridSolved(), 0);
}

TEST_F(GridTest, FillPencilMarksKeepsGivensAndOtherBits) {
  Grid[1][1] = CellGiven | Pow2[4];
  const CellWord extras = CellSelected | CellHighlightA | CellHighlightB | CellAlert | Pow2[13];
  Grid[2][1] = Pow2[2] | extras;
  FillPencilMarks();
  EXPECT_EQ(Grid[1][1], CellGiven | Pow2[4]);
  EXPECT_EQ(Grid[2][1], CellCandidates | extras);
  EXPECT_EQ(Grid[0][0], 0) << "row and column 0 hold no cell";
}

TEST_F(GridTest, ClearBitsForSolverPassKeepsEverythingElse) {
  const CellWord keep = CellGiven | Pow2[3] | Pow2[13] | CellAlert | CellHighlightA | CellHighlightB;
  // The three bits added to keep are the ones the solver pass must drop; the solution bit 13 has
  // to survive.
  Grid[5][6] = keep | CellSelected | CellScratch | Pow2[31];
  ClearBitsAllCells(ClearForSolverPass);
  EXPECT_EQ(Grid[5][6], keep);
}

TEST_F(GridTest, CountGivens) {
  CountGivens();
  EXPECT_EQ(GivenCount, 0);
  LoadGrid("1.......2" + std::string(72, '.'));
  CountGivens();
  EXPECT_EQ(GivenCount, 2);
}

}  // namespace
}  // namespace quill
