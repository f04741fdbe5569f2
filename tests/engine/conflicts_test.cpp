/*
 * Runs CheckGivenConflicts against boards holding two equal givens in one unit, and against boards
 * without such a pair. The table tests pair a fixture and a mode with the message, title and
 * marked cells they expect, and CheckTextCase runs and compares them. The tests after the table
 * call the routine directly, for its return value, its alert marks and the boards it has to leave
 * alone.
 */
#include "engine/conflicts.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill {
namespace {

using namespace testing;  // NOLINT: the case helpers

// CheckTextCase takes routines of this signature. CheckGivenConflicts reports through its return
// value instead, so changed stays untouched here.
void ConflictRoutine(int mode, std::int32_t& changed) {
  (void)changed;
  CheckGivenConflicts(mode);
}

void FoursInColumnB() { GivensThenOpen(4, "B1 B6"); }
void FivesInOneBox() { GivensThenOpen(5, "A1 B2"); }
void ThreesInRowOne() { GivensThenOpen(3, "A1 E1"); }
// B1 and B3 share both a column and a box, so this board shows which unit is named first: the
// column.
void FoursInColumnAndBox() { GivensThenOpen(4, "B1 B3"); }

// The cell named first is the one being explained. Without a selection the later cell of the pair
// is explained, B6 against B1; selecting B1 turns the sentence round.
const std::string kB6WithB1 = "Cell [B6] is a given cell which conflicts directly with the given cell [B1] in the same column.";
const std::string kB1WithB6 = "Cell [B1] is a given cell which conflicts directly with the given cell [B6] in the same column.";
const std::string kB2WithA1 = "Cell [B2] is a given cell which conflicts directly with the given cell [A1] in the same box.";
const std::string kE1WithA1 = "Cell [E1] is a given cell which conflicts directly with the given cell [A1] in the same row.";
constexpr const char* kTitle = "Conflict with given cells";

class GivenConflictsText : public ::testing::TestWithParam<BoardTextCase> {};
TEST_P(GivenConflictsText, Writes) { CheckTextCase(GetParam(), ConflictRoutine); }

// Hints 1 and 2 replace the message but leave the title and mark no cells. Hint 3 and a successful
// explanation append to the message, set the title and mark both the pair and its unit.
const BoardTextCase kGivenConflictsTextCases[] = {
    {"Hint1", FoursInColumnB, kHint1, {}, "There's a conflict with given cells.", kPreviousTitle, {}, {}},
    {"Hint2Column", FoursInColumnB, kHint2, {}, "There's a conflict with given cells.\rIt's in a column.",
     kPreviousTitle, {}, {}},
    {"Hint2Row", ThreesInRowOne, kHint2, {}, "There's a conflict with given cells.\rIt's in a row.",
     kPreviousTitle, {}, {}},
    {"Hint2Box", FivesInOneBox, kHint2, {}, "There's a conflict with given cells.\rIt's in a box.",
     kPreviousTitle, {}, {}},
    {"Hint2ColumnBeforeBox", FoursInColumnAndBox, kHint2, {},
     "There's a conflict with given cells.\rIt's in a column.", kPreviousTitle, {}, {}},
    {"Hint3Column", FoursInColumnB, kHint3, {}, Appended(kB6WithB1), kTitle, "B1 B6", UnitCells({ColumnUnit(2)})},
    {"Hint3Box", FivesInOneBox, kHint3, {}, Appended(kB2WithA1), kTitle, "A1 B2", UnitCells({BoxUnit(1, 1)})},
    {"Hint3Row", ThreesInRowOne, kHint3, {}, Appended(kE1WithA1), kTitle, "A1 E1", UnitCells({RowUnit(1)})},
    {"ExplainFirstScanCell", FoursInColumnB, kExplain, "B1", Appended(kB1WithB6), kTitle,
     "B1 B6", UnitCells({ColumnUnit(2)})},
    {"ApplyExplainsLikeMode2", FoursInColumnB, kApply, "B6", Appended(kB6WithB1), kTitle,
     "B1 B6", UnitCells({ColumnUnit(2)})},
    {"ExplainCellWithoutConflict", FoursInColumnB, kExplain, "C3", kPreviousMsg, kPreviousTitle, {}, {}},
    {"ExplainNoSelection", FoursInColumnB, kExplain, {}, kPreviousMsg, kPreviousTitle, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, GivenConflictsText, ::testing::ValuesIn(kGivenConflictsTextCases),
                         CaseName<BoardTextCase>);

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
  EXPECT_EQ(CellsWith(CellAlert), "B1 B3");
}

TEST_F(ConflictsTest, PlacedCopyOfAGivenIsNoConflict) {
  Given(2, 1, 4);
  // The same cells and digit as FoursInColumnB, but B6 is placed by the player, which is enough to
  // make the result 0.
  Placed(2, 6, 4);
  FillOpen();
  for (int mode = kApply; mode <= kHint3; ++mode) EXPECT_EQ(CheckGivenConflicts(mode), 0);
  EXPECT_TRUE(CellsWith(CellAlert).empty());
}

TEST_F(ConflictsTest, BoardWithoutGivensChangesNothing) {
  FillOpen();
  // A known text put in first, so that any write to Msg shows up after the loop.
  Msg = "kept";
  for (int mode = kApply; mode <= kHint3; ++mode) EXPECT_EQ(CheckGivenConflicts(mode), 0);
  EXPECT_EQ(Msg, "kept");
  EXPECT_TRUE(CellsWith(CellSelected).empty());
}

}  // namespace
}  // namespace quill
