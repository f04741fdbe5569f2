// Undo, redo and the snapshot.
#include <QAction>

#include "engine/alerts.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/rater.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "game/undo_steps.h"
#include "platform/sound.h"
#include "window/main_window.h"

namespace quill {

namespace {

// Moves the board between stored states and then brings what depends on the cells back in line:
// the count of givens, the rating and the listed solutions, with CloseKeyChange last. Undo and
// redo only step through the history, while using a snapshot pushes a new state, so that it can be
// undone in turn.
constexpr int kSnapshotSlot = 101;

}  // namespace

void frmMain::mnuUndo_Click() {
  // The guard is tested first, so the history does not move while the program is busy. When there
  // is no step to take, the recount and rating are skipped.
  if (!BusyGuard() || !StepHistory(true)) return;
  CountGivens();
  RateGame();
  ListSolutionsAgain();
  CloseKeyChange();
}

void frmMain::mnuReDo_Click() {
  if (!BusyGuard() || !StepHistory(false)) return;
  CountGivens();
  RateGame();
  ListSolutionsAgain();
  CloseKeyChange();
}

void frmMain::mnuAction_Click() {
  // Position 1 is the newest state. With UndoCount 3, position 1 allows only undo, position 3 only
  // redo, and position 2 both.
  Action("mnuUndo")->setEnabled(UndoPos < UndoCount);
  Action("mnuReDo")->setEnabled(UndoPos > 1);
}

void frmMain::mnuTakeSnapshot_Click() {
  SaveCells(kSnapshotSlot);
  if (DisableAllSound != -1) PlaySoundFile(AppFolder + "snapshot.wav");
  UseSnapshotEnabled = -1;
  Action("mnuUseSnapshot")->setEnabled(true);
}

void frmMain::mnuUseSnapshot_Click() {
  RestoreCells(kSnapshotSlot);
  CountGivens();
  RateGame();
  PushUndoState();
  // The solutions listed are those of the board before the snapshot came back.
  ListSolutionsAgain();
  CloseKeyChange();
}

}  // namespace quill
