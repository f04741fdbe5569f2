// The toolbar: the digit, All, +/-, Esc and mode buttons, their captions,
// colours and tips, and the auto-scroll of a row wider than the window.
#include <QPushButton>

#include "engine/grid.h"
#include "engine/history.h"
#include "game/cell_editing.h"
#include "game/selection.h"
#include "game/settings.h"
#include "platform/units.h"
#include "window/board_layout.h"
#include "window/main_window.h"

namespace quill {

namespace {

// Colours, red in the lowest byte.
constexpr std::int32_t kGrey = 0xC0C0C0, kEditColor = 0xFFA332, kViewColor = 0x4140FF;

// Ties a tool mode to the one mode button that shows it. Several modes share a button, so the
// caption tells them apart. ShowToolMode also gives this colour to the digit buttons, except in
// highlight mode.
struct ModeLook {
  int mode;
  int button;
  const char* caption;  // null: the button keeps its caption
  std::int32_t color;
};

// The caption and colour of each tool mode on its button.
constexpr ModeLook kModeLooks[] = {
    {kModeEdit, 13, "Edit", kEditColor},
    {kModeHighlight, 13, "Highlight", 0xFFFF00},
    {kModeSelectSingles, 12, "Select singles", 0xFF00},
    {kModeSelectDomains, 12, "Select singles + domain", 0xFFFF},
    {kModeSelectCount, 12, "Select # of digits", 0xC0C0},
    {kModeSelectDigit, 12, "Select cells containing a #", 0x5AADFF},
    {kModeView, 14, nullptr, kViewColor},
};

// Returns null for a mode without a row; ShowToolMode then stops after greying the buttons.
const ModeLook* LookOf(int mode) {
  for (const ModeLook& look : kModeLooks)
    if (look.mode == mode) return &look;
  return nullptr;
}

// The shift-state prefix of a caption: set none, remove "- ", add "+ ".
QString Prefix(int shift_stat) {
  if (shift_stat == kShiftSet) return {};
  return shift_stat == kShiftRemove ? "- " : "+ ";
}

}  // namespace

// The raw colour is kept as a property beside the style sheet, so it can be read back without
// parsing the style text.
void frmMain::PaintToolButton(int index, std::int32_t color) {
  QPushButton& button = *tool_buttons_[index];
  button.setProperty("BackColor", color);
  button.setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid #808080; }")
                           .arg(ToQColor(color).name()));
}

