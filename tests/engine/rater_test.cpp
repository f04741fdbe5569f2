/*
 * Checks RateGame, which grades the puzzle formed by the givens and leaves the grade in the global
 * Rating. The outcomes covered are 0 for a full board, 1 to 5 by technique level, 6 for several
 * solutions and 7 for none or for conflicting givens. A rating may add solution bits to the cells,
 * but user marks, solver settings and message texts must come back as they were. The fixture
 * resets the engine and hooks the UI's event callback, which lets tests observe or stop the solver
 * in mid-run.
 */
#include "engine/rater.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/generator.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "support/engine_state.h"
#include "support/fake_ui.h"
#include "support/puzzles.h"

namespace quill {
namespace {

using testing::LoadGrid;

// Naked and hidden singles solve it.
constexpr const char* kEasy =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr const char* kEasySolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// What the solver was asked to use while the rater ran.
struct DuringCall {
  std::int32_t limits[3];
  std::int32_t solveMasks[4];  // each new value of SolveMask, in order
  int masks;
  bool stop;
};
DuringCall during;

// Runs from the event callback while RateGame works. A mask is stored only when it differs from
// the last one stored, and the bound of 4 protects the array; the limits are overwritten, so the
// last values seen remain. Clearing Searching is the stop request.
void RecordDuringCall() {
  if (during.masks < 4 && (during.masks == 0 || during.solveMasks[during.masks - 1] != SolveMask))
    during.solveMasks[during.masks++] = SolveMask;
  during.limits[0] = MaxSinglesLinks;
  during.limits[1] = MaxRPLinks;
  during.limits[2] = MaxXYLinks;
  if (during.stop) Searching = 0;
}

class RaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetEngineState();
    SetGeneratorStartValues();
    during = {};
    ui.on_do_events = &RecordDuringCall;
  }

  // Every cell word but the solution bits.
  static void CopyWithoutSolutions(GridArray out) {
    for (int c = 0; c <= 9; ++c)
      for (int r = 0; r <= 9; ++r) out[c][r] = Grid[c][r] & ~CellSolution;
  }
  // Reads the solution digits row by row, in the order of the puzzle strings. The digit is the
  // index of the lowest set bit, so Pow2[5] gives '5'. A cell without a solution must be handled
  // apart, as __builtin_ctz is undefined for 0.
  static std::string SolutionDigits() {
    std::string digits;
    for (int r = 1; r <= 9; ++r)
      for (int c = 1; c <= 9; ++c) {
        const CellWord s = SolutionAsCandidate(Grid[c][r]);
        digits += s ? static_cast<char>('0' + __builtin_ctz(static_cast<unsigned>(s))) : '.';
      }
    return digits;
  }

  testing::RecordingUi ui;
};

TEST_F(RaterTest, AllGivensRateZeroAndGetTheirSolutionBits) {
  LoadGrid(kEasySolution);
  Rating = 3;
  EXPECT_EQ(RateGame(), 0);
  EXPECT_EQ(Rating, 0);
  EXPECT_EQ(SolutionDigits(), kEasySolution);
  EXPECT_EQ(testing::GridDigits(), kEasySolution);
}

// The sentinel values show how early the call ends: SolutionCount is cleared, but UsedMask keeps
// 0x1234 and no events are processed, so the solver never got going.
TEST_F(RaterTest, ConflictingGivensRateSevenWithoutSolving) {
  std::string puzzle(81, '.');
  puzzle[0] = '5';   // column 1, row 1
  puzzle[10] = '5';  // column 2, row 2: the same box
  LoadGrid(puzzle);
  SolutionCount = 4;
  UsedMask = 0x1234;
  EXPECT_EQ(RateGame(), 0);
  EXPECT_EQ(Rating, 7);
  EXPECT_EQ(SolutionCount, 0);
  EXPECT_EQ(UsedMask, 0x1234);
  EXPECT_EQ(ui.do_events, 0);
  EXPECT_EQ(SolutionDigits(), std::string(81, '.'));
}

TEST_F(RaterTest, NoSolutionRatesSeven) {
  // Row 1 lacks only 9, but column 9 has its 9 in row 2.
  LoadGrid(std::string("12345678.") + "........9" + std::string(63, '.'));
  // No two givens clash here, so the 7 has to come from a search that finds no solution.
  RateGame();
  EXPECT_EQ(Rating, 7);
  EXPECT_EQ(SolutionCount, 0);
}

// Many boards complete an empty grid, so no cell may be given a solution digit.
TEST_F(RaterTest, EmptyGridRatesSix) {
  LoadGrid(std::string(81, '.'), false);
  RateGame();
  EXPECT_EQ(Rating, 6);
  EXPECT_EQ(SolutionDigits(), std::string(81, '.'));
}

TEST_F(RaterTest, SinglesPuzzleRatesEasy) {
  LoadGrid(kEasy);
  RateGame();
  EXPECT_EQ(Rating, 1);
  EXPECT_EQ(SolutionDigits(), kEasySolution);
}

