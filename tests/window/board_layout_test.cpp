// The board layout: cell sizes, board size and place, font sizes and the
// toolbar buttons, from the client area and the line settings.
#include "window/board_layout.h"

#include <gtest/gtest.h>

#include <array>

#include "game/settings.h"

namespace quill {
namespace {

// One client area with its line settings, and the sizes, place and fonts expected from them. The
// test copies p, s, b and m into the primary, secondary, border and margin thicknesses.
struct LayoutCase {
  const char* name;
  int client_width, client_height;
  int show_toolbar;
  int p, s, b, m;
  int cell_width, cell_height;
  int board_width, board_height, board_left, board_top;
  double digit, pair, quad, mark;
};

class BoardLayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // The settings and the layout are globals that outlive a test, so each case starts from the
  // start values.
  void SetUp() override {
    SetSettingStartValues("");
    SetBoardLayoutStartValues();
  }
};

TEST_P(BoardLayoutTest, SizesAndPlacesTheBoard) {
  const LayoutCase& c = GetParam();
  ShowToolbar = c.show_toolbar;
  PrimGridThick = c.p;
  SecGridThick = c.s;
  ExtBorderThick = c.b;
  ExtMarginThick = c.m;
  // The toolbar height is passed in every case, but takes no room when ShowToolbar is 0: at 640 x
  // 560 the cells grow from 43 to 49 high.
  LayoutBoard(c.client_width, c.client_height, ToolbarDesignHeight);
  EXPECT_EQ(CellWidth, c.cell_width);
  EXPECT_EQ(CellHeight, c.cell_height);
  EXPECT_EQ(BoardWidth, c.board_width);
  EXPECT_EQ(BoardHeight, c.board_height);
  EXPECT_EQ(BoardLeft, c.board_left);
  EXPECT_EQ(BoardTop, c.board_top);
  EXPECT_NEAR(DigitFontSize, c.digit, 0.005);
  EXPECT_NEAR(PairFontSize, c.pair, 0.005);
  EXPECT_NEAR(QuadFontSize, c.quad, 0.005);
  EXPECT_NEAR(MarkFontSize, c.mark, 0.005);
}

// In the first case the cell height is (560 - 54 - 2 * 30 - 2 * 10 - 4 * 8) / 9 = 43, rounded
// down. The board is then 9 * 43 + 52 = 439 high, and its top is (560 + 54 - 439) / 2 = 87. The
// fonts are 2/3, 1/3, 1/4 and 1/5 of the smaller cell side, here 43.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardLayoutTest,
    ::testing::Values(
        LayoutCase{"DefaultsWithToolbar", 640, 560, -1, 8, 0, 10, 30, 58, 43, 574, 439, 33, 87,
                   28.667, 14.333, 10.75, 8.6},
        LayoutCase{"ToolbarHidden", 640, 560, 0, 8, 0, 10, 30, 58, 49, 574, 493, 33, 33, 32.667,
                   16.333, 12.25, 9.8},
        // The computed cell height is negative: cells of one pixel, fonts from m = 1.
        LayoutCase{"WindowTooLow", 640, 100, -1, 8, 0, 10, 30, 58, 1, 574, 61, 33, 46, 0.667,
                   0.333, 0.25, 0.2},
        // A board larger than the window: both places negative, halved towards zero.
        LayoutCase{"WindowTooSmall", 50, 40, 0, 8, 2, 10, 30, 1, 1, 73, 73, -11, -16, 0.667,
                   0.333, 0.25, 0.2},
        LayoutCase{"SecondaryLinesAndSquareCells", 574, 574, 0, 8, 2, 10, 30, 50, 50, 514, 514,
                   30, 30, 33.333, 16.667, 12.5, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardLayout, CellEdgesStepOverSecondaryAndPrimaryLines) {
  SetSettingStartValues("");
  PrimGridThick = 8;
  SecGridThick = 2;
  ExtBorderThick = 10;
  ExtMarginThick = 30;
  ShowToolbar = 0;
  LayoutBoard(574, 574, 0);
  // The table below holds for cells of 50 only, so another width ends the test here.
  ASSERT_EQ(CellWidth, 50);
  // Column 1 starts after the border and a primary line, 10 + 8. Each step is 50 + 2 over a
  // secondary line, but 50 + 8 from column 3 to 4 and from 6 to 7.
  const std::array<int, 9> lefts = {18, 70, 122, 180, 232, 284, 342, 394, 446};
  for (int c = 1; c <= 9; ++c) {
    EXPECT_EQ(CellLeft(c), lefts[c - 1]) << "column " << c;
    EXPECT_EQ(CellTop(c), lefts[c - 1]) << "row " << c;
  }
  // Column 9 ends at 495, the last primary line covers 496..503, the border 504..513.
  EXPECT_EQ(CellLeft(9) + CellWidth + PrimGridThick + ExtBorderThick, BoardWidth);
}

struct ToolbarCase {
  const char* name;
  int client_width;
  int width, gap, first_left;
};

class ToolbarLayoutTest : public ::testing::TestWithParam<ToolbarCase> {};

// Buttons 0 to 11 form the upper row. Buttons 12 to 14 each span four of them with the three gaps
// between, so they start where buttons 0, 4 and 8 do.
TEST_P(ToolbarLayoutTest, SpreadsTheButtons) {
  const ToolbarCase& c = GetParam();
  SetSettingStartValues("");
  LayoutBoard(c.client_width, 500, ToolbarDesignHeight);
  EXPECT_EQ(ToolbarWidth, c.client_width - 2);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(ToolWidth[i], c.width) << "button " << i;
    EXPECT_EQ(ToolLeft[i], c.first_left + i * (c.width + c.gap)) << "button " << i;
  }
  for (int i = 12; i < 15; ++i) {
    EXPECT_EQ(ToolWidth[i], 4 * c.width + 3 * c.gap) << "button " << i;
    EXPECT_EQ(ToolLeft[i], ToolLeft[4 * (i - 12)]) << "button " << i;
  }
}

// The row is centred in the toolbar. At 650 it takes 12 * 48 + 11 * 6 = 642 of 648 pixels and
// starts at 3. At 402 the buttons stay 40 wide, and 480 pixels in 400 start at -40.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolbarLayoutTest,
    ::testing::Values(ToolbarCase{"WideGapsCapped", 650, 48, 6, 3},
                      // x0 = 4.5 rounds to the even 4.
                      ToolbarCase{"HalfPixelToEven", 502, 40, 1, 4},
                      // x0 = 5.5 rounds to the even 6.
                      ToolbarCase{"HalfPixelUpToEven", 504, 40, 1, 6},
                      ToolbarCase{"NarrowRowRunsPastBothEnds", 402, 40, 0, -40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolbarLayout, WideButtonsOfTheDesignWidth) {
  SetSettingStartValues("");
  LayoutBoard(650, 500, ToolbarDesignHeight);
  EXPECT_EQ(ToolWidth[12], 210);
  EXPECT_EQ(ToolLeft[12], 3);
  EXPECT_EQ(ToolLeft[13], 219);
  EXPECT_EQ(ToolLeft[14], 435);
  EXPECT_EQ(ToolLeft[11] + ToolWidth[11] - 1, 644);  // the last upper button ends at 644
}

TEST(ToolbarLayout, ToolbarNeverNarrowerThanNothing) {
  SetSettingStartValues("");
  LayoutBoard(1, 500, ToolbarDesignHeight);
  // 1 - 2 would be -1, so the width stops at 0. The row of 480 pixels is still centred on it,
  // which gives -240.
  EXPECT_EQ(ToolbarWidth, 0);
  EXPECT_EQ(ToolWidth[0], 40);
  EXPECT_EQ(ToolLeft[0], -240);
}

// The upper row covers pixels 3 to 28 and the lower row 32 to 49, so both fit into the height of
// 54.
TEST(ToolbarLayout, DesignGeometryInPixels) {
  EXPECT_EQ(ToolbarDesignHeight, 54);
  EXPECT_EQ(ToolbarLeft, 1);
  EXPECT_EQ(ToolUpperTop, 3);
  EXPECT_EQ(ToolUpperHeight, 26);
  EXPECT_EQ(ToolLowerTop, 32);
  EXPECT_EQ(ToolLowerHeight, 18);
}

}  // namespace
}  // namespace quill
