// The Grid orientation commands: each move of the board is one undo step.
#include "game/orientation.h"

#include "engine/history.h"
#include "window/main_window.h"

namespace quill {

void frmMain::mnuOrientation_Click(int move) {
  OrientGrid(static_cast<Orientation>(move));
  PushUndoState();
  // An open solutions window would otherwise show the board before the move.
  ListSolutionsAgain();
  DrawBoard();
}

}  // namespace quill
