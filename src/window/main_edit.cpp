// The main window's routing of board input: which events reach the key,
// mouse and toolbar handlers, the menu items that lead to them, and the one
// routine through which a digit reaches the board.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/alerts.h"
#include "engine/grid.h"
#include "engine/solver.h"
#include "game/cell_editing.h"
#include "game/game_state.h"
#include "game/orientation.h"
#include "game/selection.h"
#include "game/settings.h"
#include "window/main_window.h"

namespace quill {

namespace {

int ShiftSum(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

int ButtonSum(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

// The symbols over the top-row digits 0..9 on a US keyboard, which Shift
// with a digit gives there.
constexpr int kShifted[10] = {Qt::Key_ParenRight, Qt::Key_Exclam,     Qt::Key_At,        Qt::Key_NumberSign,
                              Qt::Key_Dollar,     Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                              Qt::Key_Asterisk,   Qt::Key_ParenLeft};

// The digit of a top-row key by its place, whatever character the layout
// and Shift make of it (a French keyboard types "&" on 1, a German one ")"
// with Shift on 9): the key codes of X and of the other Linux platforms,
// 10..18 for 1..9 and 19 for 0. -1 for every other key.
int TopRowDigit(const QKeyEvent& event) {
  const quint32 scan = event.nativeScanCode();
  if (scan < 10 || scan > 19 || (event.modifiers() & Qt::KeypadModifier)) return -1;
  return scan == 19 ? 0 : static_cast<int>(scan) - 9;
}

// The key code the board's handler knows for a Qt key; 0 for keys it does
// not know.
int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (const int digit = TopRowDigit(event); digit >= 0) return 48 + digit;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 96 + key - Qt::Key_0 : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  // A key event without a key code (made by a program) can only be read by
  // its character: Shift with a digit as on a US keyboard.
  if (event.nativeScanCode() == 0)
    for (int d = 0; d <= 9; ++d)
      if (key == kShifted[d]) return 48 + d;
  switch (key) {
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    default: return 0;
  }
}

}  // namespace

void frmMain::ConnectPlay() {
  SurfaceWidget& board = board_.view();
  board.setObjectName("picBoard");
  board.setFocusPolicy(Qt::StrongFocus);
  board.installEventFilter(this);
  client_->installEventFilter(this);
  toolbar_->installEventFilter(this);
  installEventFilter(this);
  for (int i = 0; i < 15; ++i) {
    tool_buttons_[i]->installEventFilter(this);
    tool_buttons_[i]->setMouseTracking(true);  // the auto-scroll follows the pointer
  }
  ShowToolMode();
  // Checked at design; the settings file, when read, sets them again.
  for (const char* name : {"mnuViewToolBar", "mnuViewToolTips", "mnuViewCoordinates"}) Action(name)->setChecked(true);

  auto on = [this](const std::string& name, auto handler) {
    QAction* item = Action(name);
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, handler);
  };
  // Items that stand for a key.
  auto key_item = [this, &on](const std::string& name, int key_code, int shift) {
    on(name, [this, key_code, shift] {
      int key = key_code;
      picBoard_KeyDown(key, shift);
    });
  };
  for (int d = 1; d <= 9; ++d) {
    key_item(ItemName("mnuSetNumbers", d), 48 + d, 0);
    key_item(ItemName("mnuInsertNumber", d), 48 + d, 2);
    key_item(ItemName("mnuDeleteNumber", d), 48 + d, 1);
  }
  key_item("mnuInsertNumber(0)", 45, 0);
  key_item("mnuDeleteNumber(0)", 46, 0);
  key_item("mnuMakeGiven", 71, 2);
  key_item("mnuHideSelectedCellsConditional", 72, 2);
  key_item("mnuHideSelectedCellsForce", 72, 1);
  on("mnuUndo", [this] { mnuUndo_Click(); });
  on("mnuReDo", [this] { mnuReDo_Click(); });
  on("mnuTakeSnapshot", [this] { mnuTakeSnapshot_Click(); });
  on("mnuUseSnapshot", [this] { mnuUseSnapshot_Click(); });
  Action("mnuUseSnapshot")->setEnabled(UseSnapshotEnabled != 0);
  const std::pair<const char*, SelectCommand> selects[] = {
      {"mnuSelectColumn", SelectCommand::kColumn},   {"mnuSelectRow", SelectCommand::kRow},
      {"mnuSelectBox", SelectCommand::kBox},         {"mnuSelectDomain", SelectCommand::kDomain},
      {"mnuSelectPeers", SelectCommand::kPeers},     {"mnuSelectIntersection", SelectCommand::kIntersection},
      {"mnuSelectWholeGrid", SelectCommand::kWholeGrid}};
  for (const auto& [name, command] : selects)
    on(name, [this, command = command] { mnuSelect_Click(static_cast<int>(command)); });
  const std::pair<const char*, Orientation> moves[] = {{"mnuFlipGrid", Orientation::kFlip},
                                                       {"mnuMirrorGrid", Orientation::kMirror},
                                                       {"mnuRotateGrid90Left", Orientation::kRotateLeft},
                                                       {"mnuRotateGrid90Right", Orientation::kRotateRight}};
  for (const auto& [name, move] : moves)
    on(name, [this, move = move] { mnuOrientation_Click(static_cast<int>(move)); });
  on("mnuViewToolBar", [this] { mnuViewToolBar_Click(); });
  on("mnuViewToolTips", [this] { mnuViewToolTips_Click(); });
  on("mnuViewCoordinates", [this] { mnuViewCoordinates_Click(); });
  for (int i = 0; i < 3; ++i) on(ItemName("mnuStrongLinks", i), [this, i] { mnuStrongLinks_Click(i); });
  for (int i = 0; i <= 9; ++i) on(ItemName("mnuGridView", i), [this, i] { mnuGridView_Click(i); });
  for (const char* name : {"mnuSet", "mnuInsert", "mnuDelete", "mnuGridOrientation", "mnuStrong", "mnuIsolatedNumbers"})
    Menu(name)->setEnabled(true);
  menu_openers_[Menu("mnuAction")] = [this] { mnuAction_Click(); };
  menu_openers_[Menu("mnuView")] = [this] { mnuView_Click(); };
}

bool frmMain::PlayEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::FocusIn && watched == &board_.view()) || (type == QEvent::WindowActivate && watched == this)) {
    FollowHeldKeys();
    return false;
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    if (watched != &board_.view() && watched != this) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    int key_code = KeyCodeOf(key);
    if (type == QEvent::KeyPress) {
      if (key_code != 0) picBoard_KeyDown(key_code, ShiftSum(key.modifiers()));
    } else if (!key.isAutoRepeat()) {
      picBoard_KeyUp(key_code, ShiftSum(key.modifiers()));
    }
    return key_code != 0;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonDblClick)
    return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  const int shift = ShiftSum(mouse.modifiers());
  if (watched == &board_.view()) {
    const QPointF at = mouse.position();
    if (type == QEvent::MouseMove)
      picBoard_MouseMove(ButtonSum(mouse.buttons()), shift, at.x(), at.y());
    else if (type == QEvent::MouseButtonDblClick && mouse.button() == Qt::LeftButton)
      picBoard_DblClick();
    else  // a press, or the second press of a right or middle double click
      picBoard_MouseDown(ButtonSum(mouse.button()), shift, at.x(), at.y());
    return true;
  }
  for (int i = 0; i < 15; ++i) {
    if (watched != tool_buttons_[i]) continue;
    if (type == QEvent::MouseMove) {
      cmdTool_MouseMove(i, static_cast<int>(mouse.position().x()));
      return false;
    }
    // A press acts at once, not on release; during a search it does nothing,
    // not even the stop prompt.
    if (Searching == 0 && BusyGuard()) ProcessToolbar(i);
    return true;
  }
  if ((watched == toolbar_ || watched == client_ || watched == this) && type == QEvent::MouseButtonPress) {
    picBoard_MouseDown(0, shift, -1, -1);
    FocusBoard();
    return true;
  }
  return false;
}

void frmMain::FocusBoard() { board_.view().setFocus(Qt::OtherFocusReason); }

void frmMain::RunMenuItem(const std::string& name) {
  // Runs the item's own command; a disabled item does nothing.
  if (QAction* item = Action(name)) item->trigger();
}

void frmMain::ListSolutionsAgain() {
  if (SolutionsOpen != 0) RunMenuItem("mnuShowSolution");
}

void frmMain::ProcessNumKey(int num_key, int mode, int shift_stat, int& update) {
  const bool changed = ApplyNumKey(num_key, mode, shift_stat);
  if (changed) update = -1;
  // An unchanged edit still shows, for highlights, the cleared selection.
  if (!changed && (mode == kModeEdit || mode == kModeHighlight)) DrawBoard();
}

void frmMain::CloseKeyChange() {
  CheckAlerts(1);
  if (IsGridSolved()) RecordGameWon();
  DrawBoard();
  client_->update();
}

void frmMain::CloseToolbarChange(bool changed) {
  if (changed) {
    if (tool_mode_ == kModeEdit) {
      if (IsGridSolved())
        RecordGameWon();
      else
        CheckAlerts(1);
    }
    DrawBoard();
  }
  FocusBoard();
}

}  // namespace quill
