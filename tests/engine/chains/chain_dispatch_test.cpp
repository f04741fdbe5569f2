// The chain and wing rows of the two dispatch tables: techniques 13 to 18
// reach their routines from CheckAlerts and from the solver's table, and
// technique 19 reaches nothing.
#include <gtest/gtest.h>

#include <functional>

#include "chain_fixture.h"
#include "engine/alerts.h"
#include "engine/chains/chains.h"
#include "engine/rater.h"
#include "engine/solver.h"
#include "engine/technique_table.h"
#include "support/engine_state.h"
#include "support/fake_ui.h"
#include "support/puzzles.h"

namespace quill {
namespace {

using namespace quill::testing;

class ChainDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineState(); }
  // Only technique n lies in a level, so a hint reaches no other.
  static void OnlyTechnique(int n) {
    // Level 4 gets the single bit of technique n and the other levels get 0. Hints draw on these
    // masks and not on AlertMask, which the row test sets to 0 before it asks for one.
    for (int level = 1; level <= 5; ++level) LevelMask[level] = level == 4 ? Pow2[n] : 0;
  }
  // Passed by reference to the run functions: -1 after a technique has changed the grid. It keeps
  // its value between calls, so a test that runs several must clear it.
  std::int32_t changed = 0;
  RecordingUi ui;
};

// One technique with a grid it has a find on. The grid is kept as a function so that a test can
// build it afresh for another run.
struct RowCase {
  const char* name;
  int n;
  void (*fixture)();
  const char* hint;
};

class ChainRowTest : public ChainDispatchTest, public ::testing::WithParamInterface<RowCase> {};

// Takes one technique through its three routes: a hint from CheckAlerts, an alert from
// CheckAlerts, and the solver's table. The fixture is rebuilt before each route, because alerts
// leave marks and the solver removes candidates.
TEST_P(ChainRowTest, HintsAlertsAndSolves) {
  const RowCase& p = GetParam();
  OnlyTechnique(p.n);
  AlertMask = 0;
  p.fixture();
  CheckAlerts(kHint1);
  EXPECT_EQ(Msg, p.hint);
  EXPECT_EQ(AlertMask, 0);

  p.fixture();
  AlertMask = Pow2[p.n];
  CheckAlerts(kAlert);
  EXPECT_NE(NamedCellsWith(CellAlert), "");

  p.fixture();
  RunSolverTechnique(p.n, kSolveForRating, changed);
  EXPECT_EQ(changed, -1);
}

