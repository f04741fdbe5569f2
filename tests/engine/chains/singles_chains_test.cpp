/*
 * Checks the search for chains on a single digit, where two cells are linked when they are the
 * only holders of that digit in a unit. There are two kinds of find: a ring whose alternate cells
 * clash with each other, and an outside cell that sees both ends of a chain. The tests build
 * either layout with 5s, run one mode, and compare the cells still holding 5, the marks and the
 * text. Limits on the chain length and digits in givens are covered as well.
 */
#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "engine/chains/chains.h"

namespace quill {
namespace {

using namespace quill::testing;

// Bit 5 of a cell word, the candidate bit of digit 5; listing the cells with it shows where a 5 is
// left.
constexpr CellWord kFive = 0x20;

class SinglesChainsTest : public testing::ChainTest {
 protected:
  void Run(int mode) { FindSinglesChains(mode, changed); }
};

// The ring is [A1] [A4] [G4] [H6] [H1]. A 5 in [A1] rules out [A4], forces [G4], rules out [H6]
// and forces [H1], which clashes with [A1] in row 1. So the first, third and fifth cells lose
// their 5.
TEST_F(SinglesChainsTest, WrapCheckRemovesTheDigitFromTheOddCells) {
  FiveRing();
  Run(kApply);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(NamedCellsWith(kFive), "[A4][H6]");
  EXPECT_EQ(NamedCellsWith(SinglesOnChainMark), "");
}

TEST_F(SinglesChainsTest, WrapCheckExplainsAtChainCellOne) {
  FiveRing();
  Run(kHint3);
  EXPECT_EQ(Explanation::Now(),
            (Explanation{"[A1]", "Conflict in singles chain",
                         "Cell [A1] is a link in the following chain of 5's which conflict with each other:|"
                         "  [A1]  [A4]  [G4]  [H6]  [H1]||The 5's in these links can be removed:|  [A1]  [G4]  [H1]",
                         "5 5:[A1][A4][G4][H6][H1]", "[A1][G4][H1]", "[A4][H6]"}));
  EXPECT_EQ(NamedCellsWith(SinglesOnChainMark), "[A1][A4][G4][H1][H6]") << "the interrupted walk stays marked";
}

TEST_F(SinglesChainsTest, WrapCheckExplainsASelectedLaterLink) {
  FiveRing();
  Grid[7][4] |= CellSelected;
  Msg = "before. ";
  Run(kExplain);
  // The expected text is exactly 55 characters long, so the number has to change along with it.
  EXPECT_EQ(Lines(Msg).substr(0, 55), "before. Cell [G4] is a link in the following chain of 5");
}

// Apply takes the 5 from three cells of this ring, but alert marks all five.
TEST_F(SinglesChainsTest, AnOddRingAlertsEveryCellAndChangesNothing) {
  FiveRing();
  Run(kAlert);
  EXPECT_EQ(NamedCellsWith(CellAlert), "[A1][A4][G4][H1][H6]");
  EXPECT_EQ(NamedCellsWith(kFive), "[A1][A4][G4][H1][H6]");
  EXPECT_EQ(changed, 0);
}

// The unnamed namespace keeps this type apart from the types of the same name in the other chain
// tests.
struct TextCase {
  const char* name;
  int mode;
  const char* msg;
};

class SinglesChainsTextTest : public SinglesChainsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(SinglesChainsTextTest, WrapHints) {
  FiveRing();
  MsgTitle = "kept";
  Run(GetParam().mode);
  EXPECT_EQ(Lines(Msg), GetParam().msg);
  EXPECT_EQ(MsgTitle, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SinglesChainsTextTest,
    ::testing::Values(TextCase{"Level1", kHint1, "There's a conflict in a singles chain."},
                      TextCase{"Level2", kHint2, "There's a conflict in a singles chain.|It involves the number 5"}),
    [](const auto& info) { return std::string(info.param.name); });

// [A1] and [A2] are the only 5s in column A, and [B3] and [C2] see both through the box. [A2] and
// [C2] are also alone in row 2, so the result depends on the pair in column A being handled first.
TEST_F(SinglesChainsTest, TwoCellLimitChecksOnlyPairs) {
  FivesIn({{1, 1}, {1, 2}, {2, 3}, {3, 2}});
  MaxSinglesLinks = 2;
  Run(kApply);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(NamedCellsWith(kFive), "[A1][A2]");
}

TEST_F(SinglesChainsTest, EndsCheckExplanation) {
  FivesIn({{1, 1}, {1, 2}, {2, 3}, {3, 2}});
  Run(kHint3);
  EXPECT_EQ(Explanation::Now(),
            (Explanation{"[B3]", "Conflict with singles chain",
                         "Cell [B3] contains a 5 which conflicts with the ends of the following chained cells:|  [A1]  [A2]",
                         "2 5:[A1][A2]", "[A1]", "[A2]"}));
}

TEST_F(SinglesChainsTest, EndsCheckHint) {
  FivesIn({{1, 1}, {1, 2}, {2, 3}, {3, 2}});
  Run(kHint2);
  EXPECT_EQ(Lines(Msg), "There's a conflict with a singles chain.|It involves the number 5");
}

// Each link of the ring is a pair on its own, but no third cell holding 5 sees both of its cells.
TEST_F(SinglesChainsTest, ATwoCellLimitFindsNoRing) {
  FiveRing();
  MaxSinglesLinks = 2;
  Run(kApply);
  EXPECT_EQ(changed, 0);
}

// Unlike the limit of zero below, a limit of one wipes the stale on-chain mark in [B2]. The
// bivalue mark of the XY search in the same cell is left alone.
TEST_F(SinglesChainsTest, ALimitOfOneClearsTheOnChainMarksOnly) {
  FiveRing();
  Grid[2][2] |= SinglesOnChainMark | XYBivalueMark;
  MaxSinglesLinks = 1;
  Run(kApply);
  EXPECT_EQ(NamedCellsWith(SinglesOnChainMark), "");
  EXPECT_EQ(NamedCellsWith(XYBivalueMark), "[B2]");
  EXPECT_EQ(NamedCellsWith(kFive), "[A1][A4][G4][H1][H6]");
}

TEST_F(SinglesChainsTest, ALimitOfZeroSwitchesItOff) {
  FiveRing();
  Grid[2][2] |= SinglesOnChainMark;
  const auto before = GridSnapshot::Take();
  MaxSinglesLinks = 0;
  Run(kApply);
  EXPECT_TRUE(before.Unchanged());
}

struct GivenCase {
  const char* name;
  int second_row;  // column 1 holds 5 in [A1], in row second_row and in the given [A7]
  const char* alerts;
};

class SinglesChainsGivenTest : public SinglesChainsTest, public ::testing::WithParamInterface<GivenCase> {};

// With the given, column A holds three 5s and links nothing. For row 2, box 1 still holds just
// [A1] and [A2], so they are linked and [A7] sees both through the column. For row 4 the two cells
// share no other unit, so there is no chain.
TEST_P(SinglesChainsGivenTest, AGivenFiveBlocksItsUnitsButIsATarget) {
  FillGrid("12346789");
  Put(1, 1, "56");
  Put(1, GetParam().second_row, "57");
  Grid[1][7] = CellGiven | kFive;
  Run(kAlert);
  EXPECT_EQ(NamedCellsWith(CellAlert), GetParam().alerts);
}

INSTANTIATE_TEST_SUITE_P(
    Givens, SinglesChainsGivenTest,
    ::testing::Values(GivenCase{"BoxLinksAndTheGivenSeesBothEnds", 2, "[A7]"},
                      GivenCase{"TheColumnGivesNoLink", 4, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The 6s in column A come first by position, yet the hint names 3: digits are the outer order,
// cells the inner one.
TEST_F(SinglesChainsTest, TheSmallestDigitIsHintedFirst) {
  // A find on 6 in the first column, and one on 3 in the last.
  Board("1245789", "A1=16 A2=123456789 B3=6 J8=13 J9=123456789 H7=3");
  Run(kHint2);
  EXPECT_EQ(Lines(Msg), "There's a conflict with a singles chain.|It involves the number 3");
}

TEST_F(SinglesChainsTest, ExplainWithoutSelectedTargetLeavesEverything) {
  FiveRing();
  Grid[9][9] |= CellSelected;
  Msg = "old";
  MsgTitle = "old title";
  Run(kExplain);
  EXPECT_EQ(Msg, "old");
  EXPECT_EQ(MsgTitle, "old title");
  EXPECT_EQ(Recorded(), "0 0:");
  EXPECT_EQ(NamedCellsWith(CellHighlightA | CellHighlightB | SinglesOnChainMark), "");
}

}  // namespace
}  // namespace quill
