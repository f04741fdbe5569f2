// The board's key handler: digits, the cursor, Insert and Delete, make given,
// hide, and the letters that stand for menu commands.
#include <QAction>
#include <QGuiApplication>

#include "engine/alerts.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/rater.h"
#include "engine/technique.h"
#include "game/cell_editing.h"
#include "game/game_state.h"
#include "game/orientation.h"
#include "game/selection.h"
#include "game/view.h"
#include "platform/message_box.h"
#include "window/main_window.h"

namespace quill {

namespace {

// Turns key codes and the shift state into edits and commands. Digits are handled first and go to
// ProcessNumKey, and the other keys pass through one switch. It calls the editing methods directly
// or runs a menu item by name. The shift state is a sum of bits, Shift 1 and Ctrl 2, and it is
// compared for equality, so Ctrl together with Shift is not kCtrlOnly. A pressed Shift or Ctrl is
// also remembered in held_tool_key_ until its release, because it changes the toolbar meanwhile.
constexpr int kShiftOnly = 1, kCtrlOnly = 2;

}  // namespace

void frmMain::picBoard_KeyDown(int& key_code, int shift) {
  if (!BusyGuard()) return;
  // Number pad digits become the codes of the top row: 100 turns into 52, the digit 4. key_code is
  // a reference, so the caller sees the changed code too.
  if (key_code >= 96 && key_code <= 105) key_code -= 48;
  int update = 0;
  auto select = [this](SelectCommand command) { mnuSelect_Click(static_cast<int>(command)); };
  auto orient = [this](Orientation move) { mnuOrientation_Click(static_cast<int>(move)); };
  // Letters with one command for Ctrl alone and another for every other state.
  auto ctrl_or = [this, shift](const char* with_ctrl, auto otherwise) {
    if (shift == kCtrlOnly)
      RunMenuItem(with_ctrl);
    else
      otherwise();
  };
  const int key = key_code;
  if (key >= 48 && key <= 57) {
    const int d = key - 48;
    // The shift state picks both the mode and the action. Key 53 with state 2 gives d = 5 and adds
    // 5 in edit mode. States without a case of their own, such as 0, set the digit in edit mode.
    switch (shift) {
      case 1: ProcessNumKey(d, kModeEdit, kShiftRemove, update); break;
      case 2: ProcessNumKey(d, kModeEdit, kShiftAdd, update); break;
      case 3: ProcessNumKey(d, kModeView, kShiftSet, update); break;
      case 5: ProcessNumKey(d, kModeView, kShiftRemove, update); break;
      case 6: ProcessNumKey(d, kModeView, kShiftAdd, update); break;
      default: ProcessNumKey(d, kModeEdit, kShiftSet, update); break;
    }
    // ProcessNumKey reports through update. When it stays 0, there is no change to close.
    if (update != 0) CloseKeyChange();
    return;
  }
  // Letter codes are those of the capitals, so 65 is A and 90 is Z.
  switch (key) {
    case 27: ProcessToolbar(0); break;
    case 33: mnuUndo_Click(); break;
    case 34: mnuReDo_Click(); break;
    case 46: ChangeCandidates(false, shift); break;
    case 45: ChangeCandidates(true, shift); break;
    case 37: case 38: case 39: case 40: MoveCursor(key, shift); break;
    case 71: if (shift == kCtrlOnly) MakeGiven(); break;
    case 72:
      if (shift == 0) RunMenuItem("mnuHint");
      else if (shift == kShiftOnly) HideSelectedCells(true);
      else if (shift == kCtrlOnly) HideSelectedCells(false);
      break;
    // The minus key of the main block and that of the number pad have different codes but run the
    // same command.
    case 189: case 109: if (shift == kCtrlOnly) RunMenuItem("mnuCopySingleLineFormat"); break;
    case 65: ctrl_or("mnuSaveAs", [this] { RunMenuItem("mnuShowAlertReason"); }); break;
    case 66: ctrl_or("mnuGameBlankGrid", [&] { select(SelectCommand::kBox); }); break;
    case 67: ctrl_or("mnuCopyGridFormat", [&] { select(SelectCommand::kColumn); }); break;
    case 68: select(SelectCommand::kDomain); break;
    case 70: if (shift == kShiftOnly) orient(Orientation::kFlip); break;
    case 73: select(SelectCommand::kIntersection); break;
    case 76:
      // Shift is tested before ctrl_or, whose second command takes every state other than Ctrl
      // alone. Without that order Shift+L would show the logic needed and not rotate the grid.
      if (shift == kShiftOnly) orient(Orientation::kRotateLeft);
      else ctrl_or("mnuApplyLogic", [this] { RunMenuItem("mnuShowLogicNeeded"); });
      break;
    case 77: if (shift == kShiftOnly) orient(Orientation::kMirror); break;
    case 78: if (shift == kCtrlOnly) RunMenuItem("mnuGameRandom"); break;
    case 79: if (shift == kCtrlOnly) RunMenuItem("mnuOpen"); break;
    case 80: ctrl_or("mnuPrint", [&] { select(SelectCommand::kPeers); }); break;
    case 82:
      if (shift == kShiftOnly) orient(Orientation::kRotateRight);
      else ctrl_or("mnuRestartSameGame", [&] { select(SelectCommand::kRow); });
      break;
    case 83: ctrl_or("mnuSave", [this] { mnuTakeSnapshot_Click(); }); break;
    case 84: if (shift == kCtrlOnly) RunMenuItem("mnuGameTextString"); break;
    // This calls the handler directly, so the item's enabled state has to be checked here. It
    // keeps the key from restoring a snapshot while the menu does not offer one.
    case 85: if (Action("mnuUseSnapshot")->isEnabled()) mnuUseSnapshot_Click(); break;
    case 86: if (shift == kCtrlOnly) RunMenuItem("mnuGameClipboard"); break;
    case 87: select(SelectCommand::kWholeGrid); break;
    case 88: if (shift == kCtrlOnly) RunMenuItem("mnuExposeSelectedCells"); break;
    case 89: if (shift == kCtrlOnly) mnuReDo_Click(); break;
    case 90:
      if (shift == kShiftOnly) RunMenuItem("mnuSolveGame");
      else if (shift == kCtrlOnly) mnuUndo_Click();
      break;
    case 16:
    case 17: HoldToolKey(key); break;
    default: break;
  }
}

void frmMain::HoldToolKey(int key_code) {
  // Held Shift and Ctrl turn the toolbar to remove and add.
  held_tool_key_ = key_code;
  if (tool_mode_ != kModeHighlight) {
    // Shift (16) gives 2 and Ctrl gives 3. The release goes back to 1.
    tool_shift_stat_ = key_code == 16 ? 2 : 3;
    ProcessToolbar(11);
  }
}

// Releases of other keys are ignored. The held key is forgotten even in highlight mode, where the
// toolbar itself is not redone.
void frmMain::picBoard_KeyUp(int key_code, int) {
  if (key_code != 16 && key_code != 17) return;
  held_tool_key_ = 0;
  tool_shift_stat_ = 1;
  if (tool_mode_ != kModeHighlight) ProcessToolbar(11);
}

void frmMain::FollowHeldKeys() {
  if (held_tool_key_ == 0) return;
  // This asks the system for the present key state. keyboardModifiers would only reflect events
  // the program has received, and the release may not be among them.
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  const Qt::KeyboardModifier key = held_tool_key_ == 16 ? Qt::ShiftModifier : Qt::ControlModifier;
  // Released while a box had the keys: as if the release had reached the board.
  if (!(held & key)) picBoard_KeyUp(held_tool_key_, 0);
}

// Moves the cursor one cell and wraps at the edges. A plain arrow clears the old selection first,
// so only the new cell ends up selected. Shift takes the new cell out of the selection, and other
// states add it to what is selected.
void frmMain::MoveCursor(int key_code, int shift) {
  if (shift == 0) ClearBitsAllCells(ClearSelectionAndHighlights);
  const bool across = key_code == 37 || key_code == 39;
  const int step = key_code == 37 || key_code == 38 ? -1 : 1;
  // Right from column 9 gives 10, which wraps to 1. Left with no cursor gives -1, which wraps to
  // 9, and the other coordinate, still 0, is then set to 1.
  int place = (across ? CursorX : CursorY) + step;
  if (place < 1) place = 9;
  if (place > 9) place = 1;
  if (across) {
    CursorX = AnchorX = place;
    if (CursorY == 0) CursorY = 1;
    AnchorY = CursorY;
  } else {
    CursorY = AnchorY = place;
    if (CursorX == 0) CursorX = 1;
    AnchorX = CursorX;
  }
  if (shift == kShiftOnly)
    Grid[CursorX][CursorY] &= ~CellSelected;
  else
    Grid[CursorX][CursorY] |= CellSelected;
  DrawBoard();
}

void frmMain::ChangeCandidates(bool insert, int shift) {
  // Insert needs Ctrl for the full form and Delete needs Shift, matching the keys that add and
  // remove single digits.
  const bool all = shift == (insert ? kCtrlOnly : kShiftOnly);
  if (insert ? InsertCandidates(all) : DeleteCandidates(all)) CloseKeyChange();
}

void frmMain::MakeGiven() {
  int selected = 0, singles = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & CellSelected) {
        ++selected;
        // A selected given counts as a single too, so a selection made up of givens still gets as
        // far as the question.
        if (CandidateCount(Grid[c][r]) == 1) ++singles;
      }
  auto tell = [this](const char* text) { MsgBox(text, kMbOk, kProgramName, this); };
  if (selected == 0) return tell("There are no cells selected.");
  if (singles == 0)
    return tell(selected == 1
                    ? "The selected cell can't be made into a given because it doesn't contain a single number."
                    : "None of the the selected cells can be made into givens because they don't contain single "
                      "numbers.");
  Msg = selected == 1 ? "Are you sure you want to make the selected cell into a given?"
                      : "Are you sure you want to make the selected cells (containing single numbers) into givens?";
  if (MsgBox(Msg, kMbYesNo | kMbQuestion | kMbDefaultButton2, kProgramName, this) != kIdYes) return;
  bool changed = false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord& cell = Grid[c][r];
      if ((cell & CellSelected) && !(cell & CellGiven) && CandidateCount(cell) == 1) {
        cell |= CellGiven;
        changed = true;
      }
    }
  // Cells that were givens already are skipped, so nothing may have changed, and then no undo step
  // is stored.
  if (!changed) return;
  PushUndoState();
  RateGame();
  CountGivens();
  ListSolutionsAgain();
  CloseKeyChange();
}

