/*
 * Runs SolveGrid in its different modes on boards loaded into the global Grid, then checks its
 * result and what it leaves behind. Input and output travel through globals: the tests set Grid
 * and SolveMask before the call, and read Grid, SolutionCount, SolutionsText, UsedMask and the
 * undo history after it. The result is -1 for a solved board, -2 for a stopped search and 0
 * otherwise, which includes a finished count or listing. Known solutions and a brute-force counter
 * serve as independent references.
 */
#include "engine/solver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/history.h"
#include "engine/options.h"
#include "engine/technique.h"
#include "support/brute_force.h"
#include "support/engine_state.h"
#include "support/fake_ui.h"
#include "support/puzzles.h"

namespace quill {
namespace {

using testing::GridDigits;
using testing::LoadGrid;
using testing::LoadPuzzles;
using testing::PuzzleCase;

constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// One solution; singles alone do not finish it, so counting it needs a guess.
constexpr const char* kUnique =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
constexpr const char* kUniqueSolution =
    "652483917978162435314975628825736149791824563436519872269348751547291386183657294";

class SolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, so that nothing from an earlier test leaks in through the globals.
    // Tests that need another mask set it in their own body, after this.
    testing::ResetEngineState();
    SolveMask = QuickSolveMask;
  }
  testing::RecordingUi ui;
};

// Every solution listed is 81 digits, a valid grid, keeps the givens and
// differs from the others.
void ExpectListedSolutions(const std::string& puzzle, int expected) {
  // A count of 26 stands for "more than 25": the 26th solution is counted but not written. So an
  // expected 26 means 25 * 81 = 2025 characters, while an expected 3 means 243.
  const int listed = expected > 25 ? 25 : expected;
  ASSERT_EQ(SolutionsText.size(), static_cast<std::size_t>(81 * listed)) << puzzle;
  std::set<std::string> seen;
  for (int k = 0; k < listed; ++k) {
    const std::string s = SolutionsText.substr(81 * k, 81);
    // On a full grid the brute force has nothing left to fill, so it counts 1 when no digits clash
    // and 0 when some do.
    EXPECT_EQ(testing::BruteForce::Count(s, 2), 1) << "not a valid grid: " << s;
    for (int i = 0; i < 81; ++i)
      if (puzzle[i] >= '1' && puzzle[i] <= '9') {
        // A fatal failure leaves only this helper; the calling test goes on with its next puzzle.
        ASSERT_EQ(s[i], puzzle[i]) << "given lost: " << s;
      }
    EXPECT_TRUE(seen.insert(s).second) << "listed twice: " << s;
  }
}

// Every k-th case of a file, so the sample covers the whole file.
std::vector<PuzzleCase> Sample(const std::string& file, std::size_t every) {
  std::vector<PuzzleCase> out;
  const auto all = LoadPuzzles(file);
  // With every = 250 this takes cases 0, 250, 500 and so on; every must be above 0 or the loop
  // would not end. No cases give an empty sample, which the callers turn into a skip.
  for (std::size_t i = 0; i < all.size(); i += every) out.push_back(all[i]);
  return out;
}

struct DataSet {
  const char* name;
  const char* file;
  std::size_t every;
};

// GoogleTest finds this overload by its name and parameter type and uses it to print the
// parameter, instead of dumping the bytes of the struct.
void PrintTo(const DataSet& set, std::ostream* out) { *out << set.file; }

class SolverDataTest : public SolverTest, public ::testing::WithParamInterface<DataSet> {};

TEST_P(SolverDataTest, CountsUpToTwoAndLeavesTheGrid) {
  const auto cases = Sample(GetParam().file, GetParam().every);
  if (cases.empty()) GTEST_SKIP() << "puzzle data not found: " << GetParam().file;
  for (const auto& pc : cases) {
    LoadGrid(pc.puzzle);
    const auto before = testing::GridSnapshot::Take();
    ASSERT_EQ(SolveGrid(kSolveCount), 0);
    // Counting ends at the second solution, which is enough to tell none, one and several apart. A
    // puzzle listed with 5 solutions must therefore report 2.
    EXPECT_EQ(SolutionCount, pc.count > 2 ? 2 : pc.count) << pc.puzzle;
    EXPECT_TRUE(before.Unchanged()) << pc.puzzle;
    EXPECT_EQ(Searching, 0);
  }
}