// Esc, the digits and +/- each finish in their own branch and return. Just the mode buttons 12 to
// 14 reach the end, where the shift state is reset and the whole toolbar is shown anew.
void frmMain::ProcessToolbar(int index) {
  if (index == 0) {
    int ignored = 0;
    ProcessNumKey(0, kModeView, kShiftSet, ignored);
    bool changed = false;
    constexpr CellWord kHighlights = 0x0F600000;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        // Tested before the bits are cleared, so Esc on a board without highlights adds no undo
        // step here.
        if (Grid[c][r] & kHighlights) changed = true;
        Grid[c][r] &= ~kHighlights;
      }
    mnuSelect_Click(static_cast<int>(SelectCommand::kWholeGrid));
    if (changed) PushUndoState();
    return CloseToolbarChange(changed);
  }
  if (index <= 10) {
    int changed = 0;
    // Button 10 stands after 9 in the row but is passed on as digit 0.
    ProcessNumKey(index == 10 ? 0 : index, tool_mode_, tool_shift_stat_, changed);
    return CloseToolbarChange(changed != 0);
  }
  if (index == 11) {
    if (tool_mode_ == kModeSelectDomains) {
      FocusBoard();  // keys must reach the board whatever the button did
      return;
    }
    if (tool_mode_ == kModeHighlight) {
      // Freeze: the explanation highlights become the colours 10 and 11.
      bool changed = false;
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) {
          CellWord& cell = Grid[c][r];
          // The old word is kept for comparison, so freezing a cell that already has the colour
          // adds no undo step. A cell with both highlights gets colour 10, because A is tested
          // first.
          const CellWord before = cell;
          if (cell & CellHighlightA)
            cell = (cell & ~CellColorIndex) | (10 << CellColorShift);
          else if (cell & CellHighlightB)
            cell = (cell & ~CellColorIndex) | (11 << CellColorShift);
          if (cell != before) changed = true;
        }
      if (changed) PushUndoState();
      FocusBoard();
      return;
    }
    // Counts down and wraps from 0 to 2, so three presses come back to the same state.
    tool_shift_stat_ -= 1;
    if (tool_shift_stat_ < 0) tool_shift_stat_ = 2;
    ShowShiftCaptions();
    UpdateToolbarTips();
    FocusBoard();
    return;
  }
  if (index == 13) {
    // Modes below 10 belong to this button and 10 to 19 to the select button. Pressed within its
    // own group, a button steps to the next mode and remembers it; pressed from another group, it
    // returns to the mode it remembered.
    if (tool_mode_ < 10) {
      tool_mode_ = tool_mode_ == kModeEdit ? kModeHighlight : kModeEdit;
      edit_tag_ = tool_mode_;
    } else {
      tool_mode_ = edit_tag_;
    }
  } else if (index == 12) {
    if (tool_mode_ >= 10 && tool_mode_ <= 19) {
      // Stepping by one relies on the select modes having consecutive numbers, with
      // kModeSelectDigit the last.
      tool_mode_ = tool_mode_ >= kModeSelectDigit ? kModeSelectSingles : tool_mode_ + 1;
      select_tag_ = tool_mode_;
    } else {
      tool_mode_ = select_tag_;
    }
  } else {
    tool_mode_ = kModeView;
  }
  // Must come before the two calls below, which read the shift state for captions and tips.
  tool_shift_stat_ = kShiftSet;
  ShowToolMode();
  UpdateToolbarTips();
  FocusBoard();
}

void frmMain::ShowToolMode() {
  // All mode buttons are greyed first, so the colour of the mode just left does not stay behind.
  for (int i : {12, 13, 14}) PaintToolButton(i, kGrey);
  PaintToolButton(0, kGrey);
  tool_buttons_[11]->setText(tool_mode_ == kModeHighlight ? "Frz" : "+/-");
  PaintToolButton(11, kGrey);
  const ModeLook* look = LookOf(tool_mode_);
  if (!look) return;
  if (look->caption) tool_buttons_[look->button]->setText(look->caption);
  PaintToolButton(look->button, look->color);
  for (int i = 1; i <= 10; ++i) {
    if (tool_mode_ == kModeHighlight) {
      // In highlight mode the digit buttons become a palette: each shows its own colour without a
      // number, and the tenth clears.
      PaintToolButton(i, HighlightColors[i]);
      tool_buttons_[i]->setText(i == 10 ? "Clr" : "");
    } else {
      PaintToolButton(i, look->color);
    }
  }
  // Highlight mode is left out because the shift captions would overwrite its blank ones.
  if (tool_mode_ != kModeHighlight) ShowShiftCaptions();
}

// In the remove state digit 5 reads "- 5". View mode's All takes no prefix, in line with its tip,
// which is the same in all three states.
void frmMain::ShowShiftCaptions() {
  const QString prefix = Prefix(tool_shift_stat_);
  for (int d = 1; d <= 9; ++d) tool_buttons_[d]->setText(prefix + QString::number(d));
  if (tool_mode_ == kModeView)
    tool_buttons_[10]->setText("All");
  else
    tool_buttons_[10]->setText(prefix + (tool_mode_ == kModeSelectCount ? "0" : "All"));
}

