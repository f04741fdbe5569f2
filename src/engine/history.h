// The undo store: copies of the board for undo and redo, the start position,
// the user's snapshot and the working backups of the solver and the importers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/grid.h"

namespace quill {

// GridHistory[slot 0..104][column 0..9][row 0..9]:
//   0        the start position of the current game
//   1..100   the undo history, 1 the newest (UndoCount in use, UndoPos shown)
//   101      the user snapshot
//   102      the working backup of SolveGrid and of the importers
//   103      the board kept while solutions are listed
//   104      not used
extern GridArray GridHistory[105];
inline constexpr int kSolverBackupSlot = 102;

extern std::int32_t UndoCount;     // 0..100 boards in slots 1..UndoCount
extern std::int32_t UndoPos;       // the slot shown; 1 after every push, 0 before the first
extern std::int32_t GameModified;  // -1 once the game changed since it was started or saved

// Zeroes the store and its counters.
void SetHistoryStartValues();

// Stores the whole board as the newest undo state, dropping undone states.
void PushUndoState();

// The undo history with its counters and GameModified, kept aside while a
// routine stores undo steps that belong to no game.
struct HistoryState {
  std::vector<CellWord> boards;  // slots 1..100, whole
  std::int32_t undo_count, undo_pos, game_modified;
};
HistoryState SaveHistoryState();
void RestoreHistoryState(const HistoryState& state);

// Copies the 81 cells (not row or column 0) of the grid into a slot, or back.
void SaveCells(int slot);
void RestoreCells(int slot);

}  // namespace quill
