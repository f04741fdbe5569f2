#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "engine/chains/chains.h"

namespace quill {
namespace {

using testing::CellsWith;
using testing::Digits;
using testing::FillGrid;
using testing::Lines;
using testing::Put;
using testing::Recorded;

class XYChainsTest : public testing::ChainTest {
 protected:
  // The only bivalue cells are [A1] {1,2}, [B1] {2,3} and [C1] {1,3}: an
  // XY-wing on 1 whose ends share row 1 and the top-left box.
  void Wing() {
    FillGrid("456789");
    Put(1, 1, "12");
    Put(2, 1, "23");
    Put(3, 1, "13");
    Put(5, 1, "145");
    Put(1, 2, "167");
  }
  // [A1] {1,2} - [A5] {2,3} - [F5] {3,4} - [F1] {1,4}: a chain of four on 1
  // with its ends in row 1; [H1] holds 1.
  void FourCells() {
    FillGrid("56789");
    Put(1, 1, "12");
    Put(1, 5, "23");
    Put(6, 5, "34");
    Put(6, 1, "14");
    Put(8, 1, "156");
  }
};

TEST_F(XYChainsTest, HintThreeExplainsTheWingsFirstTarget) {
  Wing();
  FindXYChains(kHint3, 3, 3, changed);
  EXPECT_EQ(CellsWith(CellSelected), "[E1]");
  EXPECT_EQ(MsgTitle, "Conflict with XY-wing (XY-chain)");
  EXPECT_EQ(Lines(Msg),
            "Cell [E1] contains a 1 which conflicts with the ends of the following chained cells:|"
            "  [A1]  [B1]  [C1]");
  EXPECT_EQ(Recorded(), "3 -1:[A1][B1][C1]");
  EXPECT_EQ(CellsWith(CellHighlightB), "[A1][C1]");
  EXPECT_EQ(CellsWith(CellHighlightA), "[B1]");
  EXPECT_EQ(CellsWith(XYOnChainMark), "[A1][B1][C1]") << "the marks of the interrupted walk stay";
}

TEST_F(XYChainsTest, ApplyRemovesTheStartDigitFromRowAndBox) {
  Wing();
  FindXYChains(kApply, 3, 3, changed);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(Grid[5][1], Digits("45"));
  EXPECT_EQ(Grid[1][2] & CellCandidates, Digits("67"));
  EXPECT_EQ(CellsWith(XYBivalueMark), "[A1][B1][C1]");
  EXPECT_EQ(CellsWith(XYOnChainMark), "");
}

TEST_F(XYChainsTest, AFourCellChainGetsTheChainTitle) {
  FourCells();
  FindXYChains(kHint3, 0, 81, changed);
  EXPECT_EQ(MsgTitle, "Conflict with XY-chain");
  EXPECT_EQ(Lines(Msg),
            "Cell [H1] contains a 1 which conflicts with the ends of the following chained cells:|"
            "  [A1]  [A5]  [F5]  [F1]");
  EXPECT_EQ(Recorded(), "4 -1:[A1][A5][F5][F1]");
  EXPECT_EQ(CellsWith(CellHighlightB), "[A1][F5]");
  EXPECT_EQ(CellsWith(CellHighlightA), "[A5][F1]");
}

TEST_F(XYChainsTest, TheWingCallNeverSeesChainsOfFour) {
  FourCells();
  FindXYChains(kHint1, 3, 3, changed);
  EXPECT_EQ(Msg, "");
  FindXYChains(kHint1, 4, 4, changed);
  EXPECT_EQ(Msg, "There's a conflict with an XY-chain.");
}

TEST_F(XYChainsTest, AThreeCellChainFromTheChainCallHasTheWingTitle) {
  Wing();
  FindXYChains(kHint3, 0, 81, changed);
  EXPECT_EQ(MsgTitle, "Conflict with XY-wing (XY-chain)");
}

TEST_F(XYChainsTest, TwoEqualCellsFormAChainOfTwoForEachDigit) {
  FillGrid("123456789");
  Put(2, 1, "47");
  Put(6, 1, "47");
  FindXYChains(kApply, 0, 81, changed);
  EXPECT_EQ(changed, -1);
  for (int c : {1, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(Grid[c][1] & CellCandidates, Digits("1235689")) << c;
  changed = 0;
  FillGrid("123456789");
  Put(2, 1, "47");
  Put(6, 1, "47");
  FindXYChains(kApply, 3, 3, changed);
  EXPECT_EQ(changed, 0) << "the wing call sees no chain of two";
}

struct TextCase {
  const char* name;
  const char* target;  // candidates of [J1], seeing both ends [B1] and [F1] {7,8}
  int mode;
  const char* msg;
};

class XYChainsTextTest : public XYChainsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(XYChainsTextTest, Hints) {
  const TextCase& p = GetParam();
  FillGrid("123456");
  Put(2, 1, "78");
  Put(6, 1, "78");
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

TEST_F(XYChainsTest, ABivalueTargetLosesItsMarkWithTheDigit) {
  FillGrid("456789");
  Put(1, 1, "12");
  Put(5, 1, "12");
  Put(9, 1, "13");
  FindXYChains(kApply, 0, 81, changed);
  EXPECT_EQ(Grid[9][1], Digits("3"));
  EXPECT_EQ(CellsWith(XYBivalueMark), "[A1][E1]");
}

TEST_F(XYChainsTest, ExplainWithoutSelectedTargetRunsToTheEnd) {
  Wing();
  Grid[9][9] |= CellSelected;
  Msg = "old";
  MsgTitle = "old title";
  FoundRow[0] = 5;
  FindXYChains(kExplain, 0, 81, changed);
  EXPECT_EQ(Msg, "old");
  EXPECT_EQ(MsgTitle, "old title");
  EXPECT_EQ(Recorded(), "0 5:");
  EXPECT_EQ(CellsWith(XYOnChainMark), "");
}

TEST_F(XYChainsTest, ExplainPassesOverAnUnselectedTarget) {
  Wing();
  Grid[1][2] |= CellSelected;
  FindXYChains(kExplain, 3, 3, changed);
  EXPECT_EQ(Lines(Msg),
            "Cell [A2] contains a 1 which conflicts with the ends of the following chained cells:|"
            "  [A1]  [B1]  [C1]");
  EXPECT_EQ(CellsWith(CellSelected), "[A2]");
}

TEST_F(XYChainsTest, AMaximumBelowTwoSwitchesItOff) {
  Wing();
  Grid[9][9] |= ScratchBits;
  const auto before = Take();
  for (int max_cells : {0, 1}) {
    FindXYChains(kApply, 0, max_cells, changed);
    EXPECT_TRUE(Unchanged(before)) << max_cells;
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(XYChainsTest, AGivenSeeingBothEndsIsATarget) {
  FillGrid("23456");
  Put(2, 1, "78");
  Put(6, 1, "78");
  Grid[9][1] = CellGiven | Pow2[7];
  FindXYChains(kAlert, 0, 81, changed);
  EXPECT_EQ(CellsWith(CellAlert), "[J1]");
  FindXYChains(kApply, 0, 81, changed);
  EXPECT_EQ(Grid[9][1], CellGiven | CellAlert);
}

}  // namespace
}  // namespace quill
