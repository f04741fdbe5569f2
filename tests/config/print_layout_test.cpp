// The page layouts of printed new games, on an 8 x 10.5 inch printable area
// at 300 pixels an inch.
#include "config/print_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quill {
namespace {

constexpr double kWidth = 2400, kHeight = 3150;
constexpr int kSolutionRows = -100;  // stands for the solutions row in the table

struct LayoutCase {
  const char* name;
  int list_index;
  int games, side, gap_x, gap_y;
  std::vector<std::pair<int, int>> first_slots;  // top-left corners, slot order
};

class PrintLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PrintLayoutTest, SlotsOfThePage) {
  const LayoutCase& c = GetParam();
  const PageLayout row = c.list_index == kSolutionRows ? SolutionsLayout() : PrintLayout(c.list_index);
  const PageSlots slots = LayOutPage(row, kWidth, kHeight);
  EXPECT_EQ(row.games_per_page, c.games);
  EXPECT_EQ(slots.Count(), c.games);
  EXPECT_EQ(slots.side, c.side);
  EXPECT_EQ(slots.gap_x, c.gap_x);
  EXPECT_EQ(slots.gap_y, c.gap_y);
  for (size_t k = 0; k < c.first_slots.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(slots.Left(static_cast<int>(k)), c.first_slots[k].first);
    EXPECT_EQ(slots.Top(static_cast<int>(k)), c.first_slots[k].second);
  }
}

INSTANTIATE_TEST_SUITE_P(
    At2400x3150, PrintLayoutTest,
    ::testing::Values(
        LayoutCase{"OneGameCentredBothWays", 0, 1, 1680, 360, 735, {{360, 735}}},
        // 0.4 x 3150 = 1260; (3150 - 2520) / 3 = 210; (2400 - 1260) / 2 = 570.
        LayoutCase{"TwoGamesInOneColumn", 1, 2, 1260, 570, 210, {{570, 210}, {570, 1680}}},
        // 0.28 x 3150 = 882; (3150 - 2646) / 4 = 126; (2400 - 882) / 2 = 759.
        LayoutCase{"ThreeGamesInOneColumn", 2, 3, 882, 759, 126, {{759, 126}, {759, 1134}, {759, 2142}}},
        LayoutCase{"FourGames", 3, 4, 960, 160, 410, {{160, 410}, {1280, 410}, {160, 1780}, {1280, 1780}}},
        // 0.35 x 2400 = 840; (2400 - 1680) / 3 = 240; (3150 - 2520) / 4 = 157.5 rounds to 158.
        LayoutCase{"SixGamesGapRoundsHalfToEven", 4, 6, 840, 240, 158, {{240, 158}, {1320, 158}, {240, 1156}}},
        // 0.22 x 3150 = 693; (2400 - 1386) / 3 = 338; (3150 - 2772) / 5 = 75.6 rounds to 76.
        LayoutCase{"EightGames", 5, 8, 693, 338, 76, {{338, 76}, {1369, 76}, {338, 845}}},
        // (2400 - 2079) / 4 = 80.25 rounds to 80.
        LayoutCase{"TwelveGames", 6, 12, 693, 80, 76, {{80, 76}, {853, 76}, {1626, 76}, {80, 845}}},
        LayoutCase{"IndexSevenIsTwelveGames", 7, 12, 693, 80, 76, {{80, 76}}},
        LayoutCase{"IndexMinusOneIsTwelveGames", -1, 12, 693, 80, 76, {{80, 76}}},
        // 0.15 x 3150 is 472.5 on paper: it rounds to 472 (half to even, and
        // in double precision a hair below the half); 102.4 and 45.43 round down.
        LayoutCase{"SolutionPages", kSolutionRows, 24, 472, 102, 45,
                   {{102, 45}, {676, 45}, {1250, 45}, {1824, 45}, {102, 562}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(PrintLayout, HalvesRoundToEven) {
  // 0.7 x 2405 = 1683.5 -> 1684 (even); 0.7 x 2395 = 1676.5 -> 1676.
  EXPECT_EQ(LayOutPage(PrintLayout(0), 2405, 100).side, 1684);
  EXPECT_EQ(LayOutPage(PrintLayout(0), 2395, 100).side, 1676);
}

TEST(PrintLayout, BoardsTooLargeForThePageGiveNegativeGaps) {
  // A wide, low page: one board 0.7 of the width is higher than the page.
  const PageSlots slots = LayOutPage(PrintLayout(0), 1000, 300);
  EXPECT_EQ(slots.side, 700);
  EXPECT_EQ(slots.gap_y, -200);
}

TEST(PrintLayout, AnExtentThatIsNotANumberGivesNoPixels) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const PageSlots slots = LayOutPage(PrintLayout(3), nan, std::numeric_limits<double>::infinity());
  EXPECT_EQ(slots.side, 0);
  EXPECT_EQ(slots.gap_x, 0);
  EXPECT_EQ(slots.gap_y, 0);
}

}  // namespace
}  // namespace quill
