// The variables of the current game besides the board, its undo store
// (engine/history.h) and the view (game/view.h).
#pragma once

#include <cstdint>
#include <string>

namespace quill {

extern double ElapsedSeconds;       // solve time in whole seconds
extern std::int32_t GameNumber;     // carried by the game file, used nowhere else
extern std::int32_t StatsRecorded;  // -1 once the win is in the statistics or the program solved it
extern std::string GameFileName;    // the game's file, empty when it has none
extern std::int32_t CursorX, CursorY;  // cursor cell, column and row 1..9; 0 none
extern std::int32_t AnchorX, AnchorY;  // opposite corner of a rectangle selection; 0 none
// Whether Use snapshot is enabled (-1) or not (0); the menu item follows it
// and the game file keeps it.
extern std::int32_t UseSnapshotEnabled;

// Start values: no file, everything else 0.
void SetGameStateStartValues();

}  // namespace quill
