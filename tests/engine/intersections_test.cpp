#include "engine/intersections.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill {
namespace {

using namespace testing;  // NOLINT: the case helpers

// Every cell holds 2..9; digit 1 is held by the cells listed.
void OnesAt(std::initializer_list<std::pair<int, int>> cells) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Marks(c, r, "23456789");
  for (const auto& [c, r] : cells) Grid[c][r] |= Pow2[1];
}

// Column A holds 1 only at [A5]; [D5] holds it too.
void ColumnRow() { OnesAt({{1, 5}, {4, 5}}); }
// Column A holds 1 at [A4] and [A6]; [B5] in their box holds it too.
void ColumnBox() { OnesAt({{1, 4}, {1, 6}, {2, 5}}); }
// Row 1 holds 1 at [A1], [B1] and [E1]; every column and row 7 hold two 1s
// in different bands, so only the upper-left box's line [A1] [B1] acts.
void BoxRow() { OnesAt({{1, 1}, {2, 1}, {5, 1}, {1, 7}, {2, 7}, {5, 7}}); }
// Columns C hold 1 at [C2] and [C8], in two bands: row 2's lone [C2] acts.
void RowColumn() { OnesAt({{3, 2}, {3, 8}}); }
// Row 2 holds 1 at [A2] [B2]; every column and the other rows hold two in
// different bands, so row 2's box line acts first, against [C1].
void RowBox() { OnesAt({{1, 2}, {2, 2}, {3, 1}, {1, 8}, {2, 8}, {3, 7}, {7, 1}, {7, 7}}); }
// Digit 1 at the nine cells of columns A, D, G and rows 1, 4, 7: no line acts,
// and each box holds one cell.
void BoxCorners() {
  OnesAt({{1, 1}, {1, 4}, {1, 7}, {4, 1}, {4, 4}, {4, 7}, {7, 1}, {7, 4}, {7, 7}});
}

// As ColumnBox, with an empty cell in column A: column A gives nothing, and
// the first find is column B's lone [B5] against [A4].
void ColumnBoxWithEmptyCell() {
  ColumnBox();
  Grid[1][9] = 0;
}

const std::string kColumnRow =
    "Cell [D5] contains a 1 which conflicts with cell [A5]\r where the 1 must appear due to column requirements.\r";
const std::string kColumnBox =
    "Cell [B5] contains a 1 which conflicts with cells [A4] [A6] \rwhere the 1 must appear due to column "
    "requirements.\r";
const std::string kColumnBoxFromB =
    "Cell [A4] contains a 1 which conflicts with cells [B5] \rwhere the 1 must appear due to column "
    "requirements.\r";
const std::string kRowColumn =
    "Cell [C8] contains a 1 which conflicts with cell [C2]\r where the 1 must appear due to row requirements.\r";
const std::string kRowBox =
    "Cell [C1] contains a 1 which conflicts with cells [A2] [B2] \rwhere the 1 must appear due to row requirements.\r";
const std::string kBoxColumnSingle =
    "Cell [A4] contains a 1 which conflicts with cell [A1]\r where the 1 must appear due to box requirements.\r";
const std::string kBoxRowSingle =
    "Cell [D1] contains a 1 which conflicts with cell [A1]\r where the 1 must appear due to box requirements.\r";
const std::string kBoxRow =
    "Cell [E1] contains a 1 which conflicts with cells [A1] [B1] \rwhere the 1 must appear due to box requirements.\r";