void frmMain::UpdateToolbarTips() {
  auto tip = [this](int i, const QString& text) { tool_buttons_[i]->setToolTip(text); };
  // Tips are on only at -1, the value the View menu stores. Otherwise the old texts are emptied,
  // since Qt would go on showing them.
  if (ShowToolTips != -1) {
    for (int i = 0; i <= 11; ++i) tip(i, {});
    return;
  }
  tip(0, "View all, select all, & clear all highlights");
  tip(11, "Toggle buttons to set, add, or remove");
  // Turns the shift state into the column of the text tables below: 0 set, 1 remove, 2 add.
  const int s = tool_shift_stat_ == kShiftSet ? 0 : tool_shift_stat_ == kShiftRemove ? 1 : 2;
  // Per shift state: the digit tip's text before and after n, and the All tip.
  struct Tips {
    const char* before[3];
    const char* after[3];
    const char* all[3];
  };
  auto digits = [&](const Tips& t) {
    for (int n = 1; n <= 9; ++n) tip(n, QString(t.before[s]) + QString::number(n) + t.after[s]);
    tip(10, t.all[s]);
  };
  switch (tool_mode_) {
    case kModeEdit:
      digits({{"Set selected cells to #", "Remove #", "Add #"},
              {"", " from selected cells", " to selected cells"},
              {"Enter all numbers in selected cells", "Remove all numbers from selected cells",
               "Add all numbers to selected cells"}});
      break;
    case kModeHighlight:
      for (int n = 1; n <= 9; ++n) tip(n, "Highlight selected cells with this color");
      tip(10, "Clear all highlights from selected cells");
      // Replaces the general +/- tip given above, as button 11 freezes in this mode.
      tip(11, "Freeze displayed alert highlights");
      break;
    case kModeSelectSingles:
      digits({{"Select cells containing single ", "De-select cells containing single ",
               "Add cells containing single "},
              {"'s", "'s", "'s to selection"},
              {"Select all cells containing singles", "De-select all cells containing singles",
               "Add all cells containing singles to selection"}});
      break;
    case kModeSelectDomains:
      for (int n = 1; n <= 9; ++n) tip(n, QString("Select cells containing single %1's + domains").arg(n));
      tip(10, "Select all singles + domains");
      tip(11, "Inop");
      break;
    case kModeSelectCount: {
      const char* before[3] = {"Select cells containing ", "De-select cells containing ", "Add cells containing "};
      const char* after[3] = {"", "", " to selection"};
      // The singular is chosen by n: in the add state 1 gives "Add cells containing 1 digit to
      // selection", and 2 gives "2 digits".
      for (int n = 1; n <= 9; ++n)
        tip(n, QString(before[s]) + QString::number(n) + (n == 1 ? " digit" : " digits") + after[s]);
      const char* empty[3] = {"Select empty cells", "De-select empty cells", "Add empty cells to selection"};
      tip(10, empty[s]);
      break;
    }
    case kModeSelectDigit:
      digits({{"Select cells containing ", "De-select cells containing ", "Add cells containing "},
              {"'s", "'s", "'s to selection"},
              {"Select all cells containing #'s", "De-select all cells containing #'s",
               "Add all cells containing #'s to selection"}});
      break;
    case kModeView:
      digits({{"View isolated ", "Remove ", "Add "},
              {"'s", "'s from view", "'s to view"},
              {"View all #'s", "View all #'s", "View all #'s"}});
      break;
    default:
      break;
  }
}

// Scrolls the row when the pointer is within 10 pixels of either end of the strip. x is relative
// to the button, so the button's own place is added to get the place in the strip.
void frmMain::cmdTool_MouseMove(int index, int x) {
  const int p = tool_buttons_[index]->x() + x;
  const int strip = toolbar_->width();
  int shift = 0;
  if (p > strip - 10) {
    const int right = tool_buttons_[11]->x() + tool_buttons_[11]->width();
    // Brings the last upper button just inside: with its right end at 620 in a strip of 600 the
    // shift is -21 and the end lands at 599. The next move then finds nothing to do.
    if (right > strip) shift = -(right - strip + 1);
  } else if (p < 10) {
    const int left = tool_buttons_[0]->x();
    // The mirror case: a first button at -20 is shifted by 21 to 1, where the test no longer
    // holds.
    if (left < 1) shift = 1 - left;
  }
  if (shift == 0) return;
  for (QPushButton* button : tool_buttons_) button->move(button->x() + shift, button->y());
}

}  // namespace quill