// Takes away selected givens, either without condition or, when absolute is false, one at a time
// with a rating after each. Cells are tried column by column with the earlier removals still in
// place, so that order can decide which givens stay.
void frmMain::HideSelectedCells(bool absolute) {
  bool any = false;
  for (int c = 1; c <= 9 && !any; ++c)
    for (int r = 1; r <= 9 && !any; ++r) any = (Grid[c][r] & CellSelected) != 0;
  if (!any) {
    MsgBox("There are no cells selected.", kMbOk, kProgramName, this);
    return;
  }
  bool changed = false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord& cell = Grid[c][r];
      if (!(cell & CellSelected) || !(cell & CellGiven)) continue;
      // Only the given bit goes before the trial rating, and the candidates are cleared once the
      // removal stands. Setting the bit again is therefore enough to undo a refused trial.
      cell &= ~CellGiven;
      if (!absolute) {
        // A given stays when the puzzle would lose its single solution without it.
        RateGame();
        if (Rating == 6 || Rating == 7) {
          Grid[c][r] |= CellGiven;
          continue;
        }
      }
      Grid[c][r] &= ~CellCandidates;
      changed = true;
    }
  // The last trial may have been refused, which leaves Rating describing a grid that was put back.
  // The rating is therefore done again even when no cell changed.
  RateGame();
  CountGivens();
  if (!changed) return;
  PushUndoState();
  ListSolutionsAgain();
  CloseKeyChange();
}

}  // namespace quill
