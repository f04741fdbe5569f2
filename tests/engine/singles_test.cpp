#include "engine/singles.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill {
namespace {

using namespace testing;  // NOLINT: the case helpers

// Column A holds 1..8 in rows 1 to 8; [A9] keeps 2 and 9.
void ColumnOfEight() {
  for (int r = 1; r <= 8; ++r) Given(1, r, r);
  Put(1, 9, "29");
  FillOpen();
}
// Row 5 holds 1..8 in columns A to H.
void RowOfEight() {
  for (int c = 1; c <= 8; ++c) Given(c, 5, c);
  FillOpen();
}
// The center box holds 1..8; [F6] is open.
void BoxOfEight() {
  int d = 1;
  for (int c = 4; c <= 6; ++c)
    for (int r = 4; r <= 6; ++r)
      if (c != 6 || r != 6) Placed(c, r, d++);
  FillOpen();
}
// Column A with a repeated digit among its eight placed cells.
void ColumnOfEightRepeating() {
  const int digits[] = {1, 1, 3, 4, 5, 6, 7, 8};
  for (int r = 1; r <= 8; ++r) Given(1, r, digits[r - 1]);
  FillOpen();
}

const std::string kLastInColumn =
    "Cell [A9] is the last incomplete cell in column A\rand must contain the last candidate which is a 9.";
const std::string kLastInRow =
    "Cell [J5] is the last incomplete cell in row 5\rand must contain the last candidate which is a 9.";
const std::string kLastInBox =
    "Cell [F6] is the last incomplete cell in the center box\rand must contain the last candidate which is a 9.";

class UnplacedLastCandidateText : public ::testing::TestWithParam<BoardTextCase> {};
TEST_P(UnplacedLastCandidateText, Writes) { CheckTextCase(GetParam(), FindUnplacedLastCandidate); }

const BoardTextCase kUnplacedLastCandidateTextCases[] = {
    {"Hint1", ColumnOfEight, kHint1, {}, "There's an unplaced last candidate.", kPreviousTitle, {}, {}},
    {"Hint2Column", ColumnOfEight, kHint2, {}, "There's an unplaced last candidate.\rIt's in a column.",
     kPreviousTitle, {}, {}},
    {"Hint2Row", RowOfEight, kHint2, {}, "There's an unplaced last candidate.\rIt's in a row.", kPreviousTitle, {}, {}},
    {"Hint2Box", BoxOfEight, kHint2, {}, "There's an unplaced last candidate.\rIt's in a box.", kPreviousTitle, {}, {}},
    {"Hint3Column", ColumnOfEight, kHint3, {}, Appended(kLastInColumn), "Unplaced last candidate",
     "A9", UnitCells({ColumnUnit(1)})},
    {"Hint3Row", RowOfEight, kHint3, {}, Appended(kLastInRow), "Unplaced last candidate", "J5",
     UnitCells({RowUnit(5)})},
    {"Hint3Box", BoxOfEight, kHint3, {}, Appended(kLastInBox), "Unplaced last candidate", "F6",
     UnitCells({BoxUnit(6, 6)})},
    {"ExplainSelected", ColumnOfEight, kExplain, "A9", Appended(kLastInColumn),
     "Unplaced last candidate", "A9", UnitCells({ColumnUnit(1)})},
    {"ExplainOtherCell", ColumnOfEight, kExplain, "B9", kPreviousMsg, kPreviousTitle, {}, {}},
    {"RepeatedDigitNoFind", ColumnOfEightRepeating, kHint1, {}, kPreviousMsg, kPreviousTitle, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, UnplacedLastCandidateText, ::testing::ValuesIn(kUnplacedLastCandidateTextCases),
                         CaseName<BoardTextCase>);

using SinglesTest = TechniqueTest;

TEST_F(SinglesTest, LastCandidateIsPlacedWhateverTheCellHeld) {
  ColumnOfEight();
  FindUnplacedLastCandidate(kApply, changed);
  EXPECT_EQ(Grid[1][9], Pow2[9]);
  EXPECT_EQ(changed, -1);
}

TEST_F(SinglesTest, CompleteUnitIsNoFindEvenWhenRepeating) {
  for (int r = 1; r <= 9; ++r) Given(1, r, r == 9 ? 1 : r);
  FillOpen();
  FindUnplacedLastCandidate(kApply, changed);
  EXPECT_EQ(changed, 0);
}

TEST_F(SinglesTest, CellCompletedByItsColumnIsAlertedOnce) {
  // [A9] is the last cell of column A and also of the lower-left box.
  ColumnOfEight();
  Given(2, 7, 1);
  Given(2, 8, 2);
  Given(2, 9, 3);
  Given(3, 7, 4);
  Given(3, 8, 5);
  Given(3, 9, 6);
  FindUnplacedLastCandidate(kAlert, changed);
  EXPECT_EQ(CellsWith(CellAlert), "A9");
}

// [E5]: its column holds 1..4, its row 5..7 and its box 8; the cell is empty.
void OneUnusedDigit() {
  Placed(5, 1, 1);
  Placed(5, 2, 2);
  Placed(5, 3, 3);
  Given(5, 7, 4);
  Given(1, 5, 5);
  Given(2, 5, 6);
  Given(8, 5, 7);
  Given(4, 4, 8);
  FillOpen();
  Grid[5][5] = 0;
}
// The same with 7 missing from the row: two digits unused.
void TwoUnusedDigits() {
  OneUnusedDigit();
  Grid[8][5] = CellCandidates;
}

const std::string kNakedSingle = "Cell [E5] must contain a 9 because it's the \ronly unused number in its domain.";

class UnplacedNakedSingleText : public ::testing::TestWithParam<BoardTextCase> {};
TEST_P(UnplacedNakedSingleText, Writes) { CheckTextCase(GetParam(), FindUnplacedNakedSingle); }

const BoardTextCase kUnplacedNakedSingleTextCases[] = {
    {"Hint1", OneUnusedDigit, kHint1, {}, "There's an unplaced naked single.", kPreviousTitle, {}, {}},
    {"Hint2", OneUnusedDigit, kHint2, {}, "There's an unplaced naked single.\rIt's in the center box.",
     kPreviousTitle, {}, {}},
    {"Hint3", OneUnusedDigit, kHint3, {}, Appended(kNakedSingle), "Unplaced naked single", "E5",
     UnitCells({ColumnUnit(5), RowUnit(5), BoxUnit(5, 5)})},
    {"ExplainSelected", OneUnusedDigit, kExplain, "E5", Appended(kNakedSingle),
     "Unplaced naked single", "E5", UnitCells({ColumnUnit(5), RowUnit(5), BoxUnit(5, 5)})},
    {"ExplainOtherCell", OneUnusedDigit, kExplain, "E6", kPreviousMsg, kPreviousTitle, {}, {}},
    {"TwoUnusedNoFind", TwoUnusedDigits, kHint1, {}, kPreviousMsg, kPreviousTitle, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, UnplacedNakedSingleText, ::testing::ValuesIn(kUnplacedNakedSingleTextCases),
                         CaseName<BoardTextCase>);

TEST_F(SinglesTest, NakedSingleFillsAnEmptyCell) {
  OneUnusedDigit();
  FindUnplacedNakedSingle(kApply, changed);
  EXPECT_EQ(Grid[5][5], Pow2[9]);
  EXPECT_EQ(changed, -1);
}

TEST_F(SinglesTest, PlacedCellIsNeverATargetEvenWhenWrong) {
  OneUnusedDigit();
  Placed(5, 5, 1);  // contradicts its column
  FindUnplacedNakedSingle(kAlert, changed);
  FindUnplacedLastCandidate(kAlert, changed);
  EXPECT_FALSE(Grid[5][5] & CellAlert);
}

TEST_F(SinglesTest, NakedSingleWalkSeesItsOwnPlacements) {
  // At entry [A9] and [B9] both lack only a 9 around them; once [A9] holds
  // it, [B9] has no unused digit left and is no find.
  for (int r = 1; r <= 8; ++r) Given(1, r, r);
  for (int c = 3; c <= 8; ++c) Given(c, 9, c - 2);  // row 9 holds 1..6 in columns C..H
  Given(2, 1, 7);
  FillOpen();
  FindUnplacedNakedSingle(kApply, changed);
  EXPECT_EQ(Grid[1][9], Pow2[9]);
  EXPECT_EQ(Grid[2][9], CellCandidates);
}

// Digit 1 placed at [D1], [E2], [A4] and [B5]: in the upper-left box only
// [C3] is left for it; its column and row have other room. [C3]'s own
// candidates (2, 3) do not count.
void HiddenInBox() {
  GivensThenOpen(1, "A4 B5 D1 E2");
  Put(3, 3, "23");
}

const std::string kHiddenInBox = "Cell [C3] is the only cell in the upper-left box that can hold the number 1.";
const std::string kHiddenOneAtA5 = "Cell [A5] is the only cell in column A that can hold the number 1.";

class HiddenSinglesText : public ::testing::TestWithParam<BoardTextCase> {};
TEST_P(HiddenSinglesText, Writes) { CheckTextCase(GetParam(), FindHiddenSingles); }

const BoardTextCase kHiddenSinglesTextCases[] = {
    {"Hint1", HiddenOneAtA5, kHint1, {}, "There's a hidden single.", kPreviousTitle, {}, {}},
    {"Hint2Column", HiddenOneAtA5, kHint2, {}, "There's a hidden single.\rIt's in a column.", kPreviousTitle, {}, {}},
    {"Hint2Box", HiddenInBox, kHint2, {}, "There's a hidden single.\rIt's in a box.", kPreviousTitle, {},
     {}},
    {"Hint3Column", HiddenOneAtA5, kHint3, {}, Appended(kHiddenOneAtA5), "Hidden single", {},
     UnitCells({ColumnUnit(1)})},
    {"Hint3Box", HiddenInBox, kHint3, {}, Appended(kHiddenInBox), "Hidden single", {},
     UnitCells({BoxUnit(1, 1)})},
    {"ExplainSelected", HiddenInBox, kExplain, "C3", Appended(kHiddenInBox), "Hidden single", {},
     UnitCells({BoxUnit(1, 1)})},
    {"ExplainOtherCell", HiddenInBox, kExplain, "C2", kPreviousMsg, kPreviousTitle, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, HiddenSinglesText, ::testing::ValuesIn(kHiddenSinglesTextCases),
                         CaseName<BoardTextCase>);

TEST_F(SinglesTest, HiddenSinglePlacesDespiteTheCellsCandidates) {
  HiddenInBox();
  FindHiddenSingles(kApply, changed);
  EXPECT_EQ(Grid[3][3], Pow2[1]);
  EXPECT_EQ(changed, -1);
}

TEST_F(SinglesTest, HiddenSingleIgnoresUnitsWhereTheDigitIsPlaced) {
  // Column A holds its 1; nothing else restricts digit 1.
  Given(1, 5, 1);
  FillOpen();
  FindHiddenSingles(kAlert, changed);
  EXPECT_TRUE(CellsWith(CellAlert).empty());
}

// Every cell but the listed ones lacks digit 1.
void WithoutOnes() { FillGrid("23456789"); }

TEST_F(SinglesTest, HiddenSingleInMarksKeepsOnlyTheDigit) {
  WithoutOnes();
  Put(1, 1, "12");
  FindHiddenSinglesInMarks(kApply, changed);
  EXPECT_EQ(Grid[1][1], Pow2[1]);
  EXPECT_EQ(changed, -1);
}

TEST_F(SinglesTest, HiddenSingleInMarksPassesOverUnitsWithAGivenOrTwoCells) {
  // [A1] is the only non-given 1 of column A, row 1 and its box, but column A
  // and the box hold a given 1 ([A2]) and row 1 a second 1 ([E1]), whose
  // column and box hold another ([E2]), whose row holds the given.
  WithoutOnes();
  Put(1, 1, "12");
  Put(1, 2, "1", true);
  Put(5, 1, "12");
  Put(5, 2, "13");
  FindHiddenSinglesInMarks(kApply, changed);
  EXPECT_EQ(changed, 0);
}

TEST_F(SinglesTest, HiddenSingleInMarksLeavesACellHoldingTheDigitAlone) {
  WithoutOnes();
  Put(1, 1, "1");
  FindHiddenSinglesInMarks(kApply, changed);
  EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace quill