// XYWing and XYChains share one hint text, so it is OnlyTechnique, not the message, that tells
// which row answered. kWXYZWing appears with hinges of four and of seven cells' digits, as that
// one row covers the larger sizes too.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChainRowTest,
    ::testing::Values(
        RowCase{"XYWing", kXYWing, XYWing, "There's a conflict with an XY-chain."},
        RowCase{"RemotePairs", kRemotePairs, [] { FourCellRemotePair("125"); },
                "There's a conflict with a Remote Pair."},
        RowCase{"XYChains", kXYChains, SixThenFourXYChain, "There's a conflict with an XY-chain."},
        RowCase{"XYZWing", kXYZWing, [] { HingeOnLine(3, false, 4); }, "There's a conflict with an XYZ-Wing."},
        RowCase{"WXYZWing", kWXYZWing, [] { HingeOnLine(4, false, 4); }, "There's a conflict with a WXYZ-Wing."},
        RowCase{"HingeWingOfSeven", kWXYZWing, [] { HingeOnLine(7, false, 2); },
                "There's a conflict with a Hinge-Wing."},
        RowCase{"SinglesChains", kSinglesChains, FiveRing, "There's a conflict in a singles chain."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainDispatchTest, HintThreeShowsTheShortestXYChainFirst) {
  OnlyTechnique(kXYChains);
  MaxXYLinks = 81;
  SixThenFourXYChain();
  CheckAlerts(kHint3);
  // The chain runs 7-8, 8-9, 9-6, 6-7: if [G5] is not 7, then [G5]=8, [G8]=9, [J8]=6 and [J5]=7.
  // One end is therefore 7, and [H5], in row 5 with both, cannot be. The chain of six comes
  // earlier in the scan but is longer.
  EXPECT_EQ(Recorded(), "4 -7:[G5][G8][J8][J5]");
  EXPECT_EQ(NamedCellsWith(CellSelected), "[H5]");
  EXPECT_EQ(MsgTitle, "Conflict with XY-chain");
}

struct LimitCase {
  const char* name;
  int n;
  int max_xy_links;
  bool finds;
};

class XYLimitTest : public ChainDispatchTest, public ::testing::WithParamInterface<LimitCase> {};

// The XY-wing's row takes no limit; XY-chains are off below two cells.
TEST_P(XYLimitTest, OnTheWing) {
  const LimitCase& p = GetParam();
  MaxXYLinks = p.max_xy_links;
  for (int mode : {kAlert, kHint1, kHint3}) {
    XYWing();
    Msg.clear();
    RunAlertTechnique(p.n, mode, changed);
    // The modes show a find in different ways: an alert marks cells, the first hint writes Msg and
    // the third selects a cell. Any of these counts as a find.
    EXPECT_EQ(NamedCellsWith(CellAlert | CellSelected) != "" || !Msg.empty(), p.finds) << "mode " << mode;
  }
  XYWing();
  // The alert runs above were handed the same variable, so it is cleared before the solver's
  // result is read.
  changed = 0;
  RunSolverTechnique(p.n, kSolveForRating, changed);
  EXPECT_EQ(changed != 0, p.finds);
}

// The limit counts cells. The wing [A1] [B1] [C1] is a chain of three, so XY-chains miss it at 2
// and find it at 3, while the wing's own row finds it even at 0.
INSTANTIATE_TEST_SUITE_P(Limits, XYLimitTest,
                         ::testing::Values(LimitCase{"ChainsOffAtZero", kXYChains, 0, false},
                                           LimitCase{"ChainsOffAtOne", kXYChains, 1, false},
                                           LimitCase{"ChainsOfTwoMissTheWing", kXYChains, 2, false},
                                           LimitCase{"ChainsOfThreeFindIt", kXYChains, 3, true},
                                           LimitCase{"WingAtZero", kXYWing, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hinge of five in column 1 comes first in the scan; a hinge of four in
// column 9 is found first because size 4 is tried first.
void HingesOfFiveAndFour() {
  // This call has to come first, since it refills the whole grid and would wipe the column 9
  // cells.
  HingeOnLine(5, false, 2);
  Put(9, 1, "1234");
  Put(9, 2, "12");
  Put(9, 3, "13");
  Put(9, 4, "14");
  Put(9, 9, "1");
}

TEST_F(ChainDispatchTest, WingSizesFourToNineStopAtTheFirstFind) {
  OnlyTechnique(kWXYZWing);
  HingesOfFiveAndFour();
  CheckAlerts(kHint2);
  EXPECT_EQ(Lines(Msg), "There's a conflict with a WXYZ-Wing.||The hinge cell is [J1]");
  HingesOfFiveAndFour();
  RunSolverTechnique(kWXYZWing, kSolveForRating, changed);
  // [J9] held only a 1, so losing it leaves no candidates. [A9] keeps its 1 because the pass ended
  // with the hinge of four.
  EXPECT_EQ(Grid[9][9] & CellCandidates, 0);
  EXPECT_EQ(Grid[1][9] & CellCandidates, DigitsOf("1")) << "size 5 waits for the next pass";
}

TEST_F(ChainDispatchTest, TechniqueNineteenNeverRuns) {
  for (void (*fixture)() : {XYWing, FiveRing, SixThenFourXYChain}) {
    fixture();
    Msg.clear();
    EXPECT_FALSE(RunAlertTechnique(kInferenceChains, kHint1, changed));
    RunSolverTechnique(kInferenceChains, kSolveForRating, changed);
    EXPECT_EQ(Msg, "");
    EXPECT_EQ(changed, 0);
  }
  OnlyTechnique(kInferenceChains);
  AlertMask = Pow2[kInferenceChains];
  FiveRing();
  CheckAlerts(kHint1);
  EXPECT_EQ(Msg, "");
  const auto puzzles = LoadPuzzles("top1465.txt", 1);
  // The skip comes after the checks on built grids, so those run even where the puzzle file is
  // absent.
  if (puzzles.empty()) GTEST_SKIP() << "top1465.txt not found in " << QUILL_DATA_DIR;
  LoadGrid(puzzles[0].puzzle);
  SolveMask = Pow2[kInferenceChains];
  SolveGrid(kSolveForRating);
  EXPECT_EQ(UsedMask, 0);
}

// Rated Very hard with naked and hidden singles and pairs, hidden pairs, a
// Swordfish and XY-chains.
constexpr const char* kNeedsXYChains =
    "7.....48....6.1..........2....3..6.52...8..............53.....1.6.1.........4.7..";

TEST_F(ChainDispatchTest, TheRaterIgnoresTheUsersChainLimits) {
  LoadGrid(kNeedsXYChains, false);
  RateGame();
  // Copied because the second RateGame writes the same globals.
  const std::int32_t rating = Rating, used = UsedMask;
  // The puzzle must need XY-chains. Otherwise a limit of 0, which switches them off elsewhere,
  // could not alter the rating and the comparison would prove nothing.
  EXPECT_TRUE(used & Pow2[kXYChains]);
  MaxXYLinks = MaxRPLinks = MaxSinglesLinks = 0;
  LoadGrid(kNeedsXYChains, false);
  RateGame();
  EXPECT_EQ(Rating, rating);
  EXPECT_EQ(UsedMask, used);
  // The user's own limit must still be in place once the rating is done.
  EXPECT_EQ(MaxXYLinks, 0);
}

}  // namespace
}  // namespace quill
