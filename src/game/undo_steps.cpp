#include "game/undo_steps.h"

#include <algorithm>
#include <cstring>

#include "engine/history.h"

namespace quill {

bool StepHistory(bool older) {
  if (older ? UndoPos >= UndoCount : UndoPos < 2) return false;
  const int target = older ? UndoPos + 1 : UndoPos - 1;
  // Counters read from a damaged game file must not reach past the history.
  if (target < 1 || target > std::min(UndoCount, 100)) return false;
  UndoPos = target;
  std::memcpy(Grid, GridHistory[target], sizeof(GridArray));
  return true;
}

}  // namespace quill
