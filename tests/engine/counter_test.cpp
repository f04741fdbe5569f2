/*
 * Holds SolveGrid in counting mode to the results of SolveGridByPasses, comparing the return
 * value, the globals, the grid and the backup slot on random boards. Further tests pin down which
 * cell contents and technique masks ExactCounterServes accepts, and the two early ways out:
 * clashing givens and a stop request. Grid, SolveMask and LevelMask are shared globals, so the
 * fixture resets the engine before each test.
 */
#include "engine/counter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/history.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "support/engine_state.h"
#include "support/fake_ui.h"
#include "support/puzzles.h"
#include "support/random_boards.h"

namespace quill {
namespace {

class CounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetEngineState();
    SolveMask = QuickSolveMask;
  }
  testing::RecordingUi ui;
};

struct Result {
  std::int32_t returned, count, searching;
  GridArray grid, backup;
};

// Loads the board afresh, so both solvers start from the same words, and copies the globals out
// before the next solve overwrites them.
Result Count(std::int32_t (*solve)(int), const GridArray& board) {
  std::memcpy(Grid, board, sizeof Grid);
  Result out{};
  out.returned = solve(kSolveCount);
  out.count = SolutionCount;
  out.searching = Searching;
  std::memcpy(out.grid, Grid, sizeof Grid);
  std::memcpy(out.backup, GridHistory[kSolverBackupSlot], sizeof out.backup);
  return out;
}

// Random puzzles of a random solution: 18 to 40 givens, now and then a
// placed non-given value, right or wrong, and other bits in the words.
TEST_F(CounterTest, GivesTheCountOfThePassesOnRandomPuzzles) {
  testing::RandomBoards random(77);
  const int boards = testing::kSanitized ? 40 : 400;
  int counts[3] = {};
  for (int i = 0; i < boards; ++i) {
    const auto s = random.Solution();
    // The chance runs from 0.22 to 0.50 per cell: 81 * 0.22 is about 18 givens and 81 * 0.50 about
    // 40. These are averages, so a single board can fall outside them.
    const double keep = 0.22 + 0.28 * random.Uniform();
    GridArray board = {};
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        CellWord word = random.Chance(0.1) ? CellSelected | CellHighlightA : 0;
        if (random.Chance(keep))
          word |= CellGiven | Pow2[s[c][r]];
        else if (random.Chance(0.02))
          word |= Pow2[random.Chance(0.5) ? s[c][r] : random.Digit()];
        else
          word |= CellCandidates;
        board[c][r] = word;
      }
    // ExactCounterServes judges the global Grid, so the board has to be in place before it is
    // asked.
    std::memcpy(Grid, board, sizeof Grid);
    ASSERT_TRUE(ExactCounterServes());
    const Result fast = Count(SolveGrid, board);
    const Result passes = Count(SolveGridByPasses, board);
    ASSERT_EQ(fast.returned, passes.returned);
    ASSERT_EQ(fast.count, passes.count);
    ASSERT_EQ(fast.searching, passes.searching);
    ASSERT_EQ(std::memcmp(fast.grid, passes.grid, sizeof fast.grid), 0);
    ASSERT_EQ(std::memcmp(fast.backup, passes.backup, sizeof fast.backup), 0);
    // The count is used as an index into three slots, so this relies on counting ending at 2,
    // which then stands for two or more.
    ++counts[fast.count];
  }
  // Every count must have come up.
  EXPECT_GT(counts[0], 0);
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);
}

TEST_F(CounterTest, ServesOnlyWhereItGivesTheSameCount) {
  testing::LoadGrid(std::string(81, '.'));
  EXPECT_TRUE(ExactCounterServes());
  Grid[3][3] = Pow2[4] | Pow2[5];  // the user's pencil-marks
  EXPECT_FALSE(ExactCounterServes());
  Grid[3][3] = CellGiven | Pow2[4] | Pow2[5];  // a given of two candidates
  EXPECT_FALSE(ExactCounterServes());
  Grid[3][3] = 0;  // an empty cell: no solution, either way
  EXPECT_TRUE(ExactCounterServes());
  SolveMask = QuickSolveMask & ~Pow2[kTrialAndError];
  EXPECT_FALSE(ExactCounterServes());
  SolveMask = -1;
  EXPECT_FALSE(ExactCounterServes());
  // The full quick mask comes back first, so the refusal below can come only from naked singles
  // missing in the levels.
  SolveMask = QuickSolveMask;
  for (int level = 1; level <= 5; ++level) LevelMask[level] &= ~Pow2[kNakedSingles];
  EXPECT_FALSE(ExactCounterServes());
}

TEST_F(CounterTest, ClashingGivensCountNoneAtOnce) {
  // Characters 0 and 8 are the two ends of the first line of nine, so the two 4s clash.
  std::string puzzle(81, '.');
  puzzle[0] = puzzle[8] = '4';
  testing::LoadGrid(puzzle);
  EXPECT_EQ(SolveGrid(kSolveCount), 0);
  EXPECT_EQ(SolutionCount, 0);
  EXPECT_EQ(Searching, 0);
}

void StopAtOnce() { Searching = 0; }

TEST_F(CounterTest, AStopAtEntryReturnsMinusTwo) {
  testing::LoadGrid(std::string(81, '.'));
  // The hook clears Searching at the first event call. The solver must notice it there, after
  // exactly one call, and return -2 rather than the 0 of a finished count, with the grid as it
  // was.
  ui.on_do_events = &StopAtOnce;
  const auto before = testing::GridSnapshot::Take();
  EXPECT_EQ(SolveGrid(kSolveCount), -2);
  EXPECT_EQ(ui.do_events, 1);
  EXPECT_TRUE(before.Unchanged());
}

}  // namespace
}  // namespace quill
