// Puts the engine's process-wide state back to its start values, with the
// settings at theirs (no sound files), for a test that begins from scratch.
#pragma once

#include "engine/grid.h"
#include "engine/history.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "game/settings.h"

namespace quill::testing {

inline void ResetEngineState() {
  InitGridModel();
  SetHistoryStartValues();
  SetSolverStartValues();
  SetSettingStartValues("/nonexistent-sound-folder/");
  Msg.clear();
  MsgTitle.clear();
}

}  // namespace quill::testing