TEST_P(SolverDataTest, SolvesToTheKnownSolution) {
  const auto cases = Sample(GetParam().file, GetParam().every);
  if (cases.empty()) GTEST_SKIP() << "puzzle data not found: " << GetParam().file;
  for (const auto& pc : cases) {
    // Only a puzzle with a single solution has one definite grid to compare with.
    if (pc.count != 1) continue;
    LoadGrid(pc.puzzle);
    ASSERT_EQ(SolveGrid(kSolveGame), -1) << pc.puzzle;
    EXPECT_EQ(GridDigits(), pc.solution);
  }
}

TEST_P(SolverDataTest, ListsTheExpectedSolutions) {
  // Listing goes on past the second solution where counting stops, so it gets a quarter of the
  // sample: every 1000th case where the other tests take every 250th.
  const auto cases = Sample(GetParam().file, GetParam().every * 4);
  if (cases.empty()) GTEST_SKIP() << "puzzle data not found: " << GetParam().file;
  SolveMask = 0x40000006;
  for (const auto& pc : cases) {
    LoadGrid(pc.puzzle);
    SolutionsText.clear();
    ASSERT_EQ(SolveGrid(kSolveList), 0);
    // The comparison is not capped as in the counting test, so it holds only for puzzles listed
    // with at most 26 solutions, where the listing stops.
    EXPECT_EQ(SolutionCount, pc.count) << pc.puzzle;
    ExpectListedSolutions(pc.puzzle, pc.count);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SharedData, SolverDataTest,
    ::testing::Values(DataSet{"KnownCounts", "known-counts.txt", 1}, DataSet{"Clue17", "17clue.txt", 250},
                      DataSet{"Top1465", "top1465.txt", 15}, DataSet{"Serg10k", "serg10k.txt", 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolverTest, CountsAgreeWithBruteForceOnThinnedPuzzles) {
  // The known-counts puzzles with their last givens removed one by one give
  // grids of many counts that no data file lists.
  const auto cases = LoadPuzzles("known-counts.txt", 10);
  if (cases.empty()) GTEST_SKIP() << "puzzle data not found: known-counts.txt";
  for (const auto& pc : cases) {
    std::string puzzle = pc.puzzle;
    // Removals add up: the sixth count runs on a puzzle that lacks six givens. Cells already empty
    // are passed over without using up a removal.
    for (int removed = 0, i = 80; removed < 6 && i >= 0; --i) {
      if (puzzle[i] == '.') continue;
      puzzle[i] = '.';
      ++removed;
      LoadGrid(puzzle);
      SolveGrid(kSolveCount);
      EXPECT_EQ(SolutionCount, testing::BruteForce::Count(puzzle, 2)) << puzzle;
    }
  }
}

TEST_F(SolverTest, CountOfASolvedGridIsOne) {
  LoadGrid(kSolved);
  EXPECT_EQ(SolveGrid(kSolveCount), 0);
  EXPECT_EQ(SolutionCount, 1);
}

TEST_F(SolverTest, CountRestoresTheSelection) {
  LoadGrid(kUnique);
  // The selection is a flag in the same word as the candidates, so the snapshot comparison also
  // shows whether it came back.
  Grid[3][4] |= CellSelected;
  const auto before = testing::GridSnapshot::Take();
  SolveGrid(kSolveCount);
  EXPECT_EQ(SolutionCount, 1);
  EXPECT_TRUE(before.Unchanged());
}

TEST_F(SolverTest, CountOfABoardWithoutSolutionIsZero) {
  LoadGrid(kSolved);
  // Row 1 already has its 6 and 7 in columns 4 and 5, so neither of these two cells can take
  // either of its candidates.
  Grid[1][1] = Grid[2][1] = Pow2[6] | Pow2[7];
  EXPECT_EQ(SolveGrid(kSolveCount), 0);
  EXPECT_EQ(SolutionCount, 0);
}

TEST_F(SolverTest, SolveOfASolvedGridPushesNothing) {
  LoadGrid(kSolved);
  EXPECT_EQ(SolveGrid(kSolveGame), -1);
  EXPECT_EQ(UndoCount, 0);
  EXPECT_EQ(GameModified, 0);
}

TEST_F(SolverTest, SolvePushesTheSolvedBoard) {
  LoadGrid(kUnique);
  EXPECT_EQ(SolveGrid(kSolveGame), -1);
  EXPECT_EQ(GridDigits(), kUniqueSolution);
  EXPECT_EQ(UndoCount, 1);
  EXPECT_EQ(GameModified, -1);
  // The history entry holds the board after solving, not the one before it.
  EXPECT_EQ(std::memcmp(GridHistory[1], Grid, sizeof Grid), 0);
}

TEST_F(SolverTest, SolveForRatingLeavesTheSolutionAndPushesNothing) {
  LoadGrid(kUnique);
  EXPECT_EQ(SolveGrid(kSolveForRating), -1);
  EXPECT_EQ(GridDigits(), kUniqueSolution);
  EXPECT_EQ(UndoCount, 0);
}

TEST_F(SolverTest, UsedMaskNamesGuessingAndTheTechniquesUsed) {
  // Without givens there is nothing to deduce from, so a solution can't be reached without
  // guessing.
  LoadGrid(std::string(81, '.'));
  EXPECT_EQ(SolveGrid(kSolveForRating), -1);
  EXPECT_EQ(UsedMask & Pow2[kTrialAndError], Pow2[kTrialAndError]);
  EXPECT_EQ(UsedMask & Pow2[kNakedSingles], Pow2[kNakedSingles]);
  EXPECT_EQ(UsedMask & ~QuickSolveMask, 0);
}

TEST_F(SolverTest, WithoutProgressOrGuessingApplyChangesNothingButTheSelection) {
  LoadGrid(kUnique);
  SolveMask = Pow2[kXWing];  // no routine makes progress here
  Grid[5][5] |= CellSelected;
  auto before = testing::GridSnapshot::Take();
  EXPECT_EQ(SolveGrid(kSolveApplyLogic), 0);
  // Applying logic drops the selection even when it makes no progress, so the flag is taken out of
  // the expected board before comparing.
  before.cells[5][5] &= ~CellSelected;
  EXPECT_TRUE(before.Unchanged());
  EXPECT_EQ(UndoCount, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SolverTest, ApplyingLogicPushesTheChangedBoard) {
  // Row 1 is complete and no other digit follows from it: A2 loses 1, 2 and 3 to its box and keeps
  // six candidates. Only candidates change, so the result is 0, yet the whole run is stored as one
  // undo step.
  LoadGrid("123456789" + std::string(72, '.'));
  SolveMask = Pow2[kNakedSingles] | Pow2[kHiddenSingles];
  EXPECT_EQ(SolveGrid(kSolveApplyLogic), 0);
  EXPECT_EQ(UndoCount, 1);
  EXPECT_EQ(UsedMask & ~SolveMask, 0);
  EXPECT_NE(UsedMask, 0);
}

int g_steps = 0;
// Turns a search without end into a failure, not a hang.
void StopAfterManySteps() {
  // Clearing Searching makes SolveGrid return -2, which fails the result checks of the tests that
  // install this.
  if (++g_steps > 100000) Searching = 0;
}

TEST_F(SolverTest, ApplyWithGuessingOnABoardWithoutSolutionSaysSo) {
  // Two equal givens in row 1: the singles never touch a given, so only the
  // guessing finds out, whatever techniques are on.
  LoadGrid("5......5." + std::string(72, '.'));
  SolveMask = -1;
  ui.on_do_events = ui.on_poll = &StopAfterManySteps;
  const auto before = testing::GridSnapshot::Take();
  EXPECT_EQ(SolveGrid(kSolveApplyLogic), 0);
  // The result 0 also stands for logic that merely got stuck, so the message is what tells the two
  // apart. The check is fatal because the next lines index into the list.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "This sudoku has no solution.");
  EXPECT_EQ(ui.messages[0].style, 0);
  EXPECT_TRUE(before.Unchanged());
  EXPECT_EQ(UndoCount, 0);
}

TEST_F(SolverTest, GuessingTakesTheNakedSinglesAlongWhereNoLevelHoldsThem) {
  // A damaged settings file: the singles of level 1 lie in no level.
  LevelMask[1] = 0;
  ui.on_do_events = ui.on_poll = &StopAfterManySteps;
  LoadGrid(kUnique);
  SolveMask = QuickSolveMask;
  EXPECT_EQ(SolveGrid(kSolveCount), 0);
  EXPECT_EQ(SolutionCount, 1);
  // The board is not loaded again: counting has put the puzzle back into Grid.
  SolveMask = -1;
  EXPECT_EQ(SolveGrid(kSolveForRating), -1);
  EXPECT_EQ(GridDigits(), kUniqueSolution);
  EXPECT_TRUE(UsedMask & Pow2[kNakedSingles]);
}

int g_passes = 0;

TEST_F(SolverTest, ApplyEndsOnTwoCellsThatAreGivenTheSameDigit) {
  // Columns 1 and 2 each have one open cell, both in row 1, and both lack a
  // 9: the unplaced last candidate gives both a 9 and the singles take it
  // from one of them again. Applying the logic must end, storing nothing.
  LoadGrid(std::string(81, '.'));
  const int column1[] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The same digits shifted by three places, so that no row or box holds one twice: rows 2 and 3
  // pair 1 with 4 and 2 with 5.
  const int column2[] = {4, 5, 6, 7, 8, 1, 2, 3};
  for (int r = 2; r <= 9; ++r) {
    Grid[1][r] = CellGiven | Pow2[column1[r - 2]];
    Grid[2][r] = CellGiven | Pow2[column2[r - 2]];
  }
  SolveMask = Pow2[kNakedSingles];
  g_passes = 0;
  ui.on_do_events = [] {
    if (++g_passes > 1000) Searching = 0;  // turns a loop into a failure, not a hang
  };
  EXPECT_EQ(SolveGrid(kSolveApplyLogic), 0);
  EXPECT_LT(g_passes, 1000);
  EXPECT_EQ(Searching, 0);
  EXPECT_EQ(UndoCount, 0);
  EXPECT_TRUE(ui.messages.empty());
  // Either cell may be the one that loses its 9, so both outcomes are accepted.
  EXPECT_TRUE((Grid[1][1] & CellCandidates) == 0 || (Grid[2][1] & CellCandidates) == 0);
}

TEST_F(SolverTest, ListingStopsAfterTwentyFiveAndCountsTwentySix) {
  LoadGrid(std::string(81, '.'));
  SolveMask = 0x40000006;
  EXPECT_EQ(SolveGrid(kSolveList), 0);
  EXPECT_EQ(SolutionCount, 26);
  ExpectListedSolutions(std::string(81, '.'), 26);
  // One caption per solution met, including the 26th, which only reports that there are more.
  ASSERT_EQ(ui.captions.size(), 26u);
  EXPECT_EQ(ui.captions[0], "1 solution");
  EXPECT_EQ(ui.captions[1], "2 solutions");
  EXPECT_EQ(ui.captions[24], "25 solutions");
  EXPECT_EQ(ui.captions[25], "More than 25 solutions");
  EXPECT_EQ(GridDigits(), std::string(81, '.'));
}

TEST_F(SolverTest, ListingAppendsToTheCallersText) {
  LoadGrid(kUnique);
  // The solver does not clear the text, so a caller that wants only the new solutions has to empty
  // it first.
  SolutionsText = "x";
  SolveGrid(kSolveList);
  EXPECT_EQ(SolutionsText, std::string("x") + kUniqueSolution);
}

TEST_F(SolverTest, AStopReturnsAtTheNextPassWithTheSolutionsFoundSoFar) {
  LoadGrid(std::string(81, '.'));
  SolveMask = 0x40000006;
  ui.on_do_events = [] {
    // The condition first holds at the pass after the third solution was recorded, so exactly
    // three grids are in the text.
    if (SolutionCount == 3) Searching = 0;
  };
  EXPECT_EQ(SolveGrid(kSolveList), -2);
  EXPECT_EQ(SolutionCount, 3);
  EXPECT_EQ(SolutionsText.size(), 3u * 81);
  EXPECT_EQ(Searching, 0);  // as the host left it
}

TEST_F(SolverTest, LetsTheEventLoopRunOncePerPass) {
  LoadGrid(kSolved);
  SolveGrid(kSolveCount);
  EXPECT_EQ(ui.do_events, 1);
}

TEST_F(SolverTest, KeepsTheEntryBoardInSlot102) {
  LoadGrid(kUnique);
  SolveGrid(kSolveGame);
  // Solving has overwritten Grid with the solution, so the puzzle is loaded again to compare the
  // backup with.
  LoadGrid(kUnique);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(GridHistory[kSolverBackupSlot][c][r], Grid[c][r]);
}

}  // namespace
}  // namespace quill