class IntersectionsText : public ::testing::TestWithParam<TextCase> {};
TEST_P(IntersectionsText, Writes) { CheckTextCase(GetParam(), FindIntersections); }
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectionsText,
    ::testing::Values(
        TextCase{"Hint1", ColumnRow, kHint1, {}, "There's a conflict with a column/row intersection.", kTitleBefore,
                 {}, {}},
        TextCase{"Hint2", ColumnRow, kHint2, {},
                 "There's a conflict with a column/row intersection.\rIt involves the number 1", kTitleBefore, {}, {}},
        TextCase{"Hint3ColumnRow", ColumnRow, kHint3, {}, Appended(kColumnRow), "Conflict with column/row intersection",
                 {{1, 5}}, UnitCells({ColumnUnit(1), RowUnit(5)})},
        TextCase{"Hint3ColumnBox", ColumnBox, kHint3, {}, Appended(kColumnBox), "Conflict with column/box intersection",
                 {{1, 4}, {1, 6}}, UnitCells({ColumnUnit(1), BoxUnit(1, 4)})},
        TextCase{"Hint3RowColumn", RowColumn, kHint3, {}, Appended(kRowColumn), "Conflict with row/column intersection",
                 {{3, 2}}, UnitCells({RowUnit(2), ColumnUnit(3)})},
        TextCase{"Hint3RowBox", RowBox, kHint3, {}, Appended(kRowBox), "Conflict with row/box intersection",
                 {{1, 2}, {2, 2}}, UnitCells({RowUnit(2), BoxUnit(1, 1)})},
        TextCase{"Hint3BoxColumnSingle", BoxCorners, kHint3, {}, Appended(kBoxColumnSingle),
                 "Conflict with box/column intersection", {{1, 1}}, UnitCells({BoxUnit(1, 1), ColumnUnit(1)})},
        TextCase{"ExplainBoxRowSingle", BoxCorners, kExplain, {4, 1}, Appended(kBoxRowSingle),
                 "Conflict with box/row intersection", {{1, 1}}, UnitCells({BoxUnit(1, 1), RowUnit(1)})},
        TextCase{"Hint2BoxColumn", BoxCorners, kHint2, {},
                 "There's a conflict with a box/column intersection.\rIt involves the number 1", kTitleBefore, {}, {}},
        TextCase{"Hint3BoxRow", BoxRow, kHint3, {}, Appended(kBoxRow), "Conflict with box/row intersection",
                 {{1, 1}, {2, 1}}, UnitCells({BoxUnit(1, 1), RowUnit(1)})},
        TextCase{"ExplainSelected", ColumnBox, kExplain, {2, 5}, Appended(kColumnBox),
                 "Conflict with column/box intersection", {{1, 4}, {1, 6}}, UnitCells({ColumnUnit(1), BoxUnit(1, 4)})},
        TextCase{"ExplainNoTarget", ColumnBox, kExplain, {9, 9}, kMsgBefore, kTitleBefore, {}, {}},
        TextCase{"EmptyCellStopsItsColumn", ColumnBoxWithEmptyCell, kHint3, {}, Appended(kColumnBoxFromB),
                 "Conflict with column/box intersection", {{2, 5}}, UnitCells({ColumnUnit(2), BoxUnit(1, 4)})}),
    CaseName);

using IntersectionsTest = TechniqueTest;

TEST_F(IntersectionsTest, RemovesTheDigitFromTheOtherUnit) {
  ColumnBox();
  FindIntersections(kApply, changed);
  EXPECT_EQ(changed, -1);
  EXPECT_FALSE(Grid[2][5] & Pow2[1]);
  EXPECT_TRUE(Grid[1][4] & Pow2[1]);
}

TEST_F(IntersectionsTest, LoneGivenClearsItsRowAndBox) {
  // The given 1 at [E5] is column E's only cell holding 1.
  OnesAt({{2, 5}, {6, 6}});
  Given(5, 5, 1);
  FindIntersections(kApply, changed);
  EXPECT_FALSE(Grid[2][5] & Pow2[1]);
  EXPECT_FALSE(Grid[6][6] & Pow2[1]);
  EXPECT_EQ(Grid[5][5], CellGiven | Pow2[1]);
}

TEST_F(IntersectionsTest, GivenIsNeverATarget) {
  OnesAt({{1, 5}});
  Given(4, 5, 1);
  Grid[4][5] |= Pow2[2];  // a given that (wrongly) holds more than its digit
  FindIntersections(kAlert, changed);
  EXPECT_FALSE(Grid[4][5] & CellAlert);
}

TEST_F(IntersectionsTest, BoxCellsOffOneLineGiveNothing) {
  // [A1] [B1] share a row, [C2] is off it; the columns and rows each hold
  // their 1s in two bands.
  OnesAt({{1, 1}, {2, 1}, {3, 2}, {1, 7}, {2, 7}, {3, 8}, {5, 1}, {5, 7}, {6, 2}, {6, 8}});
  FindIntersections(kAlert, changed);
  EXPECT_TRUE(CellsWith(CellAlert).empty());
}

}  // namespace
}  // namespace quill
