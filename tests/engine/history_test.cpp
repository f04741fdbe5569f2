/*
 * Exercises the undo history, which keeps whole boards in GridHistory with the newest in slot 1
 * and older ones in rising slots. UndoCount is the number of boards held and UndoPos the slot
 * being shown. A push discards the slots below UndoPos before adding the new board, and a separate
 * pair of calls saves and restores cells in a backup slot.
 */
#include "engine/history.h"

#include <gtest/gtest.h>

#include "support/engine_state.h"

namespace quill {
namespace {

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetEngineState(); }
  // Pushes boards marked 1, 2, ... in Grid[0][0] (row and column 0 travel too).
  void PushBoards(int count) {
    for (int i = 0; i < count; ++i) {
      Grid[0][0] = ++pushed;
      PushUndoState();
    }
  }
  int Mark(int slot) const { return GridHistory[slot][0][0]; }
  // Runs on across PushBoards calls, so a push after ten boards is marked 11 and cannot be
  // mistaken for an older one.
  int pushed = 0;
};

TEST_F(HistoryTest, FirstPushFillsSlotOne) {
  Grid[3][4] = 0x3FE;
  PushUndoState();
  EXPECT_EQ(UndoCount, 1);
  EXPECT_EQ(UndoPos, 1);
  EXPECT_EQ(GameModified, -1);
  EXPECT_EQ(GridHistory[1][3][4], 0x3FE);
}

TEST_F(HistoryTest, FullHistoryDropsTheOldest) {
  PushBoards(105);
  EXPECT_EQ(UndoCount, 100);
  EXPECT_EQ(Mark(1), 105);
  EXPECT_EQ(Mark(100), 6);  // pushed 99 pushes before slot 1's
}

TEST_F(HistoryTest, PushAfterUndoDropsTheUndoneBoards) {
  PushBoards(10);
  UndoPos = 4;  // three steps undone: board 7 shown
  PushBoards(1);
  // Slots 1 to 3 (boards 10, 9, 8) go; boards 7 to 1 stay and the new one makes 8.
  EXPECT_EQ(UndoCount, 8);
  EXPECT_EQ(UndoPos, 1);
  EXPECT_EQ(Mark(1), 11);
  EXPECT_EQ(Mark(2), 7);
  EXPECT_EQ(Mark(8), 1);
}

TEST_F(HistoryTest, PushAfterUndoingEverythingKeepsTheOldestBelowTheNew) {
  PushBoards(5);
  UndoPos = 5;
  PushBoards(1);
  EXPECT_EQ(UndoCount, 2);
  EXPECT_EQ(Mark(2), 1);
  EXPECT_EQ(Mark(1), 6);
}

TEST_F(HistoryTest, CellCopiesLeaveRowAndColumnZero) {
  Grid[0][5] = 7;
  Grid[2][2] = 9;
  SaveCells(kSolverBackupSlot);
  EXPECT_EQ(GridHistory[kSolverBackupSlot][0][5], 0);
  EXPECT_EQ(GridHistory[kSolverBackupSlot][2][2], 9);
  Grid[2][2] = 0;
  RestoreCells(kSolverBackupSlot);
  EXPECT_EQ(Grid[2][2], 9);
  EXPECT_EQ(Grid[0][5], 7);
}

}  // namespace
}  // namespace quill
