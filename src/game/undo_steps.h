// The undo and redo steps through the stored boards of GridHistory.
#pragma once

namespace quill {

// Undo (`older` true) or redo: moves UndoPos one slot and copies that slot,
// all 100 words, into Grid. False, and nothing changed, when there is no
// such step or the counters point outside slots 1..100 of the history.
bool StepHistory(bool older);

}  // namespace quill
