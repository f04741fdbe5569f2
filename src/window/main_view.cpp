// The View menu: toolbar, tips, coordinates, strong links and isolated numbers.
#include <QAction>

#include "engine/grid.h"
#include "game/cell_editing.h"
#include "game/settings.h"
#include "game/view.h"
#include "window/main_window.h"

namespace quill {

void frmMain::mnuView_Click() {
  // Bit 0 is never in ViewMask, so All is never checked.
  for (int i = 0; i <= 9; ++i) Action(ItemName("mnuGridView", i))->setChecked((ViewMask & Pow2[i]) != 0);
  for (int i = 0; i < 3; ++i) Action(ItemName("mnuStrongLinks", i))->setChecked(i == StrongLinks);
}

void frmMain::mnuViewToolBar_Click() {
  ShowToolbar = Action("mnuViewToolBar")->isChecked() ? -1 : 0;
  ApplyToolbarVisibility();
  Form_Resize();
}

void frmMain::mnuViewToolTips_Click() {
  ShowToolTips = Action("mnuViewToolTips")->isChecked() ? -1 : 0;
  UpdateToolbarTips();
}

void frmMain::mnuViewCoordinates_Click() {
  ShowCoordinates = Action("mnuViewCoordinates")->isChecked() ? -1 : 0;
  if (ShowCoordinates != 0 && ExtMarginThick < 28) {
    // The labels need a margin of 28 pixels.
    if (ConfigureOpen == 0 || !MoveConfigureMarginBar(28)) ExtMarginThick = 28;
  }
  Form_Resize();
}

void frmMain::mnuStrongLinks_Click(int index) {
  StrongLinks = index;
  mnuView_Click();
  DrawBoard();
}

void frmMain::mnuGridView_Click(int index) {
  int ignored = 0;
  ProcessNumKey(index, kModeView, kShiftSet, ignored);
  mnuView_Click();
  DrawBoard();
}

}  // namespace quill
