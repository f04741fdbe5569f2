// The scans that pass over what they found nothing in last time still find
// what a later change makes, in the units and digits that changed.
#include "engine/quiet_boards.h"

#include <gtest/gtest.h>

#include "engine/fish.h"
#include "engine/subsets.h"
#include "engine/technique.h"
#include "engine/units.h"
#include "support/engine_state.h"
#include "support/marks.h"

namespace quill::testing {
namespace {

class QuietBoardsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineState(); }
};

// B3 lies in one column, one row and one box, so exactly those three unit bits must be missing
// from the alike mask.
TEST_F(QuietBoardsTest, UnitsAndDigitsAlike) {
  SetMarks({});
  Board a;
  a.TakeGrid();
  CellAt("B3") &= ~Pow2[4];
  Board b;
  b.TakeGrid();
  EXPECT_EQ(UnitsAlike(a, b), ((1u << kUnitCount) - 1) & ~((1u << ColumnUnit(2)) | (1u << RowUnit(3)) |
                                                          (1u << BoxUnit(2, 3))));
  EXPECT_EQ(DigitsChanged(a, b), Pow2[4]);
  CellAt("B3") |= CellGiven;
  b.TakeGrid();
  // A change of the given flag counts as a change of all nine digits, not just of the 4 that was
  // struck.
  EXPECT_EQ(DigitsChanged(a, b), CellCandidates);
}

TEST_F(QuietBoardsTest, SubsetFoundAfterAQuietCall) {
  SetMarks({});
  std::int32_t changed = 0;
  FindNakedSubsets(kApply, changed, 3);
  FindHiddenSubsets(kApply, changed, 3);
  EXPECT_EQ(changed, 0);
  // The triple 1, 2, 3 fills D1 to D3, which share both a column and a box, so D9 and F3 each lose
  // those digits.
  SetMarks({"D1:123", "D2:123", "D3:123"});
  FindNakedSubsets(kApply, changed, 3);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(CellAt("D9") & CellCandidates, DigitsOf("456789"));
  EXPECT_EQ(CellAt("F3") & CellCandidates, DigitsOf("456789"));

  SetMarks({"A*-357", "A4:358", "A6:379", "A8:579"});
  // Scans set changed to -1 but it must start at 0 here, or the earlier find would satisfy the
  // next check.
  changed = 0;
  FindHiddenSubsets(kApply, changed, 3);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(CellAt("A4") & CellCandidates, DigitsOf("35"));
}

TEST_F(QuietBoardsTest, FishFoundAfterAQuietCall) {
  SetMarks({});
  std::int32_t changed = 0;
  FindFishInColumns(kApply, changed, 2);
  EXPECT_EQ(changed, 0);
  // Digit 5 is left in columns B and F only at rows 2 and 7, so other columns lose it in those
  // rows while D3 keeps it.
  SetMarks({"B*-5", "F*-5", "B2+5", "B7+5", "F2+5", "F7+5"});
  FindFishInColumns(kApply, changed, 2);
  EXPECT_EQ(changed, -1);
  EXPECT_FALSE(CellAt("D2") & Pow2[5]);
  EXPECT_FALSE(CellAt("J7") & Pow2[5]);
  EXPECT_TRUE(CellAt("D3") & Pow2[5]);
}

}  // namespace
}  // namespace quill::testing
