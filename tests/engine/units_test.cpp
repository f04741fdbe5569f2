/*
 * Checks the lookup tables in Units and the digit trackers built on them. The tables are compared
 * with known cells and with each other; UnitDigitCounts and DigitPlaces are compared with a plain
 * count over random boards in Grid, which come from fixed seeds and so can be repeated.
 */
#include "engine/units.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/random.h"
#include "support/engine_state.h"

namespace quill {
namespace {

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetEngineState(); }
  // A board of random candidate sets, some empty, with other bits set too.
  void RandomBoard(unsigned seed) {
    init_genrand(seed);
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        const auto bits = static_cast<CellWord>(genrand_real2() * 1024) & CellCandidates;
        // bits & -bits keeps only the lowest candidate, so {4,6} becomes {4} and an empty set
        // stays empty; about four cells in ten are cut down this way. The two extra flags must not
        // disturb the digit counts.
        Grid[c][r] = (genrand_real2() < 0.4 ? bits & -bits : bits) | CellSolution | CellSelected;
      }
  }
};

TEST_F(UnitsTest, WalksFollowTheScanOrder) {
  EXPECT_EQ(Units.unit[ColumnUnit(3)][8], MakeCell(3, 9));
  EXPECT_EQ(Units.unit[RowUnit(2)][4], MakeCell(5, 2));
  // Boxes box column by box column, each walked column by column.
  EXPECT_EQ(Units.unit[18 + 1][0], MakeCell(1, 4));
  EXPECT_EQ(Units.unit[18 + 3][0], MakeCell(4, 1));
  EXPECT_EQ(Units.unit[BoxUnit(5, 5)][1], MakeCell(4, 5));
  EXPECT_EQ(Units.order[9], MakeCell(2, 1));
}

TEST_F(UnitsTest, EachCellHasTwentyDistinctPeersInItsUnits) {
  for (const CellRef cell : Units.order) {
    std::set<std::pair<int, int>> peers;
    for (const CellRef p : Units.peers[cell.column][cell.row]) {
      EXPECT_FALSE(p == cell);
      EXPECT_TRUE(p.column == cell.column || p.row == cell.row || BoxUnit(p.column, p.row) == BoxUnit(cell.column, cell.row));
      peers.insert({p.column, p.row});
    }
    // 8 in the column, 8 in the row and 4 more in the box make 20; a repeated peer would shrink
    // the set.
    EXPECT_EQ(peers.size(), 20u);
    for (int k = 0; k < 3; ++k) {
      const int u = Units.units[cell.column][cell.row][k];
      // place is the inverse of unit: it gives the cell's slot within each of its three units.
      EXPECT_EQ(Units.unit[u][Units.place[cell.column][cell.row][k]], cell);
    }
  }
}

TEST_F(UnitsTest, UnitNamesAndDetails) {
  EXPECT_EQ(UnitName(ColumnUnit(9)), "column J");
  EXPECT_EQ(UnitName(RowUnit(4)), "row 4");
  EXPECT_EQ(UnitName(BoxUnit(8, 5)), "the center-right box");
  EXPECT_STREQ(UnitDetail(KindOfUnit(BoxUnit(1, 1))), "It's in a box.");
}

TEST_F(UnitsTest, DigitCountsAgreeWithCountingCellByCell) {
  for (unsigned seed = 1; seed <= 50; ++seed) {
    RandomBoard(seed);
    UnitDigitCounts counts;
    counts.Of(Grid);
    for (int u = 0; u < kUnitCount; ++u) {
      for (int d = 1; d <= 9; ++d) {
        int n = 0;
        for (const CellRef cell : Units.unit[u]) n += (At(cell) & Pow2[d]) != 0;
        ASSERT_EQ((counts.once[u] & Pow2[d]) != 0, n >= 1) << seed << " unit " << u << " digit " << d;
        // A digit found in two or more cells is in both masks, so once without twice means exactly
        // one place.
        ASSERT_EQ((counts.twice[u] & Pow2[d]) != 0, n >= 2) << seed << " unit " << u << " digit " << d;
      }
    }
  }
}

TEST_F(UnitsTest, DigitPlacesFollowRemovals) {
  RandomBoard(7);
  Grid[2][2] = Pow2[4] | Pow2[6];
  DigitPlaces places;
  places.OfGrid();
  Grid[2][2] &= ~Pow2[4];
  // Removed is called after the grid has changed. The second removal empties the cell, which must
  // also set empty for its column, row and box.
  places.Removed(MakeCell(2, 2), Pow2[4]);
  Grid[2][2] &= ~Pow2[6];
  places.Removed(MakeCell(2, 2), Pow2[6]);
  for (int u = 0; u < kUnitCount; ++u) {
    bool empty = false;
    for (int k = 0; k < 9; ++k) {
      const CellWord word = At(Units.unit[u][k]);
      empty |= !(word & CellCandidates);
      // Bit k stands for slot k of the unit: cell (2,2) is slot 1 of column 2, so losing 4 clears
      // bit 1 there.
      for (int d = 1; d <= 9; ++d) ASSERT_EQ((places.at[u][d] >> k & 1) != 0, (word & Pow2[d]) != 0);
    }
    EXPECT_EQ(places.empty[u], empty) << u;
  }
}

}  // namespace
}  // namespace quill
