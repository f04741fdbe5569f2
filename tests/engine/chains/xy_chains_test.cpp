/*
 * Checks the search for chains of two-candidate cells, its limits on length, and the shortcut that
 * finds a shortest chain. `FindXYChains` takes a lower and an upper length: 3, 3 is the wing call
 * and 0, 81 takes every length. The first tests compare marks, candidates and texts on small
 * boards. The later ones hold `ShortestXYChain` to known lengths and `FindShortestXYChains` to a
 * plain loop with one call per length, on puzzles that the other techniques cannot take further.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "chain_fixture.h"
#include "engine/chains/chains.h"
#include "stuck_states.h"

namespace quill {
namespace {

using namespace quill::testing;

class XYChainsTest : public testing::ChainTest {
 protected:
  // [A1] {1,2} - [A5] {2,3} - [F5] {3,4} - [F1] {1,4}: a chain of four on 1
  // with its ends in row 1; [H1] holds 1.
  void FourCells() {
    // If [A1] is not 1 it is 2, so [A5] is 3, [F5] is 4 and [F1] is 1. One end is therefore 1
    // either way, and [H1] cannot be.
    Board("56789", "A1=12 A5=23 F5=34 F1=14 H1=156");
  }
};

// The record starts with the chain length and the negated digit, here 3 and -1. The last two lists
// split the chain into its alternate cells.
TEST_F(XYChainsTest, HintThreeExplainsTheWingsFirstTarget) {
  XYWing();
  FindXYChains(kHint3, 3, 3, changed);
  EXPECT_EQ(Explanation::Now(),
            (Explanation{"[E1]", "Conflict with XY-wing (XY-chain)",
                         "Cell [E1] contains a 1 which conflicts with the ends of the following chained cells:|"
                         "  [A1]  [B1]  [C1]",
                         "3 -1:[A1][B1][C1]", "[B1]", "[A1][C1]"}));
  EXPECT_EQ(NamedCellsWith(XYOnChainMark), "[A1][B1][C1]") << "the marks of the interrupted walk stay";
}

TEST_F(XYChainsTest, ApplyRemovesTheStartDigitFromRowAndBox) {
  XYWing();
  FindXYChains(kApply, 3, 3, changed);
  EXPECT_EQ(changed, -1);
  // The whole word is compared: [E1] is down to two candidates but gets no bivalue mark from this
  // call.
  EXPECT_EQ(Grid[5][1], DigitsOf("45"));
  EXPECT_EQ(Grid[1][2] & CellCandidates, DigitsOf("67"));
  EXPECT_EQ(NamedCellsWith(XYBivalueMark), "[A1][B1][C1]");
  EXPECT_EQ(NamedCellsWith(XYOnChainMark), "");
}

TEST_F(XYChainsTest, AFourCellChainGetsTheChainTitle) {
  FourCells();
  FindXYChains(kHint3, 0, 81, changed);
  EXPECT_EQ(Explanation::Now(),
            (Explanation{"[H1]", "Conflict with XY-chain",
                         "Cell [H1] contains a 1 which conflicts with the ends of the following chained cells:|"
                         "  [A1]  [A5]  [F5]  [F1]",
                         "4 -1:[A1][A5][F5][F1]", "[A5][F1]", "[A1][F5]"}));
}

// Both limits are inclusive, so 3, 3 passes over the chain of four and 4, 4 finds it.
TEST_F(XYChainsTest, TheWingCallNeverSeesChainsOfFour) {
  FourCells();
  FindXYChains(kHint1, 3, 3, changed);
  EXPECT_EQ(Msg, "");
  FindXYChains(kHint1, 4, 4, changed);
  EXPECT_EQ(Msg, "There's a conflict with an XY-chain.");
}

// The title follows the length of the chain found, not the limits of the call.
TEST_F(XYChainsTest, AThreeCellChainFromTheChainCallHasTheWingTitle) {
  XYWing();
  FindXYChains(kHint3, 0, 81, changed);
  EXPECT_EQ(MsgTitle, "Conflict with XY-wing (XY-chain)");
}

// The pair {4,7} is a chain on 4 linked through 7, and also a chain on 7 linked through 4, so row
// 1 loses both digits.
TEST_F(XYChainsTest, TwoEqualCellsFormAChainOfTwoForEachDigit) {
  Board("123456789", "B1=47 F1=47");
  FindXYChains(kApply, 0, 81, changed);
  EXPECT_EQ(changed, -1);
  for (int c : {1, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(Grid[c][1] & CellCandidates, DigitsOf("1235689")) << c;
  changed = 0;
  Board("123456789", "B1=47 F1=47");
  FindXYChains(kApply, 3, 3, changed);
  EXPECT_EQ(changed, 0) << "the wing call sees no chain of two";
}

struct TextCase {
  const char* name;
  const char* target;  // candidates of [J1], seeing both ends [B1] and [F1] {7,8}
  int mode;
  const char* msg;
};

// The fill has no 7 or 8, so [J1] is the one target. With 7, 8 and 9 in it the hint names 7; with
// 8 and 9 the chain on 7 has nothing to act on and the hint names 8.
class XYChainsTextTest : public XYChainsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(XYChainsTextTest, Hints) {
  const TextCase& p = GetParam();
  Board("123456", "B1=78 F1=78");
  Put(9, 1, p.target);
  MsgTitle = "kept";
  FindXYChains(p.mode, 0, 81, changed);
  EXPECT_EQ(Lines(Msg), p.msg);
  EXPECT_EQ(MsgTitle, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XYChainsTextTest,
    ::testing::Values(
        TextCase{"Level1", "789", kHint1, "There's a conflict with an XY-chain."},
        TextCase{"Level2Seven", "789", kHint2, "There's a conflict with an XY-chain.|It involves the number 7"},
        TextCase{"Level2Eight", "89", kHint2, "There's a conflict with an XY-chain.|It involves the number 8"}),
    [](const auto& info) { return std::string(info.param.name); });

// [J1] starts as {1,3} and is itself bivalue. Once its 1 is gone it could no longer carry a chain,
// so the mark has to go in the same step.
TEST_F(XYChainsTest, ABivalueTargetLosesItsMarkWithTheDigit) {
  Board("456789", "A1=12 E1=12 J1=13");
  FindXYChains(kApply, 0, 81, changed);
  EXPECT_EQ(Grid[9][1], DigitsOf("3"));
  EXPECT_EQ(NamedCellsWith(XYBivalueMark), "[A1][E1]");
}

TEST_F(XYChainsTest, ExplainWithoutSelectedTargetRunsToTheEnd) {
  XYWing();
  Grid[9][9] |= CellSelected;
  Msg = "old";
  MsgTitle = "old title";
  // A value set beforehand: the record is printed as "0 5:", which shows that the search did not
  // write to it.
  FoundRow[0] = 5;
  FindXYChains(kExplain, 0, 81, changed);
  EXPECT_EQ(Msg, "old");
  EXPECT_EQ(MsgTitle, "old title");
  EXPECT_EQ(Recorded(), "0 5:");
  EXPECT_EQ(NamedCellsWith(XYOnChainMark), "");
}

// [E1] is the target hint level 3 reports on this board, but here [A2] is selected, so the walk
// must go on past [E1] until it reaches [A2].
TEST_F(XYChainsTest, ExplainPassesOverAnUnselectedTarget) {
  XYWing();
  Grid[1][2] |= CellSelected;
  FindXYChains(kExplain, 3, 3, changed);
  EXPECT_EQ(Lines(Msg),
            "Cell [A2] contains a 1 which conflicts with the ends of the following chained cells:|"
            "  [A1]  [B1]  [C1]");
  EXPECT_EQ(NamedCellsWith(CellSelected), "[A2]");
}

// Unlike the other two chain searches at a limit of one, this one leaves stale marks in place for
// 1 as well as for 0.
TEST_F(XYChainsTest, AMaximumBelowTwoSwitchesItOff) {
  XYWing();
  Grid[9][9] |= ScratchBits;
  const auto before = GridSnapshot::Take();
  for (int max_cells : {0, 1}) {
    FindXYChains(kApply, 0, max_cells, changed);
    EXPECT_TRUE(before.Unchanged()) << max_cells;
  }
  EXPECT_EQ(changed, 0);
}

// Alert only marks the given. Apply then takes the 7 out of it like any other candidate, which
// leaves a word with no digit, just the given and alert bits.
TEST_F(XYChainsTest, AGivenSeeingBothEndsIsATarget) {
  Board("23456", "B1=78 F1=78");
  Grid[9][1] = CellGiven | Pow2[7];
  FindXYChains(kAlert, 0, 81, changed);
  EXPECT_EQ(NamedCellsWith(CellAlert), "[J1]");
  FindXYChains(kApply, 0, 81, changed);
  EXPECT_EQ(Grid[9][1], CellGiven | CellAlert);
}

using ShortestXYChainTest = XYChainsTest;

// Calling with limits 0 and 81 returns the first chain in scan order, a six starting in column A.
// `ShortestXYChain` gives only the length, 4, and leaves no on-chain marks; a second call with
// that length as both limits then finds the chain itself.
TEST_F(ShortestXYChainTest, TheShortestChainIsFoundWhereverTheScanMeetsIt) {
  SixThenFourXYChain();
  FindXYChains(kHint3, 0, 81, changed);
  EXPECT_EQ(Recorded(), "6 -1:[A1][A4][C6][C9][E9][E2]") << "the scan meets the six first";
  InitGridModel();
  SixThenFourXYChain();
  EXPECT_EQ(ShortestXYChain(kHint3, 81), 4);
  EXPECT_EQ(NamedCellsWith(XYOnChainMark), "");
  FindXYChains(kHint3, 4, 4, changed);
  EXPECT_EQ(Recorded(), "4 -7:[G5][G8][J8][J5]");
  EXPECT_EQ(NamedCellsWith(CellSelected), "[H5]");
}

struct ShortestCase {
  const char* name;
  int mode;
  int selected_column, selected_row;  // 0: none
  int max_cells;
  // The length of the shortest chain with a target, or 0 if there is none within the limit.
  int shortest;
};

class ShortestXYChainCaseTest : public ShortestXYChainTest, public ::testing::WithParamInterface<ShortestCase> {};

TEST_P(ShortestXYChainCaseTest, Lengths) {
  const ShortestCase& p = GetParam();
  SixThenFourXYChain();
  if (p.selected_column) Grid[p.selected_column][p.selected_row] |= CellSelected;
  const auto before = GridSnapshot::Take();
  EXPECT_EQ(ShortestXYChain(p.mode, p.max_cells), p.shortest);
  // The bivalue marks are taken off again so that the rest of each word can be compared with the
  // snapshot.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] &= ~XYBivalueMark;
  EXPECT_TRUE(before.Unchanged()) << "only the bivalue marks are added";
}

// A limit equal to the chain's length still finds it, while 3 finds nothing. In explain mode only
// a chain that hits the selected cell counts: [D1] sees [A1] along row 1 and [E2] in its box, the
// ends of the six, so the answer is 6 although a four exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestXYChainCaseTest,
    ::testing::Values(ShortestCase{"HintOne", kHint1, 0, 0, 81, 4},
                      ShortestCase{"HintTwo", kHint2, 0, 0, 81, 4},
                      ShortestCase{"LimitBelowTheFour", kHint1, 0, 0, 3, 0},
                      ShortestCase{"LimitOfTheFour", kHint1, 0, 0, 4, 4},
                      ShortestCase{"ExplainTheSixsTarget", kExplain, 4, 1, 81, 6},
                      ShortestCase{"ExplainNoTarget", kExplain, 2, 2, 81, 0},
                      ShortestCase{"SwitchedOff", kHint1, 0, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One call per length, as the shortest-chain-first loop is written.
void EveryLength(int mode, int max_cells, std::int32_t& changed) {
  // A message is the sign of a find and ends the loop, so `Msg` has to be empty on entry or no
  // length is tried.
  for (int i = 2; i <= max_cells && Msg.empty(); ++i) FindXYChains(mode, i, i, changed);
}

class FindShortestXYChainsTest : public XYChainsTest, public ::testing::WithParamInterface<const char*> {};

// On grids where XY-chains abound (a sample of the hard sets, stuck after
// singles, the wings and singles chains), for the hint levels and for an
// explanation of the cell that hint level 3 selects.
TEST_P(FindShortestXYChainsTest, MatchesOneCallPerLength) {
  const auto puzzles = testing::LoadPuzzles(GetParam());
  if (puzzles.empty()) GTEST_SKIP() << GetParam() << " not found in " << QUILL_DATA_DIR;
  std::vector<const testing::Technique*> others;
  // The names are compared as strings because `name` is a plain pointer. Both XY techniques are
  // left out so that their chains are still there to be found.
  for (const auto& t : testing::kChainTechniques)
    if (t.name != std::string("XY-chains") && t.name != std::string("XY-wing")) others.push_back(&t);
  // Takes every tenth puzzle, starting with the first.
  for (std::size_t i = 0; i < puzzles.size(); i += 10) {
    testing::ApplyUntilStuck(puzzles[i].puzzle, others, [](auto&, auto) { return true; });
    // Marks left by the techniques just applied would otherwise be part of the starting state.
    ClearBitsAllCells(ScratchBits);
    Msg.clear();
    const Outcome start = Outcome::Take();
    // Used for the explanation if hint level 3 selects no cell.
    int selected_column = 5, selected_row = 5;
    // Explain has to come last, as it uses the cell that hint level 3 selected.
    for (int mode : {kHint1, kHint2, kHint3, kExplain}) {
      start.Restore();
      // Selected before the state is taken, so that both searches start with the same selection.
      if (mode == kExplain) Grid[selected_column][selected_row] |= CellSelected;
      const Outcome before = Outcome::Take();
      EveryLength(mode, 81, changed);
      const Outcome expected = Outcome::Take();
      before.Restore();
      FindShortestXYChains(mode, 81, changed);
      EXPECT_TRUE(Outcome::Take() == expected) << "mode " << mode << " on " << puzzles[i].puzzle;
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r)
          if (mode == kHint3 && (Grid[c][r] & CellSelected)) {
            selected_column = c;
            selected_row = r;
          }
    }
    // None of these modes may report a change to the grid.
    EXPECT_EQ(changed, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Data, FindShortestXYChainsTest, ::testing::Values("top1465.txt", "hardest1106.txt"),
                         [](const auto& info) {
                           // Test names in gtest cannot contain a dot, so the name is cut there:
                           // "top1465.txt" becomes "top1465".
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace quill
