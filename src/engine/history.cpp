/*
 * Keeps whole-board undo states in GridHistory, newest first, next to plain slot copies of the 81
 * cells. PushUndoState records Grid as it stands and makes slot 1 the state shown.
 * SaveHistoryState and RestoreHistoryState bracket work whose pushes must not remain.
 */
#include "engine/history.h"

#include <algorithm>

#include <cstring>

namespace quill {

GridArray GridHistory[105];
std::int32_t UndoCount;
std::int32_t UndoPos;
std::int32_t GameModified;

void SetHistoryStartValues() {
  std::memset(GridHistory, 0, sizeof GridHistory);
  UndoCount = 0;
  UndoPos = 0;
  GameModified = 0;
}

void PushUndoState() {
  if (UndoPos <= 1) {
    // Slots 1..99 move to 2..100, so a board in slot 100 is lost; the ranges overlap, hence
    // memmove.
    std::memmove(&GridHistory[2], &GridHistory[1], 99 * sizeof(GridArray));
    if (UndoCount < 100) ++UndoCount;
  } else {
    // Drops the undone states 1..UndoPos-1; the board shown moves to slot 2.
    const int kept = UndoCount - UndoPos + 1;
    // With UndoCount 5 and UndoPos 3, kept is 3: slots 3..5 move to 2..4 and UndoCount becomes 4.
    std::memmove(&GridHistory[2], &GridHistory[UndoPos], kept * sizeof(GridArray));
    UndoCount = kept + 1;
  }
  std::memcpy(&GridHistory[1], &Grid, sizeof(GridArray));
  UndoPos = 1;
  GameModified = -1;
}

void SaveCells(int slot) {
  for (int c = 1; c <= 9; ++c) std::memcpy(&GridHistory[slot][c][1], &Grid[c][1], 9 * sizeof(CellWord));
}

void RestoreCells(int slot) {
  for (int c = 1; c <= 9; ++c) std::memcpy(&Grid[c][1], &GridHistory[slot][c][1], 9 * sizeof(CellWord));
}

HistoryState SaveHistoryState() {
  const auto* first = &GridHistory[1][0][0];
  return {std::vector<CellWord>(first, first + 100 * 100), UndoCount, UndoPos, GameModified};
}

void RestoreHistoryState(const HistoryState& state) {
  std::copy(state.boards.begin(), state.boards.end(), &GridHistory[1][0][0]);
  UndoCount = state.undo_count;
  UndoPos = state.undo_pos;
  GameModified = state.game_modified;
}

}  // namespace quill
