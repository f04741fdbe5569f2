/*
 * Gives the current game's variables their storage as plain globals and resets them together, so
 * nothing of an earlier game remains in them.
 */
#include "game/game_state.h"

namespace quill {

double ElapsedSeconds;
std::int32_t GameNumber;
std::int32_t StatsRecorded;
std::string GameFileName;
std::int32_t CursorX, CursorY;
std::int32_t AnchorX, AnchorY;
std::int32_t UseSnapshotEnabled;

void SetGameStateStartValues() {
  ElapsedSeconds = 0;
  GameNumber = 0;
  StatsRecorded = 0;
  GameFileName.clear();
  CursorX = CursorY = AnchorX = AnchorY = 0;
  UseSnapshotEnabled = 0;
}

}  // namespace quill