TEST_F(RaterTest, PuzzleThatNeedsGuessingRatesExtreme) {
  const auto cases = testing::LoadPuzzles("hardest1106.txt", 1);
  if (cases.empty()) GTEST_SKIP() << "puzzle data hardest1106.txt not found";
  LoadGrid(cases[0].puzzle);
  RateGame();
  // Bit 30 marks that guessing was used; without it the rating of 5 would not show what this test
  // is about, so the test stops here.
  ASSERT_TRUE(UsedMask & Pow2[30]);
  EXPECT_EQ(Rating, 5);
  EXPECT_EQ(SolutionDigits(), cases[0].solution);
}

TEST_F(RaterTest, MovingTechniquesToAnotherLevelChangesTheRatingOnly) {
  LoadGrid(kEasy);
  GridArray before;
  std::memcpy(before, Grid, sizeof before);
  // Both singles techniques move from level 1 to level 4, so the puzzle that rates 1 elsewhere
  // must now rate 4 with the same cells.
  LevelMask[1] &= ~(Pow2[1] | Pow2[2]);
  LevelMask[4] |= Pow2[1] | Pow2[2];
  RateGame();
  EXPECT_EQ(Rating, 4);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(Grid[c][r] & ~CellSolution, before[c][r]);
}

// The user's candidates, placed values, selection and highlights neither
// change the rating nor survive as anything but themselves.
TEST_F(RaterTest, UserMarksChangeNothingAndComeBack) {
  LoadGrid(kEasy);
  Grid[3][1] = Pow2[7];                                      // a wrong placed value
  Grid[4][1] &= ~(Pow2[6] | Pow2[1]);                        // the true 6 taken out
  Grid[1][9] = Pow2[2] | Pow2[3] | CellSelected | CellAlert;  // a selected, alerted cell
  Grid[5][5] |= CellHighlightA | CellHighlightB | (3 << CellColorShift);
  Grid[2][2] |= Pow2[10 + 9];  // a stored solution digit, though wrong, is kept
  GridArray before;
  // Solution bits are masked out on both sides because the rater is expected to add them; all
  // other bits must match exactly.
  CopyWithoutSolutions(before);
  RateGame();
  EXPECT_EQ(Rating, 1);
  GridArray after;
  CopyWithoutSolutions(after);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(after[c][r], before[c][r]) << c << "," << r;
  std::string expected = kEasySolution;
  // Row 2, column 2 is index 10. Its true digit is 7, but the 9 stored beforehand must stay.
  expected[1 * 9 + 1] = '9';
  EXPECT_EQ(SolutionDigits(), expected);
}

TEST_F(RaterTest, SettingsRestoredAndLimitsLiftedDuringTheCall) {
  LoadGrid(kEasy);
  // Unusual values, so that a restore to defaults would be noticed; limits of 0 also show that the
  // rater lifts them to 81.
  SolveMask = 0x206;
  MaxSinglesLinks = 3;
  MaxRPLinks = 0;
  MaxXYLinks = 0;
  RateGame();
  EXPECT_EQ(SolveMask, 0x206);
  EXPECT_EQ(MaxSinglesLinks, 3);
  EXPECT_EQ(MaxRPLinks, 0);
  EXPECT_EQ(MaxXYLinks, 0);
  // Two masks are expected, first the quick set and then -1, which has every bit set. The
  // assertion comes before the entries are read.
  ASSERT_EQ(during.masks, 2);
  EXPECT_EQ(during.solveMasks[0], QuickSolveMask);
  EXPECT_EQ(during.solveMasks[1], -1);
  EXPECT_EQ(during.limits[0], 81);
  EXPECT_EQ(during.limits[1], 81);
  EXPECT_EQ(during.limits[2], 81);
}

// A selected conflicting given makes the conflict check explain itself; the
// rater still leaves the texts as they were.
TEST_F(RaterTest, TextsUntouchedWithASelectedConflict) {
  std::string puzzle(81, '.');
  puzzle[0] = '5';
  puzzle[10] = '5';
  LoadGrid(puzzle);
  Grid[1][1] |= CellSelected;
  Msg = "kept";
  MsgTitle = "kept title";
  RateGame();
  EXPECT_EQ(Rating, 7);
  EXPECT_EQ(Msg, "kept");
  EXPECT_EQ(MsgTitle, "kept title");
  // Explaining a conflict could also colour the cell, so the highlights are checked along with the
  // texts.
  EXPECT_EQ(Grid[1][1] & (CellHighlightA | CellHighlightB), 0);
}

TEST_F(RaterTest, StopLeavesRatingAndRestoresEverything) {
  LoadGrid(kEasy);
  GridArray before;
  std::memcpy(before, Grid, sizeof before);
  Rating = 3;
  SolveMask = 0x206;
  during.stop = true;
  // The search must be marked as running first, so that the callback's change to 0 is seen as a
  // stop and yields -2.
  Searching = -1;
  EXPECT_EQ(RateGame(), -2);
  EXPECT_EQ(Rating, 3);
  EXPECT_EQ(SolveMask, 0x206);
  // Whole words are compared, solution bits included: a stopped rating must not leave even those
  // behind.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(Grid[c][r], before[c][r]);
}

}  // namespace
}  // namespace quill
