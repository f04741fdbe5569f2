/*
 * Checks the remote pair search on small boards where the finds are known beforehand. Each test
 * lays out a board, may preset marks, a message or a chain limit, calls the search in one mode
 * through `Run`, and then reads the grid words and the global message and record fields. The apply
 * mode removes candidates and sets `changed` to -1, the alert mode only marks cells, and the hint
 * and explain modes write text. Which marks survive a call is tested too, since an interrupted
 * walk leaves some behind.
 */
#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "engine/chains/chains.h"

namespace quill {
namespace {

using namespace quill::testing;

class RemotePairsTest : public testing::ChainTest {
 protected:
  void Run(int mode) { FindRemotePairs(mode, changed); }
};

// [B1] and [F1] take 4 and 7 between them, so the rest of row 1 loses both digits. [B2] shares a
// box with [B1] but does not see [F1], and keeps all nine.
TEST_F(RemotePairsTest, TwoCellsInARowActLikeANakedPair) {
  Board("123456789", "B1=47 F1=47");
  Run(kApply);
  EXPECT_EQ(changed, -1);
  for (int c : {1, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(Grid[c][1] & CellCandidates, DigitsOf("1235689")) << c;
  EXPECT_EQ(Grid[2][2] & CellCandidates, DigitsOf("123456789")) << "the box is not shared";
  EXPECT_EQ(NamedCellsWith(RemotePairsBivalueMark), "[B1][F1]");
  EXPECT_EQ(NamedCellsWith(RemotePairsOnChainMark | RemotePairsEndPeerMark), "");
}

// Sharing a row and a box gives 13 targets: seven other cells in the box and six more in the row.
TEST_F(RemotePairsTest, TwoCellsInARowAndBoxClearBoth) {
  Board("123456789", "A1=47 C1=47");
  Run(kAlert);
  EXPECT_EQ(NamedCellsWith(CellAlert), "[A2][A3][B1][B2][B3][C2][C3][D1][E1][F1][G1][H1][J1]");
}

// Along the chain the digits alternate: a 1 in [A1] forces 2 in [A4], 1 in [C5] and 2 in [H5].
// Starting with 2 swaps them all, so the ends always differ and [H1], which sees both, can be
// neither 1 nor 2.
TEST_F(RemotePairsTest, AFourCellChainIsCheckedAgainstItsEnds) {
  FourCellRemotePair("125");
  Run(kHint3);
  EXPECT_EQ(Explanation::Now(),
            (Explanation{"[H1]", "Conflict with remote pair",
                         "Cell [H1] contains a 1 and a 2 which conflicts with the following chain of remote pairs:|"
                         "  [A1]  [A4]  [C5]  [H5]",
                         "4 0:[A1][A4][C5][H5]", "[A4][H5]", "[A1][C5]"}));
}

TEST_F(RemotePairsTest, ApplyRemovesBothDigitsFromATarget) {
  FourCellRemotePair("125");
  Run(kApply);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(Grid[8][1] & CellCandidates, DigitsOf("5"));
  EXPECT_EQ(NamedCellsWith(CellAlert | CellSelected | CellHighlightA | CellHighlightB), "");
}

struct TextCase {
  const char* name;
  const char* target;  // candidates of [H1]
  int mode;
  const char* msg;
};

// The fixture already derives from the gtest base class, so only the parameter interface is added
// here.
class RemotePairsTextTest : public RemotePairsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(RemotePairsTextTest, Texts) {
  const TextCase& p = GetParam();
  FourCellRemotePair(p.target);
  MsgTitle = "kept";
  Run(p.mode);
  EXPECT_EQ(Lines(Msg), p.msg);
  EXPECT_EQ(MsgTitle, "kept");
  // A count of zero shows that these two hint levels record no chain; level 3 does.
  EXPECT_EQ(FoundCol[0], 0);
  EXPECT_EQ(NamedCellsWith(RemotePairsOnChainMark), "[A1][A4][C5][H5]") << "the walk stopped where it stood";
}

INSTANTIATE_TEST_SUITE_P(
    Hints, RemotePairsTextTest,
    ::testing::Values(TextCase{"Level1", "25", kHint1, "There's a conflict with a Remote Pair."},
                      TextCase{"Level2Smallest", "125", kHint2,
                               "There's a conflict with a Remote Pair.|It involves the number 1"},
                      TextCase{"Level2Second", "259", kHint2,
                               "There's a conflict with a Remote Pair.|It involves the number 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemotePairsTest, ExplainsOneDigitWithoutAnd) {
  FourCellRemotePair("259");
  Grid[8][1] |= CellSelected;
  Msg = "before. ";
  Run(kExplain);
  EXPECT_EQ(Lines(Msg),
            "before. Cell [H1] contains a 2 which conflicts with the following chain of remote pairs:|"
            "  [A1]  [A4]  [C5]  [H5]");
}

// [E5] is selected but is no target, so the walk runs to its end and clears its own marks, while
// the old message, title and record stay.
TEST_F(RemotePairsTest, ExplainWithoutSelectedTargetChangesNothingButMarks) {
  FourCellRemotePair("125");
  Grid[5][5] |= CellSelected;
  FoundCol[0] = 0;
  FoundRow[0] = 7;
  Msg = "old";
  MsgTitle = "old title";
  Run(kExplain);
  EXPECT_EQ(Msg, "old");
  EXPECT_EQ(MsgTitle, "old title");
  EXPECT_EQ(FoundRow[0], 7);
  EXPECT_EQ(NamedCellsWith(CellHighlightA | CellHighlightB | CellAlert), "");
  EXPECT_EQ(NamedCellsWith(RemotePairsOnChainMark | RemotePairsEndPeerMark), "");
  EXPECT_EQ(changed, 0);
}

TEST_F(RemotePairsTest, ALimitOfThreeChecksNoChainOfFour) {
  FourCellRemotePair("125");
  MaxRPLinks = 3;
  Run(kHint1);
  EXPECT_EQ(Msg, "");
}

// A limit of one still clears a stale end-peer mark and marks the bivalue cells. A limit of zero,
// tested next, leaves even the stale mark alone.
TEST_F(RemotePairsTest, ALimitOfOneFindsNothingButLeavesTheBivalueMarks) {
  Board("123456789", "B1=47 F1=47");
  Grid[9][9] |= RemotePairsEndPeerMark;
  MaxRPLinks = 1;
  Run(kApply);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(Grid[1][1], DigitsOf("123456789"));
  EXPECT_EQ(NamedCellsWith(ScratchBits), "[B1][F1]");
}

TEST_F(RemotePairsTest, ALimitOfZeroSwitchesItOff) {
  Board("123456789", "B1=47 F1=47");
  Grid[9][9] |= RemotePairsEndPeerMark;
  const auto before = GridSnapshot::Take();
  MaxRPLinks = 0;
  Run(kApply);
  EXPECT_TRUE(before.Unchanged());
  EXPECT_EQ(changed, 0);
}

TEST_F(RemotePairsTest, EveryOrientationAlertsTheSameTarget) {
  FourCellRemotePair("125");
  Run(kAlert);
  EXPECT_EQ(NamedCellsWith(CellAlert), "[H1]");
  EXPECT_EQ(Grid[8][1] & CellCandidates, DigitsOf("125"));
}

// The fill lacks 4 and 7, which leaves the given 7 in [J1] as the one possible target.
TEST_F(RemotePairsTest, AGivenSeeingBothEndsIsATarget) {
  Board("1235689", "B1=47 F1=47");
  Grid[9][1] = CellGiven | Pow2[7];
  Run(kAlert);
  EXPECT_EQ(NamedCellsWith(CellAlert), "[J1]");
}

}  // namespace
}  // namespace quill
