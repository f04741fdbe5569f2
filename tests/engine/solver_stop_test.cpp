// How the solver lets the window stop it, and how it ends on boards whose
// placed cells clash.
#include <gtest/gtest.h>

#include <string>

#include "engine/solver.h"
#include "engine/technique.h"
#include "engine/ui.h"
#include "support/engine_state.h"
#include "support/fake_ui.h"
#include "support/marks.h"
#include "support/puzzles.h"

namespace quill {
namespace {

constexpr const char* kEmpty =
    ".................................................................................";
// A hard puzzle: its search guesses and backs up often.
constexpr const char* kHard =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The steps of a search: each time it lets the event loop run and each poll
// between pass tops. The window's stop prompt answers Yes at step stop_at.
int steps = 0, stop_at = 0, steps_after_stop = 0;
void Step() {
  if (stop_at && steps >= stop_at) ++steps_after_stop;
  if (++steps == stop_at) Searching = 0;
}

class SolverStopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetEngineState();
    ui.on_do_events = ui.on_poll = &Step;
    steps = stop_at = steps_after_stop = 0;
  }
  testing::RecordingUi ui;
};

struct StopCase {
  const char* name;
  int mode;
  std::int32_t mask;
  const char* puzzle;
};

class SolverStopCaseTest : public SolverStopTest, public ::testing::WithParamInterface<StopCase> {};

// A stop asked halfway through a search ends it at that step: nothing more
// is worked out, and the event loop does not run again.
TEST_P(SolverStopCaseTest, EndsAtTheStepAStopIsAskedAt) {
  const StopCase& p = GetParam();
  testing::LoadGrid(p.puzzle);
  SolveMask = p.mask;
  ASSERT_NE(SolveGrid(p.mode), -2);
  const int whole = steps;
  ASSERT_GE(whole, 4) << "too short a search to stop halfway";

  testing::LoadGrid(p.puzzle);
  steps = steps_after_stop = 0;
  stop_at = whole / 2;
  EXPECT_EQ(SolveGrid(p.mode), -2);
  EXPECT_EQ(steps, stop_at);
  EXPECT_EQ(steps_after_stop, 0);
  EXPECT_EQ(Searching, 0) << "as the window left it";
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SolverStopCaseTest,
    ::testing::Values(StopCase{"Apply", kSolveApplyLogic, -1, kHard},
                      StopCase{"Solve", kSolveGame, QuickSolveMask, kHard},
                      StopCase{"Rate", kSolveForRating, -1, kHard},
                      // Guessing alone, which the exact counter does not serve.
                      StopCase{"Count", kSolveCount, 0x40000000, kHard},
                      StopCase{"List", kSolveList, 0x40000006, kEmpty}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClashCase {
  const char* name;
  const char* first;   // two cells of one unit with the same digit: "A1=5" a given,
  const char* second;  // "C8:1" a placed cell that is no given
};

class SolverClashTest : public SolverStopTest, public ::testing::WithParamInterface<ClashCase> {};

// Every mode but 0 ends at its first pass with no solution and the board as
// it was; before, two givens sent it through the whole tree.
TEST_P(SolverClashTest, EndsAtOnceWithNoSolution) {
  const std::pair<int, std::int32_t> modes[] = {
      {kSolveGame, QuickSolveMask}, {kSolveForRating, -1}, {kSolveCount, QuickSolveMask}, {kSolveList, 0x40000006}};
  ui.on_do_events = ui.on_poll = nullptr;
  for (const auto& [mode, mask] : modes) {
    testing::LoadGrid(kEmpty);
    testing::ApplyMark(GetParam().first);
    testing::ApplyMark(GetParam().second);
    const auto before = testing::GridSnapshot::Take();
    SolveMask = mask;
    SolutionsText.clear();
    ui.do_events = 0;
    EXPECT_EQ(SolveGrid(mode), 0) << mode;
    EXPECT_EQ(SolutionCount, 0) << mode;
    EXPECT_EQ(SolutionsText, "") << mode;
    EXPECT_LE(ui.do_events, 2) << mode;
    EXPECT_TRUE(before.Unchanged()) << mode;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SolverClashTest,
                         ::testing::Values(ClashCase{"TwoGivensInARow", "A1=5", "H1=5"},
                                           ClashCase{"TwoGivensInABox", "D4=9", "F6=9"},
                                           ClashCase{"AGivenAndAPlacedCellInAColumn", "C2=1", "C8:1"},
                                           ClashCase{"TwoPlacedCellsInABox", "G7:3", "J9:3"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
