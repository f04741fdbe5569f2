// The board's hit tests: the cell under a point at cell and line edges, and
// the candidate a right or double click picks in both pencil-mark layouts.
#include "window/board_hit.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"

namespace quill {
namespace {

using testing::ResetBoardState;

// One point in row 1 and the column it should hit. The point is measured from an edge that the
// layout computes, so a case needs no fixed cell width.
struct HitCase {
  const char* name;
  int prim, sec, border;
  int column;      // the edge of this column (and row 1) ...
  int offset;      // ... plus this many pixels
  int at_end;      // 1: measure from the cell's right edge instead
  int hit_column;  // 0 none
};

class CellAtPointTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(CellAtPointTest, HitsTheCellBetweenItsEdges) {
  const HitCase& c = GetParam();
  ResetBoardState();
  // ResetBoardState has already laid the board out with the start thicknesses, so LayoutBoard must
  // run again after these are set and before CellLeft and CellWidth are read.
  PrimGridThick = c.prim;
  SecGridThick = c.sec;
  ExtBorderThick = c.border;
  LayoutBoard(640, 506, 0);
  const double x = CellLeft(c.column) + (c.at_end ? CellWidth : 0) + c.offset;
  // -1 is no column or row, so a hit that left them unset would fail below. After a miss their
  // values are not checked.
  int column = -1, row = -1;
  const bool hit = CellAtPoint(x, CellTop(1), column, row);
  EXPECT_EQ(hit, c.hit_column != 0);
  if (hit) {
    EXPECT_EQ(column, c.hit_column);
    EXPECT_EQ(row, 1);
  }
}

// Column 1 starts at 10 + 8 = 18, so offset -9 gives x = 9, the last pixel of the border. The
// right edge of column 9 is the first pixel past the cell, where the closing primary line begins.
// With no secondary line, columns 5 and 6 touch, and the right edge of 5 is already the first
// pixel of 6.
INSTANTIATE_TEST_SUITE_P(
    Edges, CellAtPointTest,
    ::testing::Values(HitCase{"LeftEdgeHitsTheColumn", 8, 2, 10, 4, 0, 0, 4},
                      HitCase{"PixelBeforeTheLeftEdgeIsOnTheLine", 8, 2, 10, 4, -1, 0, 0},
                      HitCase{"LastPixelOfTheCell", 8, 2, 10, 5, -1, 1, 5},
                      HitCase{"RightEdgeIsOnTheSecondaryLine", 8, 2, 10, 5, 0, 1, 0},
                      HitCase{"RightEdgeIsTheNextColumnWithoutALine", 8, 0, 10, 5, 0, 1, 6},
                      HitCase{"RightEdgeOfTheGridIsOnTheBorder", 8, 0, 10, 9, 0, 1, 0},
                      HitCase{"BorderBeforeColumnOne", 8, 0, 10, 1, -9, 0, 0},
                      HitCase{"SecondaryLineBeforeColumnFive", 8, 2, 10, 5, -2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellAtPoint, ColumnEdgesWithOnlyPrimaryLines) {
  ResetBoardState();
  PrimGridThick = 8;
  SecGridThick = 0;
  ExtBorderThick = 10;
  LayoutBoard(640, 506, 0);
  EXPECT_EQ(CellLeft(1), 18);
  EXPECT_EQ(CellLeft(4), 26 + 3 * CellWidth);
  int c = 0, r = 0;
  // Points may be fractions of a pixel: half a pixel before the edge is still on the primary line
  // and is not rounded into the cell, while half a pixel below the top of row 2 stays in row 2.
  EXPECT_FALSE(CellAtPoint(CellLeft(4) - 0.5, CellTop(2), c, r));
  EXPECT_TRUE(CellAtPoint(CellLeft(4) - 0.0, CellTop(2) + 0.5, c, r));
  EXPECT_EQ(c, 4);
  EXPECT_EQ(r, 2);
  EXPECT_FALSE(CellAtPoint(-1, -1, c, r));
}

struct PickCase {
  const char* name;
  int layout;
  const char* candidates;
  const char* view;  // "" all nine
  double fx, fy;     // the point as a fraction of the cell's width and height
  bool double_click;
  int digit;         // 0 none
};

class PickCandidateTest : public ::testing::TestWithParam<PickCase> {};

// The candidate strings become one bit per digit. An empty view string leaves ViewMask as
// ResetBoardState set it; otherwise the mask holds just the listed digits, and a single one counts
// as isolated.
TEST_P(PickCandidateTest, PicksTheDigitDrawnThere) {
  const PickCase& c = GetParam();
  ResetBoardState();  // cells 58 x 43
  PencilmarkLayout = c.layout;
  Grid[5][5] = 0;
  for (const char* p = c.candidates; *p; ++p) Grid[5][5] |= Pow2[*p - '0'];
  if (*c.view) {
    ViewMask = 0;
    for (const char* p = c.view; *p; ++p) ViewMask |= Pow2[*p - '0'];
  }
  const double x = CellLeft(5) + c.fx * CellWidth, y = CellTop(5) + c.fy * CellHeight;
  EXPECT_EQ(PickCandidate(5, 5, x, y, c.double_click), c.digit);
}

// In the 3 x 3 layout a third of 58 is taken as 19, so 18.5 is column one and 19 column two, and a
// digit is picked even if the cell lacks it. Up to four candidates fill the quarters in ascending
// order: 1259 puts 5 at the lower left. A pair is split by the diagonal from lower left to upper
// right, which belongs to the higher digit. An isolated digit overrides the position, giving 0 for
// a right click if the cell lacks it.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PickCandidateTest,
    ::testing::Values(
        PickCase{"NineTopRightPicks3EvenWhenMissing", 1, "15", "", 0.95, 0.1, false, 3},
        PickCase{"NineCentre", 1, "12", "", 0.5, 0.5, false, 5},
        PickCase{"NineBottomLeft", 1, "12", "", 0.1, 0.9, true, 7},
        PickCase{"NineJustBeforeTheThirdIsColumnOne", 1, "12", "", 18.5 / 58, 0.1, false, 1},
        PickCase{"NineAtTheThirdIsColumnTwo", 1, "12", "", 19.0 / 58, 0.1, false, 2},
        PickCase{"VariableWithFiveCandidatesUsesNine", 0, "12345", "", 0.95, 0.95, false, 9},
        PickCase{"QuartersLowerLeftOfFour", 0, "1259", "", 0.1, 0.9, false, 5},
        PickCase{"QuartersUpperRightOfFour", 0, "1259", "", 0.9, 0.1, false, 2},
        PickCase{"QuartersLowerRightOfThreeIsNothing", 0, "125", "", 0.9, 0.9, false, 0},
        PickCase{"QuartersHalfHeightIsStillUpper", 0, "1259", "", 0.1, 21.0 / 43, false, 1},
        PickCase{"QuartersHalfWidthIsRight", 0, "1259", "", 29.0 / 58, 0.1, false, 2},
        PickCase{"PairAboveTheDiagonal", 0, "37", "", 0.2, 0.2, false, 3},
        PickCase{"PairBelowTheDiagonal", 0, "37", "", 0.8, 0.8, false, 7},
        PickCase{"PairOnTheDiagonal", 0, "37", "", 0.5, 0.5, true, 7},
        PickCase{"RightClickOnASingle", 0, "8", "", 0.0, 0.0, false, 8},
        PickCase{"RightClickIsolatedDigitHeld", 1, "2569", "6", 0.0, 0.0, false, 6},
        PickCase{"RightClickIsolatedDigitNotHeld", 1, "259", "6", 0.5, 0.5, false, 0},
        PickCase{"DoubleClickIsolatedDigit", 0, "37", "3", 0.9, 0.9, true, 3},
        PickCase{"DoubleClickOnASingleUsesThePosition", 1, "8", "", 0.1, 0.1, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
