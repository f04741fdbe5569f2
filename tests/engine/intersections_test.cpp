#include "engine/intersections.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill {
namespace {

using namespace testing;  // NOLINT: the case helpers

// Every cell holds 2..9; digit 1 is held by the cells listed.
void OnesAt(std::string_view names) {
  FillGrid("23456789");
  ForEachNamed(names, [](std::string_view, CellWord& word) { word |= Pow2[1]; });
}

// Column A holds 1 only at [A5]; [D5] holds it too.
void ColumnRow() { OnesAt("A5 D5"); }
// Column A holds 1 at [A4] and [A6]; [B5] in their box holds it too.
void ColumnBox() { OnesAt("A4 A6 B5"); }
// Row 1 holds 1 at [A1], [B1] and [E1]; every column and row 7 hold two 1s
// in different bands, so only the upper-left box's line [A1] [B1] acts.
void BoxRow() { OnesAt("A1 A7 B1 B7 E1 E7"); }
// Columns C hold 1 at [C2] and [C8], in two bands: row 2's lone [C2] acts.
void RowColumn() { OnesAt("C2 C8"); }
// Row 2 holds 1 at [A2] [B2]; every column and the other rows hold two in
// different bands, so row 2's box line acts first, against [C1].
void RowBox() { OnesAt("A2 A8 B2 B8 C1 C7 G1 G7"); }
// Digit 1 at the nine cells of columns A, D, G and rows 1, 4, 7: no line acts,
// and each box holds one cell.
void BoxCorners() {
  OnesAt("A1 A4 A7 D1 D4 D7 G1 G4 G7");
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

class IntersectionsText : public ::testing::TestWithParam<BoardTextCase> {};
TEST_P(IntersectionsText, Writes) { CheckTextCase(GetParam(), FindIntersections); }

const BoardTextCase kIntersectionsTextCases[] = {
    {"Hint1", ColumnRow, kHint1, {}, "There's a conflict with a column/row intersection.", kPreviousTitle, {}, {}},
    {"Hint2", ColumnRow, kHint2, {},
     "There's a conflict with a column/row intersection.\rIt involves the number 1", kPreviousTitle, {}, {}},
    {"Hint3ColumnRow", ColumnRow, kHint3, {}, Appended(kColumnRow), "Conflict with column/row intersection",
     "A5", UnitCells({ColumnUnit(1), RowUnit(5)})},
    {"Hint3ColumnBox", ColumnBox, kHint3, {}, Appended(kColumnBox), "Conflict with column/box intersection",
     "A4 A6", UnitCells({ColumnUnit(1), BoxUnit(1, 4)})},
    {"Hint3RowColumn", RowColumn, kHint3, {}, Appended(kRowColumn), "Conflict with row/column intersection",
     "C2", UnitCells({RowUnit(2), ColumnUnit(3)})},
    {"Hint3RowBox", RowBox, kHint3, {}, Appended(kRowBox), "Conflict with row/box intersection",
     "A2 B2", UnitCells({RowUnit(2), BoxUnit(1, 1)})},
    {"Hint3BoxColumnSingle", BoxCorners, kHint3, {}, Appended(kBoxColumnSingle),
     "Conflict with box/column intersection", "A1", UnitCells({BoxUnit(1, 1), ColumnUnit(1)})},
    {"ExplainBoxRowSingle", BoxCorners, kExplain, "D1", Appended(kBoxRowSingle),
     "Conflict with box/row intersection", "A1", UnitCells({BoxUnit(1, 1), RowUnit(1)})},
    {"Hint2BoxColumn", BoxCorners, kHint2, {},
     "There's a conflict with a box/column intersection.\rIt involves the number 1", kPreviousTitle, {}, {}},
    {"Hint3BoxRow", BoxRow, kHint3, {}, Appended(kBoxRow), "Conflict with box/row intersection",
     "A1 B1", UnitCells({BoxUnit(1, 1), RowUnit(1)})},
    {"ExplainSelected", ColumnBox, kExplain, "B5", Appended(kColumnBox),
     "Conflict with column/box intersection", "A4 A6", UnitCells({ColumnUnit(1), BoxUnit(1, 4)})},
    {"ExplainNoTarget", ColumnBox, kExplain, "J9", kPreviousMsg, kPreviousTitle, {}, {}},
    {"EmptyCellStopsItsColumn", ColumnBoxWithEmptyCell, kHint3, {}, Appended(kColumnBoxFromB),
     "Conflict with column/box intersection", "B5", UnitCells({ColumnUnit(2), BoxUnit(1, 4)})},
};
INSTANTIATE_TEST_SUITE_P(Cases, IntersectionsText, ::testing::ValuesIn(kIntersectionsTextCases),
                         CaseName<BoardTextCase>);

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
  OnesAt("B5 F6");
  Given(5, 5, 1);
  FindIntersections(kApply, changed);
  EXPECT_FALSE(Grid[2][5] & Pow2[1]);
  EXPECT_FALSE(Grid[6][6] & Pow2[1]);
  EXPECT_EQ(Grid[5][5], CellGiven | Pow2[1]);
}

TEST_F(IntersectionsTest, GivenIsNeverATarget) {
  OnesAt("A5");
  Given(4, 5, 1);
  Grid[4][5] |= Pow2[2];  // a given that (wrongly) holds more than its digit
  FindIntersections(kAlert, changed);
  EXPECT_FALSE(Grid[4][5] & CellAlert);
}

TEST_F(IntersectionsTest, BoxCellsOffOneLineGiveNothing) {
  // [A1] [B1] share a row, [C2] is off it; the columns and rows each hold
  // their 1s in two bands.
  OnesAt("A1 A7 B1 B7 C2 C8 E1 E7 F2 F8");
  FindIntersections(kAlert, changed);
  EXPECT_TRUE(CellsWith(CellAlert).empty());
}

}  // namespace
}  // namespace quill
