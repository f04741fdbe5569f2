#include "engine/conflicts.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill {
namespace {

using namespace testing;  // NOLINT: the case helpers

void ConflictRoutine(int mode, std::int32_t& changed) {
  (void)changed;
  CheckGivenConflicts(mode);
}

void FoursInColumnB() { GivensThenOpen(4, {{2, 1}, {2, 6}}); }
void FivesInOneBox() { GivensThenOpen(5, {{1, 1}, {2, 2}}); }
void ThreesInRowOne() { GivensThenOpen(3, {{1, 1}, {5, 1}}); }
void FoursInColumnAndBox() { GivensThenOpen(4, {{2, 1}, {2, 3}}); }

const std::string kB6WithB1 = "Cell [B6] is a given cell which conflicts directly with the given cell [B1] in the same column.";
const std::string kB1WithB6 = "Cell [B1] is a given cell which conflicts directly with the given cell [B6] in the same column.";
const std::string kB2WithA1 = "Cell [B2] is a given cell which conflicts directly with the given cell [A1] in the same box.";
const std::string kE1WithA1 = "Cell [E1] is a given cell which conflicts directly with the given cell [A1] in the same row.";
constexpr const char* kTitle = "Conflict with given cells";

class GivenConflictsText : public ::testing::TestWithParam<TextCase> {};
TEST_P(GivenConflictsText, Writes) { CheckTextCase(GetParam(), ConflictRoutine); }
INSTANTIATE_TEST_SUITE_P(
    Cases, GivenConflictsText,
    ::testing::Values(
        TextCase{"Hint1", FoursInColumnB, kHint1, {}, "There's a conflict with given cells.", kTitleBefore, {}, {}},
        TextCase{"Hint2Column", FoursInColumnB, kHint2, {}, "There's a conflict with given cells.\rIt's in a column.",
                 kTitleBefore, {}, {}},
        TextCase{"Hint2Row", ThreesInRowOne, kHint2, {}, "There's a conflict with given cells.\rIt's in a row.",
                 kTitleBefore, {}, {}},
        TextCase{"Hint2Box", FivesInOneBox, kHint2, {}, "There's a conflict with given cells.\rIt's in a box.",
                 kTitleBefore, {}, {}},
        TextCase{"Hint2ColumnBeforeBox", FoursInColumnAndBox, kHint2, {},
                 "There's a conflict with given cells.\rIt's in a column.", kTitleBefore, {}, {}},
        TextCase{"Hint3Column", FoursInColumnB, kHint3, {}, Appended(kB6WithB1), kTitle, {{2, 1}, {2, 6}},
                 UnitCells({ColumnUnit(2)})},
        TextCase{"Hint3Box", FivesInOneBox, kHint3, {}, Appended(kB2WithA1), kTitle, {{1, 1}, {2, 2}},
                 UnitCells({BoxUnit(1, 1)})},
        TextCase{"Hint3Row", ThreesInRowOne, kHint3, {}, Appended(kE1WithA1), kTitle, {{1, 1}, {5, 1}},
                 UnitCells({RowUnit(1)})},
        TextCase{"ExplainFirstScanCell", FoursInColumnB, kExplain, {2, 1}, Appended(kB1WithB6), kTitle,
                 {{2, 1}, {2, 6}}, UnitCells({ColumnUnit(2)})},
        TextCase{"ApplyExplainsLikeMode2", FoursInColumnB, kApply, {2, 6}, Appended(kB6WithB1), kTitle,
                 {{2, 1}, {2, 6}}, UnitCells({ColumnUnit(2)})},
        TextCase{"ExplainCellWithoutConflict", FoursInColumnB, kExplain, {3, 3}, kMsgBefore, kTitleBefore, {}, {}},
        TextCase{"ExplainNoSelection", FoursInColumnB, kExplain, {}, kMsgBefore, kTitleBefore, {}, {}}),
    CaseName);

using ConflictsTest = TechniqueTest;

TEST_F(ConflictsTest, ResultIsMinusOneInEveryModeWithAConflict) {
  for (int mode = kApply; mode <= kHint3; ++mode) {
    FoursInColumnB();
    EXPECT_EQ(CheckGivenConflicts(mode), -1) << mode;
  }
}

TEST_F(ConflictsTest, AlertsMarkBothCells) {
  FoursInColumnAndBox();
  CheckGivenConflicts(kAlert);
  EXPECT_EQ(CellsWith(CellAlert), (Cells{{2, 1}, {2, 3}}));
}

TEST_F(ConflictsTest, PlacedCopyOfAGivenIsNoConflict) {
  Given(2, 1, 4);
  Placed(2, 6, 4);
  FillOpen();
  for (int mode = kApply; mode <= kHint3; ++mode) EXPECT_EQ(CheckGivenConflicts(mode), 0);
  EXPECT_TRUE(CellsWith(CellAlert).empty());
}

TEST_F(ConflictsTest, BoardWithoutGivensChangesNothing) {
  FillOpen();
  Msg = "kept";
  for (int mode = kApply; mode <= kHint3; ++mode) EXPECT_EQ(CheckGivenConflicts(mode), 0);
  EXPECT_EQ(Msg, "kept");
  EXPECT_TRUE(CellsWith(CellSelected).empty());
}

}  // namespace
}  // namespace quill
