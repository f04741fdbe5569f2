// How the solver lets the window stop it, and how it ends on boards whose
// placed cells clash.
#include <gtest/gtest.h>

#include <chrono>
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

using Clock = std::chrono::steady_clock;

constexpr const char* kEmpty =
    ".................................................................................";
// No solution: the givens leave a 1 no place in the lower-right box. The
// singles find that out only once the guessing reaches the last columns, so
// every search of it runs far longer than a stop takes.
constexpr const char* kNoPlaceForA1 =
    "......1...........................1...................1...........1.............2";

// The window's stop prompt, answered Yes the first time the event loop runs
// once the search has worked for kStopAfter.
constexpr auto kStopAfter = std::chrono::milliseconds(30);
Clock::time_point started, stop_asked;
void StopAfterAWhile() {
  if (stop_asked == Clock::time_point{} && Clock::now() - started >= kStopAfter) {
    stop_asked = Clock::now();
    Searching = 0;
  }
}

class SolverStopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetEngineState();
    ui.on_do_events = &StopAfterAWhile;
    stop_asked = {};
    started = Clock::now();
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

// A long search ends within 0.1 s of the stop.
TEST_P(SolverStopCaseTest, EndsSoonAfterAStopFromTheEventLoop) {
  const StopCase& p = GetParam();
  testing::LoadGrid(p.puzzle);
  SolveMask = p.mask;
  started = Clock::now();
  EXPECT_EQ(SolveGrid(p.mode), -2);
  const auto returned = Clock::now();
  ASSERT_NE(stop_asked, Clock::time_point{}) << "the event loop never ran after the first pass";
  EXPECT_LT(returned - stop_asked, std::chrono::milliseconds(100));
  EXPECT_EQ(Searching, 0) << "as the window left it";
}

INSTANTIATE_TEST_SUITE_P(
    LongSearches, SolverStopCaseTest,
    ::testing::Values(StopCase{"Apply", kSolveApplyLogic, -1, kNoPlaceForA1},
                      StopCase{"Solve", kSolveGame, QuickSolveMask, kNoPlaceForA1},
                      StopCase{"Rate", kSolveForRating, -1, kNoPlaceForA1},
                      // Guessing alone, which the exact counter does not serve.
                      StopCase{"Count", kSolveCount, 0x40000000, kNoPlaceForA1},
                      StopCase{"List", kSolveList, 0x40000006, kNoPlaceForA1}),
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
  ui.on_do_events = nullptr;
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
