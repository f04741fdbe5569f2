// The selection commands of the Action menu.
#include "game/selection.h"

#include "platform/message_box.h"
#include "window/main_window.h"

namespace quill {

namespace {

// What each command says when nothing is selected, by SelectCommand.
constexpr const char* kNothingSelected[] = {
    "Please select one or more cells to indicate which column(s) you'd like to select.",
    "Please select one or more cells to indicate which row(s) you'd like to select.",
    "Please select one or more cells to indicate which box(es) you'd like to select.",
    "Please select one or more cells to indicate which domain(s) you'd like to select.",
    "Please select one or more cells to indicate which peers (or mutual peers) you'd like to select.",
    "Please select two or more cells to indicate which domain intersections you'd like to select.",
    "",
};

}  // namespace

void frmMain::mnuSelect_Click(int command) {
  if (!SelectCells(static_cast<SelectCommand>(command))) {
    MsgBox(kNothingSelected[command], kMbOk, kProgramName, this);
    return;
  }
  DrawBoard();
}

}  // namespace quill
