// Playing the board on the real main window with real key and mouse events:
// the key dispatch table, the cursor, clicks, drags, right and double
// clicks, the toolbar, the selection and orientation keys, undo and the
// snapshot, the View menu, and a short game from puzzle to win.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "board_fixture.h"
#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "game/stats.h"
#include "game/view.h"
#include "main_window_fixture.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "window/board_layout.h"
#include "window/board_painter.h"

namespace quill {
namespace {

using testing::CellRect;
using testing::CellText;
using testing::CountNear;
using testing::Folder;
using testing::kSolved;
using testing::ViewText;

// The solution string is read row by row while cells are named column first and counted from 1.
// For (2, 3) the index is (3 - 1) * 9 + 2 - 1 = 19, the second character of the third row.
int SolutionDigit(int c, int r) { return kSolved[(r - 1) * 9 + c - 1] - '0'; }

// Tests the selection flag of all 81 cells and adds up the hits. Index 0 is skipped in both
// directions because columns and rows run from 1 to 9.
int SelectedCount() {
  int n = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) n += (Grid[c][r] & CellSelected) != 0;
  return n;
}

// Commands of other parts of the window, which the keys reach through their
// items; the tests see which item a key reached instead of running it.
constexpr const char* kLaterItems[] = {
    "mnuHint",         "mnuShowAlertReason", "mnuCopySingleLineFormat", "mnuSaveAs",    "mnuGameBlankGrid",
    "mnuCopyGridFormat", "mnuApplyLogic",    "mnuShowLogicNeeded",      "mnuGameRandom", "mnuOpen",
    "mnuPrint",        "mnuRestartSameGame", "mnuSave",                 "mnuGameTextString", "mnuGameClipboard",
    "mnuExposeSelectedCells", "mnuSolveGame", "mnuShowSolution"};

using Mods = Qt::KeyboardModifiers;
// The modifiers are kept as plain ints so that they can be joined with | and stored in int columns
// of the data tables. Mods(mods) turns them back where an event is sent.
constexpr int kNone = 0, kShift = Qt::ShiftModifier, kCtrl = Qt::ControlModifier, kAlt = Qt::AltModifier,
              kPad = Qt::KeypadModifier;

}  // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so every
// row starts from a new window and the standard position. The board, cursor, undo counters and
// view mask are globals, which the tests read and write directly. Code that writes them past the
// window has to call DrawBoard() before it can expect CheckDrawn() to pass.
class MainPlayTest : public QObject {
  Q_OBJECT

  std::vector<std::string> dialogs_;
  // The answer given to every dialog. The responder reads it when the dialog is asked, so a test
  // can change it between two keys.
  int answer_ = kIdYes;
  // Played paths in order, with " (loop)" added for looped sounds and "stop" for a request with an
  // empty path.
  std::vector<std::string> sounds_;
  // Names from kLaterItems in the order in which their items were triggered.
  std::vector<std::string> fired_;
  // Declared before the window that is started on it, so that even without cleanup() the window is
  // destroyed first: members go in reverse order.
  std::unique_ptr<Folder> folder_;
  std::unique_ptr<frmMain> w_;

  QWidget& View() { return w_->board().view(); }
  // Sends press and release straight to the board widget, so the result does not depend on which
  // widget has the focus.
  void Key(int key, int mods = kNone) { QTest::keyClick(&View(), Qt::Key(key), Mods(mods)); }
  // The cell's top-left pixel moved by dx and dy. Offsets of 0 up to size - 1 stay inside the
  // cell. Negative ones, or the full size, land on a grid line, the border or the neighbour.
  QPoint At(int c, int r, int dx = 0, int dy = 0) {
    return QPoint(CellLeft(c) + dx, CellTop(r) + dy);
  }
  QPoint Middle(int c, int r) { return At(c, r, CellWidth / 2, CellHeight / 2); }

  // The standard position: the solution as givens but for cell (1, 1), which
  // holds 1, 2, 3 and 5 and is the selection, and cell (2, 1), an entered 3.
  void LoadStandard() {
    // i counts along the rows: i = 10 gives column 2, row 2. The whole word is assigned, so
    // selection, colour and alert flags left by an earlier test are wiped along with the digits.
    for (int i = 0; i < 81; ++i) Grid[i % 9 + 1][i / 9 + 1] = CellGiven | Pow2[kSolved[i] - '0'];
    // These two cells are overwritten after the loop and get no CellGiven, which leaves 79 givens.
    // The tests on givens count from that number.
    Grid[1][1] = Pow2[1] | Pow2[2] | Pow2[3] | Pow2[5];
    Grid[2][1] = Pow2[3];
    // StartGame() runs before (1, 1) is selected, so the start state in the undo history holds no
    // selection. Undoing back to the start therefore also drops the selection.
    w_->StartGame(0);
    Grid[1][1] |= CellSelected;
    w_->DrawBoard();
  }

  // What happened besides the board: later commands reached, messages, the snapshot sound.
  QString Events() const {
    // The list is grouped by kind, not by time: items first, then dialogs, then snapshot sounds.
    // Other sounds are left out, so a row without events expects an empty string.
    QStringList out;
    for (const auto& f : fired_) out << QString::fromStdString(f);
    for (const auto& d : dialogs_) out << QString::fromStdString(d);
    for (const auto& s : sounds_)
      if (s.ends_with("snapshot.wav")) out << "snapshot.wav";
    return out.join(" | ");
  }

  // The visible board is what drawing the current state gives.
  void CheckDrawn() {
    if (w_->tmrGameWon().isActive()) return;  // the animation draws random colours
    // The same painter draws the current globals on an empty surface, with the window's own
    // texture and host, and the two images must agree in every pixel. That catches both a missing
    // redraw and one made before the last state change. A failure returns from this helper only:
    // it marks the test as failed, but the caller runs on.
    Surface fresh(BoardWidth, BoardHeight);
    PaintBoard(fresh, w_->board().texture(), w_->board().host);
    QVERIFY2(w_->board().view().surface().Image() == fresh.Image(), "the board shown is not the state");
  }

  // Whether the cell is drawn in the selected-cell colour.
  bool ShownSelected(int c, int r) {
    // More than half of the cell's pixels must be near the selection colour. An exact match of the
    // whole cell is not possible, since candidates and highlights cover part of the background.
    const Surface& shown = w_->board().view().surface();
    return CountNear(shown, CellRect(c, r), Colors[2], 30) > CellWidth * CellHeight / 2;
  }

  // Makes the visible board differ from any drawing, so a redraw shows.
  void Scribble() { w_->board().view().surface().Image().setPixel(1, 1, qRgb(1, 2, 3)); }
  // Stays true until something paints over the marked pixel, so it tells a redraw with an
  // unchanged result from no redraw at all.
  bool Scribbled() { return w_->board().view().surface().Image().pixel(1, 1) == qRgb(1, 2, 3); }

  QPushButton& Tool(int i) { return w_->cmdTool(i); }
  // Only the press is sent, without a release, so whatever a test sees afterwards was done on
  // mouse down.
  void Press(int i, int mods = kNone) { QTest::mousePress(&Tool(i), Qt::LeftButton, Mods(mods), QPoint(5, 5)); }
  // Upper-case hex without leading zeros, with red in the lowest byte as in ToolPixel(). "FF00" is
  // thus pure green, "FFFF" is red plus green, and "FFA332" has blue FF, green A3 and red 32.
  QString ToolColor(int i) {
    return QString::number(Tool(i).property("BackColor").toInt(), 16).toUpper();
  }
  // The colour the button shows, read from its pixels near a corner.
  std::int32_t ToolPixel(int i) {
    // grab() renders the button as it would appear, so this finds a colour that was stored in the
    // property but not painted. The channels are packed with red lowest to be comparable with
    // BackColor.
    const QImage image = Tool(i).grab().toImage();
    const QRgb p = image.pixel(3, 3);
    return qRed(p) | qGreen(p) << 8 | qBlue(p) << 16;
  }

 private slots:
  void init() {
    // The lists are cleared here and again at the end, because starting the window and the game
    // can add entries that are not the test's own.
    dialogs_.clear();
    sounds_.clear();
    fired_.clear();
    answer_ = kIdYes;
    // Responder and observer are in place before the window starts, so a dialog during start-up is
    // answered here instead of waiting for a user.
    SetDialogResponder([this](const DialogRequest& r) {
      dialogs_.push_back(r.text);
      return DialogAnswer{answer_, std::nullopt};
    });
    SetSoundObserver([this](const std::string& path, bool loop, std::uint32_t) {
      sounds_.push_back(path.empty() ? "stop" : path + (loop ? " (loop)" : ""));
    });
    folder_ = std::make_unique<Folder>();
    w_ = testing::Start(*folder_);
    for (const char* name : kLaterItems) {
      // Each later command is cut off from the window and tied to a recorder. It must be enabled
      // first, since a disabled QAction ignores trigger(). Only connections whose receiver is the
      // window are removed, so the recorder's own link, made afterwards, is not touched.
      QAction* item = w_->Action(name);
      item->setEnabled(true);
      QObject::disconnect(item, &QAction::triggered, w_.get(), nullptr);
      connect(item, &QAction::triggered, this, [this, name] { fired_.push_back(name); });
    }
    // The position is loaded last, when the items already report to fired_ and the window exists
    // to draw it.
    LoadStandard();
    dialogs_.clear();
    sounds_.clear();
  }
  void cleanup() {
    // The window goes before the folder it was started on. The dialog and sound hooks are removed
    // last, so anything asked or played while the window closes still finds its handler.
    w_.reset();
    folder_.reset();
    // A failed check returns from a test at once and skips its own resets. These globals outlive
    // the window, so they are put back here for the next row.
    SolutionsOpen = 0;
    Searching = 0;
    AlertMask = 0;
    SetDialogResponder(nullptr);
    SetSoundObserver(nullptr);
  }

  // -- the key dispatch table ----------------------------------------------------

  void keyReachesItsCommand_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("cell");  // cell (1, 1) afterwards
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("steps");     // undo steps stored
    QTest::addColumn<QString>("events");
    // Expected texts for cell (1, 1): unchanged, and all nine candidates.
    const QString same = "1235", all9 = "123456789";
    // Fills one table row. The events argument can be left out for keys that should reach no later
    // item, show no dialog and take no snapshot.
    auto row = [](const char* name, int key, int mods, QString cell, QString view, int selected, int steps,
                  QString events = {}) {
      QTest::newRow(name) << key << mods << cell << view << selected << steps << events;
    };
    row("4 sets 4", Qt::Key_4, kNone, "4", "all", 1, 1);
    row("keypad 4 sets 4", Qt::Key_4, kPad, "4", "all", 1, 1);
    // Alt alone, and all three modifiers together, count as no modifier for a digit: the cell is
    // set just as by the plain key.
    row("Alt+4 sets 4", Qt::Key_4, kAlt, "4", "all", 1, 1);
    row("Ctrl+Shift+Alt+4 sets 4", Qt::Key_4, kCtrl | kShift | kAlt, "4", "all", 1, 1);
    // With Shift held, the event may name the symbol on the digit key instead of the digit. Both
    // forms must do the same, here ! and 1 on a US keyboard, and further down ) for 0 and $ for 4.
    row("Shift+1 as the top-row symbol removes 1", Qt::Key_Exclam, kShift, "235", "all", 1, 1);
    row("Shift+1 removes 1", Qt::Key_1, kShift, "235", "all", 1, 1);
    row("Shift+keypad 2 removes 2", Qt::Key_2, kShift | kPad, "135", "all", 1, 1);
    row("Ctrl+4 adds 4", Qt::Key_4, kCtrl, "12345", "all", 1, 1);
    row("Ctrl+keypad 4 adds 4", Qt::Key_4, kCtrl | kPad, "12345", "all", 1, 1);
    row("Shift+0 empties", Qt::Key_ParenRight, kShift, "", "all", 1, 1);
    row("0 gives all nine", Qt::Key_0, kNone, all9, "all", 1, 1);
    row("keypad 0 gives all nine", Qt::Key_0, kPad, all9, "all", 1, 1);
    // From here to Ctrl+Shift+0 the digit acts on the view, not on the cell: the candidates stay
    // 1235 and no undo step is stored.
    row("Ctrl+Shift+4 isolates 4", Qt::Key_4, kCtrl | kShift, same, "4", 1, 0);
    row("Ctrl+Shift+4 as the symbol isolates 4", Qt::Key_Dollar, kCtrl | kShift, same, "4", 1, 0);
    row("Shift+Alt+4 hides 4", Qt::Key_4, kShift | kAlt, same, "12356789", 1, 0);
    // The view already shows all nine digits, so adding 4 leaves "all".
    row("Ctrl+Alt+4 shows 4 as well", Qt::Key_4, kCtrl | kAlt, same, "all", 1, 0);
    row("Ctrl+Shift+0 shows all", Qt::Key_0, kCtrl | kShift, same, "all", 1, 0);
    row("Delete empties", Qt::Key_Delete, kNone, "", "all", 1, 1);
    row("Shift+Delete empties", Qt::Key_Delete, kShift, "", "all", 1, 1);
    row("Insert gives all nine", Qt::Key_Insert, kNone, all9, "all", 1, 1);
    // The position has no colour highlights to clear, so Esc only selects and stores no step.
    row("Esc selects the whole grid", Qt::Key_Escape, kNone, same, "all", 81, 0);
    row("PageUp at the start does nothing", Qt::Key_PageUp, kNone, same, "all", 1, 0);
    row("PageDown at the newest does nothing", Qt::Key_PageDown, kNone, same, "all", 1, 0);
    row("Ctrl+G on a cell of four candidates", Qt::Key_G, kCtrl, same, "all", 1, 0,
        "The selected cell can't be made into a given because it doesn't contain a single number.");
    row("G alone does nothing", Qt::Key_G, kNone, same, "all", 1, 0);
    row("H is a hint", Qt::Key_H, kNone, same, "all", 1, 0, "mnuHint");
    // The only selected cell, (1, 1), is not a given, so there is nothing to hide and no step is
    // stored.
    row("Shift+H hides no unknown cell", Qt::Key_H, kShift, same, "all", 1, 0);
    row("Ctrl+Shift+H does nothing", Qt::Key_H, kCtrl | kShift, same, "all", 1, 0);
    row("Ctrl+minus copies one line", Qt::Key_Minus, kCtrl, same, "all", 1, 0, "mnuCopySingleLineFormat");
    row("Ctrl+keypad minus copies one line", Qt::Key_Minus, kCtrl | kPad, same, "all", 1, 0,
        "mnuCopySingleLineFormat");
    row("minus alone does nothing", Qt::Key_Minus, kNone, same, "all", 1, 0);
    row("Ctrl+A saves as", Qt::Key_A, kCtrl, same, "all", 1, 0, "mnuSaveAs");
    row("A shows the alert reason", Qt::Key_A, kNone, same, "all", 1, 0, "mnuShowAlertReason");
    row("Shift+A shows the alert reason", Qt::Key_A, kShift, same, "all", 1, 0, "mnuShowAlertReason");
    row("Ctrl+B blanks the grid", Qt::Key_B, kCtrl, same, "all", 1, 0, "mnuGameBlankGrid");
    row("B selects the box", Qt::Key_B, kNone, same, "all", 9, 0);
    row("Ctrl+C copies the grid", Qt::Key_C, kCtrl, same, "all", 1, 0, "mnuCopyGridFormat");
    row("C selects the column", Qt::Key_C, kNone, same, "all", 9, 0);
    // The domain is the cell's row, column and box: 9 + 8 + 4 = 21 cells with the cell itself. The
    // peers further down leave that cell out, which gives 20.
    row("D selects the domain", Qt::Key_D, kNone, same, "all", 21, 0);
    row("Ctrl+D selects the domain", Qt::Key_D, kCtrl, same, "all", 21, 0);
    // After a turn or flip another corner stands at (1, 1). A top-to-bottom flip and a right turn
    // bring (1, 9) there, a left turn and a mirror bring (9, 1). So F and R expect the same text,
    // and so do L and M. The g in front goes with a given.
    row("Shift+F flips", Qt::Key_F, kShift, "g3", "all", 1, 1);
    row("F alone does nothing", Qt::Key_F, kNone, same, "all", 1, 0);
    // With a single cell selected the intersection has the same size as its domain, 21.
    row("I selects the intersection", Qt::Key_I, kNone, same, "all", 21, 0);
    row("Shift+L turns left", Qt::Key_L, kShift, "g2", "all", 1, 1);
    row("Ctrl+L applies logic", Qt::Key_L, kCtrl, same, "all", 1, 0, "mnuApplyLogic");
    row("L shows the logic needed", Qt::Key_L, kNone, same, "all", 1, 0, "mnuShowLogicNeeded");
    row("Shift+M mirrors", Qt::Key_M, kShift, "g2", "all", 1, 1);
    row("M alone does nothing", Qt::Key_M, kNone, same, "all", 1, 0);
    row("Ctrl+N new random game", Qt::Key_N, kCtrl, same, "all", 1, 0, "mnuGameRandom");
    row("N alone does nothing", Qt::Key_N, kNone, same, "all", 1, 0);
    row("Ctrl+O opens", Qt::Key_O, kCtrl, same, "all", 1, 0, "mnuOpen");
    row("Ctrl+P prints", Qt::Key_P, kCtrl, same, "all", 1, 0, "mnuPrint");
    row("P selects the peers", Qt::Key_P, kNone, same, "all", 20, 0);
    row("Shift+R turns right", Qt::Key_R, kShift, "g3", "all", 1, 1);
    row("Ctrl+R restarts", Qt::Key_R, kCtrl, same, "all", 1, 0, "mnuRestartSameGame");
    row("R selects the row", Qt::Key_R, kNone, same, "all", 9, 0);
    // Alt does not turn the letter into another command; the row is selected as by R alone.
    row("Alt+R selects the row", Qt::Key_R, kAlt, same, "all", 9, 0);
    row("Ctrl+S saves", Qt::Key_S, kCtrl, same, "all", 1, 0, "mnuSave");
    row("S takes the snapshot", Qt::Key_S, kNone, same, "all", 1, 0, "snapshot.wav");
    row("Ctrl+T from text", Qt::Key_T, kCtrl, same, "all", 1, 0, "mnuGameTextString");
    row("U without a snapshot does nothing", Qt::Key_U, kNone, same, "all", 1, 0);
    row("Ctrl+V from the clipboard", Qt::Key_V, kCtrl, same, "all", 1, 0, "mnuGameClipboard");
    row("W selects the whole grid", Qt::Key_W, kNone, same, "all", 81, 0);
    row("Ctrl+X exposes", Qt::Key_X, kCtrl, same, "all", 1, 0, "mnuExposeSelectedCells");
    row("X alone does nothing", Qt::Key_X, kNone, same, "all", 1, 0);
    row("Ctrl+Y at the newest does nothing", Qt::Key_Y, kCtrl, same, "all", 1, 0);
    row("Ctrl+Z at the start does nothing", Qt::Key_Z, kCtrl, same, "all", 1, 0);
    row("Shift+Z solves", Qt::Key_Z, kShift, same, "all", 1, 0, "mnuSolveGame");
    row("Z alone does nothing", Qt::Key_Z, kNone, same, "all", 1, 0);
  }

  void keyReachesItsCommand() {
    // One key is sent, then everything it could have changed is compared, so a row also fails when
    // the key does something extra.
    QFETCH(int, key);
    QFETCH(int, mods);
    Key(key, mods);
    QTEST(CellText(1, 1), "cell");
    QTEST(ViewText(), "view");
    QTEST(SelectedCount(), "selected");
    // UndoCount counts stored states and includes the start position, so 1 means no step.
    QTEST(UndoCount - 1, "steps");
    QTEST(Events(), "events");
    CheckDrawn();
  }

  void keysReachTheBoardFromTheBareWindow() {
    // The key goes to the top-level window instead of the board widget and must still end up in
    // the selected cell.
    QTest::keyClick(w_.get(), Qt::Key_4);
    QCOMPARE(CellText(1, 1), QString("4"));
  }

  void whileAGenerationRunsKeysOnlyOfferToStopIt() {
    // Flags in these globals are nonzero when set, with -1 as the usual value. Answering No leaves
    // the generation marked as running, so the second key has to ask again.
    Searching = -1;
    SearchKind = 1;
    answer_ = kIdNo;
    Key(Qt::Key_4);
    // A click is a press and a release, yet two clicks make two questions, so the release asks
    // nothing. The shift state stays 0, since the press of Shift went to the question and not to
    // the toolbar.
    Key(Qt::Key_Shift);
    QCOMPARE(dialogs_.size(), std::size_t{2});
    QCOMPARE(dialogs_[0], std::string("Would you like to stop searching?"));
    QCOMPARE(CellText(1, 1), QString("1235"));
    QCOMPARE(w_->ToolShiftStat(), 0);
    // With kind 4 a key raises no question: the count stays at two.
    SearchKind = 4;
    Key(Qt::Key_4);
    QCOMPARE(dialogs_.size(), std::size_t{2});
    // Put back here too, because cleanup() destroys the window before it resets the flag.
    Searching = 0;
  }

  // -- the cursor ------------------------------------------------------------------

  void arrowsMoveTheCursor_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("to_x");
    QTest::addColumn<int>("to_y");
    QTest::addColumn<bool>("selected");  // the new cursor cell
    QTest::addColumn<bool>("kept");      // the old selection (1, 1)
    // A cursor of 0, 0 means there is none, and each step is worked out from that: Right goes from
    // column 0 to 1 and Left wraps to 9, while the missing row becomes 1. The last value is not
    // checked in rows that end on (1, 1), because "selected" already covers that cell.
    QTest::newRow("Right without a cursor goes to 1,1") << 0 << 0 << int(Qt::Key_Right) << kNone << 1 << 1 << true
                                                         << true;
    QTest::newRow("Left without a cursor goes to 9,1") << 0 << 0 << int(Qt::Key_Left) << kNone << 9 << 1 << true
                                                        << false;
    QTest::newRow("Up without a cursor goes to 1,9") << 0 << 0 << int(Qt::Key_Up) << kNone << 1 << 9 << true << false;
    QTest::newRow("Down without a cursor goes to 1,1") << 0 << 0 << int(Qt::Key_Down) << kNone << 1 << 1 << true
                                                        << true;
    QTest::newRow("Left from column 1 wraps to 9") << 1 << 4 << int(Qt::Key_Left) << kNone << 9 << 4 << true << false;
    QTest::newRow("Right from column 9 wraps to 1") << 9 << 4 << int(Qt::Key_Right) << kNone << 1 << 4 << true
                                                     << false;
    QTest::newRow("Down from row 9 wraps to 1") << 3 << 9 << int(Qt::Key_Down) << kNone << 3 << 1 << true << false;
    QTest::newRow("Up from row 1 wraps to 9") << 3 << 1 << int(Qt::Key_Up) << kNone << 3 << 9 << true << false;
    // Ctrl keeps the old selection and adds the new cell, a plain arrow drops it. Shift also keeps
    // the rest but takes the new cell out.
    QTest::newRow("Ctrl+Right adds the cell") << 4 << 4 << int(Qt::Key_Right) << kCtrl << 5 << 4 << true << true;
    QTest::newRow("Shift+Down de-selects the cell") << 1 << 1 << int(Qt::Key_Down) << kShift << 1 << 2 << false
                                                     << true;
    QTest::newRow("Keypad arrows move too") << 5 << 5 << int(Qt::Key_Left) << kPad << 4 << 5 << true << false;
  }

  void arrowsMoveTheCursor() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(int, to_x);
    QFETCH(int, to_y);
    // Cursor and anchor start on the same cell and must end on the same one: an arrow moves both.
    CursorX = AnchorX = x;
    CursorY = AnchorY = y;
    // Selected beforehand so that Shift+Down has something to de-select at (1, 2).
    Grid[1][2] |= CellSelected;
    // An explanation highlight, to see which arrows remove it: plain and keypad arrows do, Ctrl
    // and Shift arrows leave it.
    Grid[1][1] |= CellHighlightA;
    Key(key, mods);
    QCOMPARE(CursorX, to_x);
    QCOMPARE(CursorY, to_y);
    QCOMPARE(AnchorX, to_x);
    QCOMPARE(AnchorY, to_y);
    QTEST((Grid[to_x][to_y] & CellSelected) != 0, "selected");
    // When the cursor lands on (1, 1), old and new cell are the same and only the check above
    // applies.
    if (!(to_x == 1 && to_y == 1)) QTEST((Grid[1][1] & CellSelected) != 0, "kept");
    QCOMPARE((Grid[1][1] & CellHighlightA) != 0, mods != kNone && mods != kPad);
    // Moving and selecting store no undo step.
    QCOMPARE(UndoCount, 1);
    QCOMPARE(ShownSelected(to_x, to_y), (Grid[to_x][to_y] & CellSelected) != 0);
    CheckDrawn();
  }

  // -- clicks, drags, right and double clicks ----------------------------------

  void clickSelectsTheCellHit_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("hit_c");  // 0: no cell
    QTest::addColumn<int>("selected");
    QTest::newRow("top-left pixel of a cell") << 4 << 3 << 0 << 0 << kNone << 4 << 1;
    QTest::newRow("bottom-right pixel of a cell") << 4 << 3 << CellWidth - 1 << CellHeight - 1 << kNone << 4 << 1;
    // Column 4 starts a new box, so a line lies just left of it. A hit there is no cell, and
    // without a modifier it clears the selection.
    QTest::newRow("on the primary line before column 4") << 4 << 3 << -1 << 0 << kNone << 0 << 0;
    QTest::newRow("right edge of column 9 is the border") << 9 << 3 << CellWidth << 0 << kNone << 0 << 0;
    // Inside a box the secondary lines have thickness 0 here, so the pixel after the last one of
    // column 5 is already the first of column 6.
    QTest::newRow("right edge of column 5 is column 6 without a line") << 5 << 3 << CellWidth << 0 << kNone << 6
                                                                       << 1;
    QTest::newRow("Ctrl+click adds the cell") << 4 << 3 << 2 << 2 << kCtrl << 4 << 2;
    QTest::newRow("Shift+click de-selects the cell") << 1 << 1 << 2 << 2 << kShift << 1 << 0;
    QTest::newRow("Shift+click outside keeps the selection") << 1 << 1 << -3 << -3 << kShift << 0 << 1;
  }

  void clickSelectsTheCellHit() {
    QFETCH(int, c);
    QFETCH(int, r);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, mods);
    QFETCH(int, hit_c);
    // The row about column 6 holds only while the secondary lines have no thickness.
    QCOMPARE(SecGridThick, 0);
    // Highlight, found mark and cursor are set to values the click should change, so a click that
    // does nothing cannot pass. The cursor has to leave column 5 even on a miss, where it becomes
    // 0.
    Grid[1][1] |= CellHighlightB;
    FoundCol[0] = 2;
    CursorX = CursorY = 5;
    QTest::mouseClick(&View(), Qt::LeftButton, Mods(mods), At(c, r, dx, dy));
    QCOMPARE(CursorX, hit_c);
    QCOMPARE(AnchorX, hit_c);
    if (hit_c) {
      QCOMPARE(CursorY, r);
      QCOMPARE(FoundCol[0], 0);
      QCOMPARE((Grid[hit_c][r] & CellSelected) != 0, mods != kShift);
      QCOMPARE(ShownSelected(hit_c, r), mods != kShift);
    }
    // The highlight goes only on a plain click that hits a cell. A plain miss drops the selection
    // but keeps the highlight.
    QCOMPARE((Grid[1][1] & CellHighlightB) != 0, mods != kNone || !hit_c);
    QTEST(SelectedCount(), "selected");
    QCOMPARE(UndoCount, 1);
    CheckDrawn();
  }

  void clickOnTheToolbarStripDeselectsAndFocusesTheBoard() {
    // hasFocus() is true only in the active window, so the test waits for activation before it
    // relies on the focus.
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QWidget& strip = w_->picToolbar();
    // One pixel left of button 1. The childAt() check proves that the point belongs to the strip
    // itself; otherwise the click would test a button.
    const QPoint gap(Tool(1).x() - 1, Tool(1).y() + 2);
    QVERIFY(strip.childAt(gap) == nullptr);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, gap);
    QCOMPARE(SelectedCount(), 0);
    QCOMPARE(CursorX, 0);
    QVERIFY(View().hasFocus());
    CheckDrawn();
  }

  void dragSelectsTheRectangle_data() {
    QTest::addColumn<QPoint>("from");  // cells; 0,0 is the board's corner pixel
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QPoint>("cursor");
    // The rectangle grows but does not shrink during a drag: columns 2 to 4 by rows 2 to 5 make 3
    // * 4 = 12 cells, and moving back to (3, 3) leaves them selected. The cursor stays where the
    // drag began.
    QTest::newRow("from 2,2 to 4,5 and back to 3,3 keeps the 3 x 4")
        << QPoint(2, 2) << QList<QPoint>{{4, 5}, {3, 3}} << kNone << 12 << QPoint(2, 2);
    // Nothing is selected until the pointer enters (3, 3), which then serves as the corner. Up to
    // (5, 4) that gives 3 * 2 = 6 cells.
    QTest::newRow("from outside the board the first cell reached is the corner")
        << QPoint(0, 0) << QList<QPoint>{{0, 0}, {3, 3}, {5, 4}} << kNone << 6 << QPoint(3, 3);
    QTest::newRow("Shift drag de-selects the rectangle") << QPoint(1, 1) << QList<QPoint>{{2, 2}} << kShift << 0
                                                          << QPoint(1, 1);
  }

  void dragSelectsTheRectangle() {
    QFETCH(QPoint, from);
    QFETCH(QList<QPoint>, path);
    QFETCH(int, mods);
    // Point 0, 0 in the table stands for a pixel in the board's corner, outside the cells; any
    // other point is the middle of its cell.
    auto where = [this](QPoint cell) { return cell.x() == 0 ? QPoint(1, 1) : Middle(cell.x(), cell.y()); };
    // With (2, 2) also selected, the Shift drag must clear a cell it only reaches by moving, not
    // just the one pressed.
    if (mods == kShift) Grid[2][2] |= CellSelected;
    QTest::mousePress(&View(), Qt::LeftButton, Mods(mods), where(from));
    for (QPoint cell : path) {
      // QTest's moves carry no modifiers: the move is sent as the platform sends it.
      QMouseEvent move(QEvent::MouseMove, where(cell), View().mapToGlobal(where(cell)), Qt::NoButton, Qt::LeftButton,
                       Mods(mods));
      // sendEvent() delivers the move before it returns, so the event can live on the stack. Its
      // button is NoButton because a move is caused by none, while the held left button is given
      // as state.
      QApplication::sendEvent(&View(), &move);
    }
    QTest::mouseRelease(&View(), Qt::LeftButton, Mods(mods), where(path.back()));
    QTEST(SelectedCount(), "selected");
    QTEST(QPoint(CursorX, CursorY), "cursor");
    CheckDrawn();
  }

  void rightClickRemovesThePickedCandidate_data() {
    QTest::addColumn<QString>("clicked");  // candidates of the clicked, selected cell (5, 5)
    QTest::addColumn<QString>("other");    // candidates of the other selected cell (6, 6)
    QTest::addColumn<int>("layout");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("clicked_after");
    QTest::addColumn<QString>("other_after");
    QTest::addColumn<int>("steps");
    // In layout 0 a cell of two candidates is split by a diagonal. Three pixels from the top-left
    // corner picks the smaller, 3, which is taken out of both selected cells: 37 becomes 7 and 378
    // becomes 78.
    QTest::newRow("pair above the diagonal picks the smaller") << "37" << "378" << 0 << QPoint(3, 3) << "7" << "78"
                                                               << 1;
    // Negative offsets count back from the right and bottom edges, so this point is near the
    // lower-right corner and picks 7.
    QTest::newRow("pair on the far side picks the larger") << "37" << "378" << 0 << QPoint(-3, -3) << "3" << "38"
                                                           << 1;
    QTest::newRow("3 x 3 top-right ninth picks 3 though the cell lacks it")
        << "12" << "34" << 1 << QPoint(-3, 3) << "12" << "4" << 1;
    // (6, 6) holds nothing but 3 and keeps it, while (5, 5) loses its 3. One changed cell is
    // enough for a step.
    QTest::newRow("no cell is emptied") << "37" << "3" << 0 << QPoint(3, 3) << "7" << "3" << 1;
    // Removing 3 would empty both cells, so neither changes and no step is stored.
    QTest::newRow("cells holding only the digit: no step") << "3" << "3" << 0 << QPoint(3, 3) << "3" << "3" << 0;
    // Three candidates leave one quarter without a digit. A click there picks nothing.
    QTest::newRow("three candidates, lower-right quarter: nothing") << "125" << "125" << 0 << QPoint(-3, -3) << "125"
                                                                     << "125" << 0;
    QTest::newRow("an empty cell: nothing") << "" << "12" << 1 << QPoint(3, 3) << "" << "12" << 0;
  }

  void rightClickRemovesThePickedCandidate() {
    QFETCH(QString, clicked);
    QFETCH(QString, other);
    QFETCH(int, layout);
    QFETCH(QPoint, offset);
    // Sets one bit for each digit, so "37" becomes Pow2[3] | Pow2[7] and an empty string gives an
    // empty cell.
    auto word = [](const QString& digits) {
      CellWord w = 0;
      for (QChar ch : digits) w |= Pow2[ch.digitValue()];
      return w;
    };
    PencilmarkLayout = layout;
    // Takes (1, 1) out of the selection. It holds 1, 2, 3 and 5 and would otherwise lose the
    // picked 3 too, which would add a step to rows that expect none.
    ClearBitsAllCells(CellSelected);
    Grid[5][5] = word(clicked) | CellSelected;
    Grid[6][6] = word(other) | CellSelected;
    w_->DrawBoard();
    // The board is drawn first and marked afterwards, so a vanished mark can only come from the
    // click.
    Scribble();
    // Starts from the edge the offset points away from: -3 with the full width lands three pixels
    // inside the right edge.
    const QPoint corner = At(5, 5, offset.x() < 0 ? CellWidth : 0, offset.y() < 0 ? CellHeight : 0);
    QTest::mouseClick(&View(), Qt::RightButton, {}, corner + offset);
    QTEST(CellText(5, 5), "clicked_after");
    QTEST(CellText(6, 6), "other_after");
    QTEST(UndoCount - 1, "steps");
    QCOMPARE(CursorX, 0);
    // The board is redrawn whenever a digit was picked, even if no cell could lose it, as in the
    // row "3" and "3". Only the empty cell and the blank quarter of "125" pick nothing and leave
    // the mark.
    QCOMPARE(Scribbled(), clicked.isEmpty() || (clicked == "125"));
    if (!Scribbled()) CheckDrawn();
  }

  void doubleClickPlacesThePickedCandidate() {
    PencilmarkLayout = 0;
    // Three cells for three outcomes: 3 and 7 is the cell clicked, 7 and 8 also contains the
    // picked digit, and a lone 3 does not contain it.
    Grid[5][5] = Pow2[3] | Pow2[7];
    Grid[6][6] = Pow2[7] | Pow2[8] | CellSelected;
    Grid[7][7] = Pow2[3] | CellSelected;
    const QPoint lower_right = At(5, 5, CellWidth - 3, CellHeight - 3);
    // The first click, with Ctrl, adds (5, 5) to the selection without dropping the others. The
    // double click then picks 7 near the lower-right corner and sets it in the selected cells that
    // have it. (7, 7) lacks it and keeps its 3. All of this is one undo step.
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::ControlModifier, lower_right);
    QTest::mouseDClick(&View(), Qt::LeftButton, Qt::ControlModifier, lower_right);
    QCOMPARE(CellText(5, 5), QString("7"));
    QCOMPARE(CellText(6, 6), QString("7"));
    QCOMPARE(CellText(7, 7), QString("3"));
    QCOMPARE(UndoCount, 2);
    CheckDrawn();

    // A cell of one candidate: nothing.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, lower_right);
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, lower_right);
    QCOMPARE(UndoCount, 2);
  }

  // -- the toolbar ------------------------------------------------------------------

  void modeButtonsSetModeCaptionsAndColours_data() {
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("captions");  // buttons 1, 10, 11, 12, 13, 14
    QTest::addColumn<QString>("colours");   // buttons 1, 12, 13, 14
    // Mode numbers: 0 is Edit, 1 is Highlight, 10 to 13 are the select modes and 20 is View.
    // Button 13 switches between the first two, button 12 steps through the select modes and
    // button 14 gives View. The colours show which of the three is active: the other two are grey,
    // C0C0C0.
    QTest::newRow("design: Edit") << QList<int>{} << 0 << "1|All|+/-|Select singles|Edit|View"
                                  << "FFA332|C0C0C0|FFA332|C0C0C0";
    QTest::newRow("Edit to Highlight") << QList<int>{13} << 1 << "|Clr|Frz|Select singles|Highlight|View"
                                       << "FF8080|C0C0C0|FFFF00|C0C0C0";
    QTest::newRow("Highlight back to Edit") << QList<int>{13, 13} << 0 << "1|All|+/-|Select singles|Edit|View"
                                            << "FFA332|C0C0C0|FFA332|C0C0C0";
    QTest::newRow("first select mode") << QList<int>{12} << 10 << "1|All|+/-|Select singles|Edit|View"
                                       << "FF00|FF00|C0C0C0|C0C0C0";
    QTest::newRow("select singles + domain") << QList<int>{12, 12} << 11
                                             << "1|All|+/-|Select singles + domain|Edit|View"
                                             << "FFFF|FFFF|C0C0C0|C0C0C0";
    QTest::newRow("select # of digits") << QList<int>{12, 12, 12} << 12 << "1|0|+/-|Select # of digits|Edit|View"
                                        << "C0C0|C0C0|C0C0C0|C0C0C0";
    QTest::newRow("select cells containing") << QList<int>{12, 12, 12, 12} << 13
                                             << "1|All|+/-|Select cells containing a #|Edit|View"
                                             << "5AADFF|5AADFF|C0C0C0|C0C0C0";
    // The fifth press goes from 13 back to 10.
    QTest::newRow("select modes wrap") << QList<int>{12, 12, 12, 12, 12} << 10 << "1|All|+/-|Select singles|Edit|View"
                                       << "FF00|FF00|C0C0C0|C0C0C0";
    QTest::newRow("View") << QList<int>{14} << 20 << "1|All|+/-|Select singles|Edit|View"
                          << "4140FF|C0C0C0|C0C0C0|4140FF";
    // Coming from View, button 12 returns to the select mode last used, 11, instead of stepping on
    // to 12.
    QTest::newRow("back to the last select mode") << QList<int>{12, 12, 14, 12} << 11
                                                  << "1|All|+/-|Select singles + domain|Edit|View"
                                                  << "FFFF|FFFF|C0C0C0|C0C0C0";
    // Coming from a select mode, button 13 returns to whichever of Edit and Highlight was used
    // last. It switches between them only when pressed while one of them is active.
    QTest::newRow("a select mode returns to Highlight") << QList<int>{13, 12, 13} << 1
                                                        << "|Clr|Frz|Select singles|Highlight|View"
                                                        << "FF8080|C0C0C0|FFFF00|C0C0C0";
  }

  void modeButtonsSetModeCaptionsAndColours() {
    QFETCH(QList<int>, presses);
    QFETCH(QString, colours);
    for (int i : presses) Press(i);
    QTEST(w_->ToolMode(), "mode");
    QStringList captions;
    for (int i : {1, 10, 11, 12, 13, 14}) captions << Tool(i).text();
    QTEST(captions.join('|'), "captions");
    QStringList shown;
    for (int i : {1, 12, 13, 14}) shown << ToolColor(i);
    // The first field tells whether the row expects Highlight mode. There buttons 1 to 10 are
    // compared with the user's colours instead, and shown[0] is overwritten so that the joined
    // comparison below checks only the other three buttons.
    const QString expected_first = colours.section('|', 0, 0);
    if (expected_first == "FF8080") {
      // Highlight mode shows the nine user colours and the clear colour.
      for (int i = 1; i <= 10; ++i) QCOMPARE(Tool(i).property("BackColor").toInt(), HighlightColors[i]);
      shown[0] = "FF8080";
    }
    QCOMPARE(shown.join('|'), colours);
    // The property alone does not prove that the button looks right, so a painted pixel has to be
    // near it as well.
    for (int i : {1, 12, 13, 14})
      QVERIFY(testing::Near(ToolPixel(i), Tool(i).property("BackColor").toInt(), 8));
    QCOMPARE(w_->ToolShiftStat(), 0);
  }

  void plusMinusStepsTheShiftState_data() {
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("captions");  // buttons 1, 9, 10 after each +/- press
    // The cycle is add, remove, set. + and - are the same signs that holding Ctrl and Shift gives.
    QTest::newRow("Edit: add, remove, set") << QList<int>{} << "+ 1|+ 9|+ All,- 1|- 9|- All,1|9|All";
    QTest::newRow("select # of digits: the zero button") << QList<int>{12, 12, 12} << "+ 1|+ 9|+ 0,- 1|- 9|- 0,1|9|0";
    // In View the All button shows everything in each state, so its caption takes no sign.
    QTest::newRow("View: All stays") << QList<int>{14} << "+ 1|+ 9|All,- 1|- 9|All,1|9|All";
    QTest::newRow("select singles + domain: nothing") << QList<int>{12, 12} << "1|9|All,1|9|All,1|9|All";
  }

  void plusMinusStepsTheShiftState() {
    QFETCH(QList<int>, presses);
    for (int i : presses) Press(i);
    QStringList seen;
    // Three presses are one full round, so the last captions equal those before the first press.
    for (int n = 0; n < 3; ++n) {
      Press(11);
      seen << Tool(1).text() + '|' + Tool(9).text() + '|' + Tool(10).text();
    }
    QTEST(seen.join(','), "captions");
  }

  void shiftAndCtrlKeysTurnTheToolbar() {
    // Press and release are sent apart, because the captions change only while the key is down.
    QTest::keyPress(&View(), Qt::Key_Shift);
    QCOMPARE(Tool(1).text(), QString("- 1"));
    QCOMPARE(w_->ToolShiftStat(), 1);
    Press(4, kShift);  // the remove state acts on the selected cell (1, 1)
    QTest::keyRelease(&View(), Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(Tool(1).text(), QString("1"));
    QCOMPARE(w_->ToolShiftStat(), 0);
    QTest::keyPress(&View(), Qt::Key_Control);
    QCOMPARE(Tool(10).text(), QString("+ All"));
    // State 1 is remove and goes with Shift, state 2 is add and goes with Ctrl; 0 is set.
    QCOMPARE(w_->ToolShiftStat(), 2);
    QTest::keyRelease(&View(), Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(w_->ToolShiftStat(), 0);

    // Highlight mode leaves the toolbar alone.
    Press(13);
    QTest::keyPress(&View(), Qt::Key_Shift);
    QCOMPARE(Tool(1).text(), QString(""));
    QCOMPARE(w_->ToolShiftStat(), 0);
    QTest::keyRelease(&View(), Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(w_->ToolShiftStat(), 1);
    QCOMPARE(Tool(11).text(), QString("Frz"));
  }

  void digitButtonsActInTheModeAndShiftState_data() {
    QTest::addColumn<QList<int>>("presses");  // before the digit button
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("cell");        // cell (1, 1)
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("color");           // colour index of (1, 1)
    QTest::newRow("Edit: set 4") << QList<int>{} << 4 << "4" << 1 << 1 << 0;
    QTest::newRow("Edit add: 9") << QList<int>{11} << 9 << "12359" << 1 << 1 << 0;
    QTest::newRow("Edit remove: All") << QList<int>{11, 11} << 10 << "" << 1 << 1 << 0;
    // Colouring stores a step, leaves the candidates alone and de-selects the cell, which makes
    // the new colour visible.
    QTest::newRow("Highlight: colour 4 de-selects") << QList<int>{13} << 4 << "1235" << 0 << 1 << 4;
    // The solution has nine 3s. All stand as single digits, the entered one at (2, 1) included,
    // while (1, 1) holds four candidates and does not count.
    QTest::newRow("select singles 3: cells holding only 3") << QList<int>{12} << 3 << "1235" << 9 << 0 << 0;
    QTest::newRow("select # of digits 4") << QList<int>{12, 12, 12} << 4 << "1235" << 1 << 0 << 0;
    QTest::newRow("select # of digits 0: empty cells") << QList<int>{12, 12, 12} << 10 << "1235" << 0 << 0 << 0;
    // The nine single 2s, and (1, 1) with 2 among its candidates, make 10.
    QTest::newRow("select cells containing 2") << QList<int>{12, 12, 12, 12} << 2 << "1235" << 10 << 0 << 0;
    // There is a 3 in every row, so the domains of the nine 3s together cover all 81 cells.
    QTest::newRow("select singles + domain of 3: their domains") << QList<int>{12, 12} << 3 << "1235" << 81 << 0 << 0;
    QTest::newRow("View 5 alone") << QList<int>{14} << 5 << "1235" << 1 << 0 << 0;
  }

  void digitButtonsActInTheModeAndShiftState() {
    QFETCH(QList<int>, presses);
    QFETCH(int, button);
    // The presses bring the toolbar into the mode and shift state of the row; only the button
    // after them is being tested.
    for (int i : presses) Press(i);
    Press(button);
    QTEST(CellText(1, 1), "cell");
    QTEST(SelectedCount(), "selected");
    QTEST(UndoCount - 1, "steps");
    // The colour index lies in a few bits of the cell word: it is masked out and shifted down to
    // compare with the table.
    QTEST((Grid[1][1] & CellColorIndex) >> CellColorShift, "color");
    CheckDrawn();
  }

  void toolbarButtonsNeverKeepTheFocus_data() {
    QTest::addColumn<QList<int>>("presses");
    // Different kinds of button, some of them with several presses, because the focus is checked
    // after each press.
    QTest::newRow("Frz") << QList<int>{13, 11};
    QTest::newRow("+/- in mode 11") << QList<int>{12, 12, 11};
    QTest::newRow("a digit") << QList<int>{4};
    QTest::newRow("Esc") << QList<int>{0};
  }

  void toolbarButtonsNeverKeepTheFocus() {
    QFETCH(QList<int>, presses);
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    for (int i : presses) {
      Press(i);
      QVERIFY(View().hasFocus());
      QCOMPARE(Tool(i).focusPolicy(), Qt::NoFocus);
    }
    // The next key reaches the board, not the button.
    const int mode = w_->ToolMode();
    // The key goes to whatever widget holds the focus. If that were a button, W would not select
    // the 81 cells.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
    QCOMPARE(SelectedCount(), 81);
    QCOMPARE(w_->ToolMode(), mode);
  }

  void frzFreezesTheExplanationHighlights() {
    // Button 13 leads to Highlight mode, where button 11 is Frz.
    Press(13);
    Press(11);
    QCOMPARE(UndoCount, 1);  // nothing to freeze
    // (3, 3) carries both highlights and (4, 4) only the second. Freezing turns them into colours
    // 10 and 11, so the first one wins where both are set. Both cells share one undo step.
    Grid[3][3] |= CellHighlightA | CellHighlightB;
    Grid[4][4] |= CellHighlightB;
    Press(11);
    QCOMPARE((Grid[3][3] & CellColorIndex) >> CellColorShift, 10);
    QCOMPARE((Grid[4][4] & CellColorIndex) >> CellColorShift, 11);
    QCOMPARE(UndoCount, 2);
  }

  void escClearsHighlightsAndStoresAStepOnlyForThem() {
    // A colour to clear and a view narrowed to 2, so that each thing Esc resets is seen to change.
    Grid[3][3] |= 5 << CellColorShift;
    ViewMask = Pow2[2];
    Press(0);
    QCOMPARE(ViewText(), QString("all"));
    QCOMPARE(SelectedCount(), 81);
    QCOMPARE(Grid[3][3] & CellColorIndex, 0);
    QCOMPARE(UndoCount, 2);
    // The second Esc finds no colour left. View and selection alone are not worth a step, so the
    // count stays at 2.
    Press(0);
    QCOMPARE(UndoCount, 2);
    CheckDrawn();
  }

  void tipsFollowModeAndShiftState_data() {
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("tips");  // buttons 0, 1, 2, 5, 10, 11 and 12
    const QString esc = "View all, select all, & clear all highlights", toggle = "Toggle buttons to set, add, or remove";
    // Joins the tips in the order in which the test reads the buttons. The first is the same in
    // all modes and the last, button 12, is empty.
    auto tips = [&](QString t1, QString t2, QString t5, QString t10, QString t11) {
      return QStringList{esc, t1, t2, t5, t10, t11, ""}.join('|');
    };
    QTest::newRow("Edit set") << QList<int>{}
                              << tips("Set selected cells to #1", "Set selected cells to #2", "Set selected cells to #5",
                                      "Enter all numbers in selected cells", toggle);
    QTest::newRow("Edit add") << QList<int>{11}
                              << tips("Add #1 to selected cells", "Add #2 to selected cells",
                                      "Add #5 to selected cells", "Add all numbers to selected cells", toggle);
    QTest::newRow("Edit remove") << QList<int>{11, 11}
                                 << tips("Remove #1 from selected cells", "Remove #2 from selected cells",
                                         "Remove #5 from selected cells", "Remove all numbers from selected cells",
                                         toggle);
    const QString paint = "Highlight selected cells with this color";
    QTest::newRow("Highlight") << QList<int>{13}
                               << tips(paint, paint, paint, "Clear all highlights from selected cells",
                                       "Freeze displayed alert highlights");
    QTest::newRow("select singles remove") << QList<int>{12, 11, 11}
                                           << tips("De-select cells containing single 1's",
                                                   "De-select cells containing single 2's",
                                                   "De-select cells containing single 5's",
                                                   "De-select all cells containing singles", toggle);
    // "Inop" fits the captions test: in this mode button 11 changes nothing.
    QTest::newRow("select singles + domain") << QList<int>{12, 12}
                                             << tips("Select cells containing single 1's + domains",
                                                     "Select cells containing single 2's + domains",
                                                     "Select cells containing single 5's + domains",
                                                     "Select all singles + domains", "Inop");
    // In this mode the digit is a number of candidates, so button 1 needs the singular "1 digit",
    // and button 10 stands for empty cells.
    QTest::newRow("select # of digits add") << QList<int>{12, 12, 12, 11}
                                            << tips("Add cells containing 1 digit to selection",
                                                    "Add cells containing 2 digits to selection",
                                                    "Add cells containing 5 digits to selection",
                                                    "Add empty cells to selection", toggle);
    QTest::newRow("select # of digits set") << QList<int>{12, 12, 12}
                                            << tips("Select cells containing 1 digit", "Select cells containing 2 digits",
                                                    "Select cells containing 5 digits", "Select empty cells", toggle);
    QTest::newRow("select cells containing remove") << QList<int>{12, 12, 12, 12, 11, 11}
                                                    << tips("De-select cells containing 1's",
                                                            "De-select cells containing 2's",
                                                            "De-select cells containing 5's",
                                                            "De-select all cells containing #'s", toggle);
    QTest::newRow("View set") << QList<int>{14}
                              << tips("View isolated 1's", "View isolated 2's", "View isolated 5's", "View all #'s",
                                      toggle);
    // The tip of the All button is the same for set, add and remove, as is its caption.
    QTest::newRow("View add") << QList<int>{14, 11}
                              << tips("Add 1's to view", "Add 2's to view", "Add 5's to view", "View all #'s", toggle);
    QTest::newRow("View remove") << QList<int>{14, 11, 11}
                                 << tips("Remove 1's from view", "Remove 2's from view", "Remove 5's from view",
                                         "View all #'s", toggle);
    // Highlight gives button 11 the freeze tip; going back to Edit has to restore the earlier one.
    QTest::newRow("Highlight back to Edit gives the toggle tip again")
        << QList<int>{13, 13}
        << tips("Set selected cells to #1", "Set selected cells to #2", "Set selected cells to #5",
                "Enter all numbers in selected cells", toggle);
  }

  void tipsFollowModeAndShiftState() {
    QFETCH(QList<int>, presses);
    // With tips switched off all the texts would be empty, so the setting is checked first.
    QCOMPARE(ShowToolTips, -1);
    for (int i : presses) Press(i);
    QStringList tips;
    for (int i : {0, 1, 2, 5, 10, 11, 12}) tips << Tool(i).toolTip();
    QTEST(tips.join('|'), "tips");
    QCOMPARE(Tool(13).toolTip(), QString());
    QCOMPARE(Tool(14).toolTip(), QString());
  }

  void tipsOffAreEmptyAndComeBackForTheCurrentMode() {
    Press(14);
    QAction* tips = w_->Action("mnuViewToolTips");
    tips->trigger();
    QCOMPARE(ShowToolTips, 0);
    for (int i = 0; i <= 14; ++i) QCOMPARE(Tool(i).toolTip(), QString());
    // Only -1 counts as on. With 1 the tips stay empty, and the next trigger sets -1.
    ShowToolTips = 1;
    w_->UpdateToolbarTips();
    QCOMPARE(Tool(0).toolTip(), QString());
    tips->trigger();
    QCOMPARE(ShowToolTips, -1);
    // The text belongs to View, the mode chosen before the tips went off: they are built again
    // from the current mode.
    QCOMPARE(Tool(3).toolTip(), QString("View isolated 3's"));
  }

  void toolbarDigitWinsBeforeAlertsAndKeysAlertAfter() {
    AlertMask = Pow2[1];  // naked singles
    // The toolbar: a correct last digit wins and runs no alert check.
    Grid[2][1] |= CellSelected;
    // Only (2, 1) is selected now, so pressing 3 repeats its correct digit. The grid is still open
    // at (1, 1), so this must not win.
    Grid[1][1] &= ~CellSelected;
    w_->DrawBoard();
    Press(3);
    QVERIFY(!w_->tmrGameWon().isActive());
    Grid[2][1] &= ~CellSelected;
    Grid[1][1] |= CellSelected;
    Press(4);  // wrong: an alert
    // 4 contradicts the rest of the grid and raises the alert that the winning digit has to clear.
    QVERIFY(Grid[1][1] & CellAlert);
    // 5 completes the solution: the animation starts, the clock stops and the alert on the cell is
    // gone.
    Press(5);
    QVERIFY(w_->tmrGameWon().isActive());
    QVERIFY(!w_->tmrSolveTime().isActive());
    QCOMPARE(Grid[1][1] & CellAlert, 0);
  }

  void autoScrollBringsTheButtonsIntoTheStrip() {
    // The strip becomes narrower than its buttons. The wait lets the resize reach the layout, and
    // the next check confirms that button 11 runs past the right end.
    w_->resize(300, 400);
    QTest::qWait(20);
    const int strip = w_->picToolbar().width();
    QVERIFY(Tool(11).x() + Tool(11).width() > strip);
    QPushButton& last = Tool(11);
    // The handler takes x relative to the button, so the strip position is converted: with a strip
    // of 300 and a button at 270, 300 - 5 - 270 = 25.
    const int inside = strip - 5 - last.x();  // the pointer 5 pixels from the strip's right end
    w_->cmdTool_MouseMove(11, inside);
    QCOMPARE(Tool(11).x() + Tool(11).width(), strip - 1);
    // The same at the left end: the pointer is 5 pixels into the strip, and button 0 comes to rest
    // at x = 1.
    w_->cmdTool_MouseMove(0, 5 - Tool(0).x());
    QCOMPARE(Tool(0).x(), 1);
    const int left12 = Tool(12).x();
    w_->cmdTool_MouseMove(5, 3);  // the middle of the strip: nothing moves
    QCOMPARE(Tool(12).x(), left12);
    // Button 12 has the same x as button 0, so it must have been moved along with the others.
    QCOMPARE(Tool(12).x(), Tool(0).x());
  }

  // -- orientation, undo and the snapshot ------------------------------------------

  void fourLeftTurnsStepBackThroughTheOrientations() {
    Grid[1][1] &= ~CellSelected;  // as the start position was stored
    GridArray start;
    std::memcpy(start, Grid, sizeof(GridArray));
    std::vector<QString> seen;
    for (int i = 0; i < 4; ++i) {
      Key(Qt::Key_L, kShift);
      seen.push_back(CellText(1, 1));
      CheckDrawn();
    }
    // Four quarter turns give the start position again. The whole array is compared, so flags that
    // were lost or left behind would show as well.
    QCOMPARE(std::memcmp(start, Grid, sizeof(GridArray)), 0);
    QCOMPARE(UndoCount, 5);
    // The last state equals the start, so the first undo shows the state after the third turn,
    // seen[2], followed by seen[1] and seen[0]. One more undo reaches the start.
    for (int i = 2; i >= 0; --i) {
      Key(Qt::Key_PageUp);
      QCOMPARE(CellText(1, 1), seen[i]);
    }
    Key(Qt::Key_PageUp);
    QCOMPARE(std::memcmp(start, Grid, sizeof(GridArray)), 0);
  }

  void undoHistory_data() {
    QTest::addColumn<QString>("script");  // digits: set on (1, 1); u undo; r redo; s snapshot; U use; z Ctrl+Z; y Ctrl+Y
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("cell");
    // Position 1 is the newest state and higher numbers are older. Two edits make three states
    // with the start, and two undos go from position 1 to 3.
    QTest::newRow("two edits and two undos return to the start") << "12uu" << 3 << 3 << "1235";
    QTest::newRow("a third undo does nothing") << "12uuu" << 3 << 3 << "1235";
    QTest::newRow("redo twice returns to the last edit") << "12uurr" << 3 << 1 << "2";
    // After the undo the state with 2 is ahead. The new edit drops it and adds its own, so the
    // count is again 3 and the position 1.
    QTest::newRow("a new edit drops the undone one") << "12u3" << 3 << 1 << "3";
    QTest::newRow("after that redo does nothing") << "12u3r" << 3 << 1 << "3";
    QTest::newRow("and undo goes back to the first edit") << "12u3u" << 3 << 2 << "1";
    QTest::newRow("Ctrl+Z and Ctrl+Y") << "12zzy" << 3 << 2 << "1";
    QString hundred;
    // Edit i sets digit 1 + i % 9, so the first edit and the hundredth (i = 99) both set 1.
    for (int i = 0; i < 100; ++i) hundred += QChar('1' + i % 9);
    // The start and 100 edits would be 101 states. The history holds 100, so the start is the one
    // that falls out.
    QTest::newRow("100 edits keep 100 states") << hundred << 100 << 1 << "1";
    // 120 undos are more than there are states. They stop at position 100, the state after the
    // first edit.
    QTest::newRow("undo cannot reach the start after 100 edits") << hundred + QString(120, 'u') << 100 << 100 << "1";
    // Taking the snapshot stores nothing. The edit and the use of the snapshot each add a state to
    // the start, which makes 3.
    QTest::newRow("snapshot, edit, use: one step, undo returns to the edit") << "s4U" << 3 << 1 << "1235";
    QTest::newRow("the snapshot can be used again") << "s4U6U" << 5 << 1 << "1235";
    QTest::newRow("undo after using the snapshot") << "s4Uu" << 3 << 2 << "4";
  }

  void undoHistory() {
    QFETCH(QString, script);
    // The digit keys have consecutive codes, so Key_0 plus the value is the right key. Lower-case
    // u and capital U are different commands: undo and use snapshot.
    for (QChar ch : script) {
      if (ch.isDigit())
        Key(Qt::Key_0 + ch.digitValue());
      else if (ch == 'u')
        Key(Qt::Key_PageUp);
      else if (ch == 'r')
        Key(Qt::Key_PageDown);
      else if (ch == 's')
        Key(Qt::Key_S);
      else if (ch == 'U')
        Key(Qt::Key_U);
      else if (ch == 'z')
        Key(Qt::Key_Z, kCtrl);
      else if (ch == 'y')
        Key(Qt::Key_Y, kCtrl);
      Grid[1][1] |= CellSelected;  // the stored states hold it; keep the editing on (1, 1)
    }
    QTEST(UndoCount, "count");
    QTEST(UndoPos, "pos");
    QTEST(CellText(1, 1), "cell");
    // The loop wrote to the grid after the last key, so the board has to be drawn again before it
    // is compared.
    w_->DrawBoard();
    CheckDrawn();
  }

  void undoAtTheStartDrawsNothingAndTheMenuFollows() {
    // With only the start state stored, neither key can move, and the mark shows that the board
    // was not redrawn for nothing.
    Scribble();
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageDown);
    QVERIFY(Scribbled());
    QMenu* action = w_->Menu("mnuAction");
    // The items are enabled when the menu is about to open. Emitting the signal does that without
    // showing a menu, and it is needed again after each change.
    emit action->aboutToShow();
    QVERIFY(!w_->Action("mnuUndo")->isEnabled());
    QVERIFY(!w_->Action("mnuReDo")->isEnabled());
    Key(Qt::Key_4);
    emit action->aboutToShow();
    QVERIFY(w_->Action("mnuUndo")->isEnabled());
    QVERIFY(!w_->Action("mnuReDo")->isEnabled());
    w_->Action("mnuUndo")->trigger();
    emit action->aboutToShow();
    QVERIFY(!w_->Action("mnuUndo")->isEnabled());
    QVERIFY(w_->Action("mnuReDo")->isEnabled());
    // The edit and the undo did redraw, so the mark is gone.
    QVERIFY(!Scribbled());
  }

  void undoRestoresTheStoredSelection() {
    Key(Qt::Key_4);  // stored with (1, 1) selected
    // Selecting another cell stores no step, so this selection is in no stored state. Undo and
    // redo then bring back the one saved with the 4.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(7, 7));
    QCOMPARE(UndoCount, 2);
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageDown);
    QVERIFY(Grid[1][1] & CellSelected);
    QVERIFY(!(Grid[7][7] & CellSelected));
    QVERIFY(ShownSelected(1, 1));
  }

  void countersOutsideTheHistoryAreRefused() {
    // Both counters are beyond the 100 states the history can hold. Undo from 100 would go to 101
    // and redo from 300 to 299; neither may move the position or touch the board.
    UndoCount = 500;
    UndoPos = 100;
    Key(Qt::Key_PageUp);
    QCOMPARE(UndoPos, 100);
    UndoPos = 300;
    Key(Qt::Key_PageDown);
    QCOMPARE(UndoPos, 300);
    QCOMPARE(CellText(1, 1), QString("1235"));
  }

  void snapshotWithSoundsOffIsSilentButUsable() {
    DisableAllSound = -1;
    Key(Qt::Key_S);
    // Sound is switched on again before the checks, so that a failed one does not leave it off for
    // later tests.
    DisableAllSound = 0;
    QVERIFY(sounds_.empty());
    QVERIFY(w_->Action("mnuUseSnapshot")->isEnabled());
    // The silent snapshot still counts as taken: the menu item is enabled and the flag is set.
    QCOMPARE(UseSnapshotEnabled, -1);
    Key(Qt::Key_S);
    QCOMPARE(sounds_.back(), AppFolder + "snapshot.wav");
  }

  void openSolutionsWindowIsRelisted_data() {
    QTest::addColumn<QString>("script");
    // L and F are sent with Shift and stand for the left turn and the flip.
    QTest::newRow("undo") << "4u";
    QTest::newRow("redo") << "4ur";
    QTest::newRow("rotation") << "L";
    QTest::newRow("flip") << "F";
    QTest::newRow("use snapshot") << "sU";
  }

  void openSolutionsWindowIsRelisted() {
    QFETCH(QString, script);
    // Marks the solutions window as open. Each command that changes the whole board must then
    // trigger mnuShowSolution, which the recorder catches.
    SolutionsOpen = -1;
    for (QChar ch : script) {
      if (ch == '4') {
        Key(Qt::Key_4);
        // Forgets what the edit triggered, since only the commands named by the row count. The
        // redo branch does the same for the undo before it.
        fired_.clear();
      } else if (ch == 'u') {
        Key(Qt::Key_PageUp);
      } else if (ch == 'r') {
        fired_.clear();
        Key(Qt::Key_PageDown);
      } else if (ch == 's') {
        Key(Qt::Key_S);
      } else {
        // For capital letters the Qt key code equals the Latin-1 code, so the character can be
        // used as the key. U comes through here as well, with Shift.
        Key(ch.toLatin1(), kShift);
      }
    }
    // The whole list is compared, so a second listing fails just as a missing one does.
    QCOMPARE(fired_, std::vector<std::string>{"mnuShowSolution"});
  }

  // -- make given and hide ------------------------------------------------------------

  void makeGivenAsksAndMakesTheSingles() {
    // The selection now mixes a single digit, the 3, with the four candidates of (1, 1). Only the
    // first can become a given.
    Grid[2][1] |= CellSelected;
    answer_ = kIdNo;
    Key(Qt::Key_G, kCtrl);
    QCOMPARE(dialogs_.back(),
             std::string("Are you sure you want to make the selected cells (containing single numbers) into givens?"));
    QVERIFY(!(Grid[2][1] & CellGiven));
    answer_ = kIdYes;
    Key(Qt::Key_G, kCtrl);
    QVERIFY(Grid[2][1] & CellGiven);
    QVERIFY(!(Grid[1][1] & CellGiven));
    // The 79 givens of the standard position plus the 3. The refused attempt stored nothing, so
    // one step is all there is.
    QCOMPARE(GivenCount, 80);
    QCOMPARE(UndoCount, 2);
    CheckDrawn();

    // One selected given: asked, and after Yes nothing changes.
    ClearBitsAllCells(CellSelected);
    // (5, 5) is a given already: the question comes in its singular form, but no step is stored
    // afterwards.
    Grid[5][5] |= CellSelected;
    Key(Qt::Key_G, kCtrl);
    QCOMPARE(dialogs_.back(), std::string("Are you sure you want to make the selected cell into a given?"));
    QCOMPARE(UndoCount, 2);

    ClearBitsAllCells(CellSelected);
    Key(Qt::Key_G, kCtrl);
    QCOMPARE(dialogs_.back(), std::string("There are no cells selected."));
    Grid[1][1] |= CellSelected;
    // Two selected cells, both with several candidates, lead to the plural message. The word is
    // assigned whole, so (1, 2) is no longer a given.
    Grid[1][2] = Pow2[1] | Pow2[2] | CellSelected;
    Key(Qt::Key_G, kCtrl);
    QCOMPARE(dialogs_.back(), std::string("None of the the selected cells can be made into givens because they "
                                          "don't contain single numbers."));
  }

  void hideAbsoluteEmptiesEveryGiven() {
    // The selection covers the grid, but only the 79 givens are emptied. The entered 3 at (2, 1)
    // stays, and one step covers the whole change.
    Key(Qt::Key_W);
    Key(Qt::Key_H, kShift);
    QCOMPARE(GivenCount, 0);
    QCOMPARE(Rating, 6);
    QCOMPARE(CellText(5, 5), QString(""));
    QCOMPARE(CellText(2, 1), QString("3"));
    QCOMPARE(UndoCount, 2);
    CheckDrawn();
    ClearBitsAllCells(CellSelected);
    Key(Qt::Key_H, kShift);
    QCOMPARE(dialogs_.back(), std::string("There are no cells selected."));
  }

  void hideConditionalKeepsTheSolutionUnique() {
    Key(Qt::Key_W);
    Key(Qt::Key_H, kCtrl);
    // Below 79 means that something was hidden. 17 is the smallest number of givens a Sudoku with
    // a single solution can have, so fewer would mean that uniqueness was lost.
    QVERIFY(GivenCount < 79);
    QVERIFY(GivenCount >= 17);
    // A grid that can be solved gets a rating from 1 to 5, unlike the 6 after hiding every given.
    QVERIFY(Rating >= 1 && Rating <= 5);
    QCOMPARE(UndoCount, 2);
    // The first given in column order goes: (1, 2).
    QCOMPARE(CellText(1, 2), QString(""));
    CheckDrawn();
  }

  // -- the View menu ---------------------------------------------------------------------

  void viewMenuToolbarAndTips() {
    QAction* toolbar = w_->Action("mnuViewToolBar");
    QAction* tips = w_->Action("mnuViewToolTips");
    // Switched off first, to see that the setting is still off when the toolbar, and the menu item
    // with it, comes back.
    tips->trigger();  // tips off
    toolbar->trigger();
    QCOMPARE(ShowToolbar, 0);
    QVERIFY(!tips->isVisible());
    QVERIFY(!w_->picToolbar().isVisible());
    // The board's top without the strip; it has to move down when the strip returns.
    const int small_top = w_->board().view().y();
    toolbar->trigger();
    QCOMPARE(ShowToolbar, -1);
    QVERIFY(tips->isVisible());
    QVERIFY(!tips->isChecked());
    QVERIFY(w_->picToolbar().isVisible());
    QVERIFY(w_->board().view().y() > small_top);
    CheckDrawn();
  }

  void viewMenuCoordinatesWidenANarrowMargin() {
    QAction* coordinates = w_->Action("mnuViewCoordinates");
    QVERIFY(coordinates->isChecked());
    coordinates->trigger();
    QCOMPARE(ShowCoordinates, 0);
    // Too narrow for the coordinates. Switching them on raises it to 28, and switching them off
    // again does not take it back.
    ExtMarginThick = 10;
    coordinates->trigger();
    QCOMPARE(ShowCoordinates, -1);
    QCOMPARE(ExtMarginThick, 28);
    coordinates->trigger();
    QCOMPARE(ExtMarginThick, 28);
  }

  void viewMenuCheckMarks_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("checked");  // isolated items 0..9, then strong links 0..2
    // Position n of the first part is item n, so isolating 4 gives 0000100000. When all digits are
    // shown, items 1 to 9 are checked but item 0 is not. The second part starts out as 010.
    QTest::newRow("isolated 4") << "mnuGridView(4)" << "0000100000|010";
    QTest::newRow("isolated all") << "mnuGridView(0)" << "0111111111|010";
    QTest::newRow("strong links always") << "mnuStrongLinks(2)" << "0001000000|001";
    QTest::newRow("strong links never") << "mnuStrongLinks(0)" << "0001000000|100";
  }

  void viewMenuCheckMarks() {
    QFETCH(QString, item);
    // A view of 3 alone, which the strong-link rows must leave checked at position 3.
    ViewMask = Pow2[3];
    w_->Action(item.toStdString())->trigger();
    // The marks are brought up to date when the menu is about to open, so they are read only after
    // this signal.
    emit w_->Menu("mnuView")->aboutToShow();
    QString marks;
    for (int i = 0; i <= 9; ++i) marks += w_->Action("mnuGridView(" + std::to_string(i) + ")")->isChecked() ? '1' : '0';
    marks += '|';
    for (int i = 0; i < 3; ++i) marks += w_->Action("mnuStrongLinks(" + std::to_string(i) + ")")->isChecked() ? '1' : '0';
    QTEST(marks, "checked");
    QCOMPARE(UndoCount, 1);
    CheckDrawn();
  }

  void strongLinksAlwaysDrawAtOnce() {
    // Digit 1 twice in row 9: a strong link.
    Grid[4][9] = Pow2[1] | Pow2[5];
    Grid[6][9] = Pow2[1] | Pow2[5];
    w_->DrawBoard();
    // A copy of the image from before: QImage shares its data only until one side is written to,
    // so later painting does not change it.
    const QImage before = w_->board().view().surface().Image();
    w_->Action("mnuStrongLinks(2)")->trigger();
    QVERIFY(w_->board().view().surface().Image() != before);
    CheckDrawn();
  }

  void viewMenuDuringAGenerationOnlyOffersToStop() {
    ViewMask = Pow2[3];
    Searching = -1;
    SearchKind = 1;
    answer_ = kIdNo;
    // Opening the menu asks about stopping instead of updating the marks, so item 3 stays
    // unchecked although the view is set to 3.
    emit w_->Menu("mnuView")->aboutToShow();
    Searching = 0;
    QCOMPARE(dialogs_.back(), std::string("Would you like to stop searching?"));
    QVERIFY(w_->Action("mnuGridView(1)")->isChecked() == false || ViewMask != Pow2[3]);
    QVERIFY(!w_->Action("mnuGridView(3)")->isChecked());
  }

  // -- a short game ---------------------------------------------------------------------

  void aShortGameFromPuzzleToWin() {
    // The solution with four cells blank: (1, 1), (5, 5), (9, 9) and (3, 7).
    for (int i = 0; i < 81; ++i) Grid[i % 9 + 1][i / 9 + 1] = CellGiven | Pow2[kSolved[i] - '0'];
    // Cleared before StartGame(), so the stored start position and the rating belong to the puzzle
    // with its four gaps.
    for (auto [c, r] : {std::pair{1, 1}, {5, 5}, {9, 9}, {3, 7}}) Grid[c][r] = 0;
    AlertMask = Pow2[1];  // naked singles
    w_->StartGame(0);
    QCOMPARE(Rating, 1);
    // Kept as a base, because the session counter may already hold wins from other tests in this
    // process.
    const auto session_before = StatsSession[0].Solved;

    // Click (1, 1), all nine candidates, then double click its digit in the 3 x 3 layout.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(1, 1));
    Key(Qt::Key_0);
    const int d11 = SolutionDigit(1, 1);
    // Digit d stands in column (d - 1) % 3 and row (d - 1) / 3 of the nine small fields. For 5
    // both are 1, so the point is CellWidth / 3 + 2 and CellHeight / 3 + 2 into the cell, just
    // inside the middle field.
    const QPoint mark = At(1, 1, ((d11 - 1) % 3) * CellWidth / 3 + 2, ((d11 - 1) / 3) * CellHeight / 3 + 2);
    QTest::mouseClick(&View(), Qt::LeftButton, {}, mark);
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, mark);
    QCOMPARE(CellText(1, 1), QString::number(d11));

    // Arrows to (5, 5) and a wrong digit: an alert, drawn.
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Down);
    QCOMPARE(QPoint(CursorX, CursorY), QPoint(5, 5));
    // Takes the next digit, with 9 going to 1, so it differs from the right one in every case: 4
    // gives 5 and 9 gives 1.
    const int wrong = SolutionDigit(5, 5) % 9 + 1;
    // The cell may carry an alert before the wrong digit is entered. The value is kept so that
    // undo can be checked against it, and the colour check below passes over a cell that is
    // already alerted.
    const CellWord before_wrong = Grid[5][5] & CellAlert;
    QVERIFY(CountNear(w_->board().view().surface(), CellRect(5, 5), Colors[10], 30) == 0 || before_wrong);
    Key(Qt::Key_0 + wrong);
    QVERIFY(Grid[5][5] & CellAlert);
    QVERIFY(CountNear(w_->board().view().surface(), CellRect(5, 5), Colors[10], 30) > 0);
    CheckDrawn();
    // Undo brings back the empty cell and the alert state, but also the selection stored with the
    // edit of (1, 1). So (5, 5) has to be clicked again before its right digit is typed.
    Key(Qt::Key_PageUp);
    QCOMPARE(CellText(5, 5), QString(""));
    QCOMPARE(Grid[5][5] & CellAlert, before_wrong);
    QVERIFY(Grid[1][1] & CellSelected);  // the stored state's selection came back
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(5, 5));
    Key(Qt::Key_0 + SolutionDigit(5, 5));

    // The toolbar for (9, 9), a keypad digit for (3, 7).
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(9, 9));
    Press(SolutionDigit(9, 9));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(3, 7));
    // One cell is still open, so the win can only come from the last digit.
    QVERIFY(!w_->tmrGameWon().isActive());
    Key(Qt::Key_0 + SolutionDigit(3, 7), kPad);

    // A win starts the animation, stops the clock, changes the time caption and adds one game to
    // the statistics. StatsRecorded marks that this game has been counted.
    QVERIFY(IsGridSolved());
    QVERIFY(w_->tmrGameWon().isActive());
    QVERIFY(!w_->tmrSolveTime().isActive());
    QVERIFY(w_->TimeCaption().startsWith("Solved at "));
    QCOMPARE(StatsSession[0].Solved, session_before + 1);
    QCOMPARE(StatsRecorded, -1);

    // A key stops the animation; undo and redo of the last digit win no second time.
    Key(Qt::Key_PageUp);
    QVERIFY(!w_->tmrGameWon().isActive());
    // Redo makes the grid solved again and restarts the animation, but the counter stays, since
    // the game was already recorded.
    Key(Qt::Key_PageDown);
    QVERIFY(w_->tmrGameWon().isActive());
    QCOMPARE(StatsSession[0].Solved, session_before + 1);
  }
};

}  // namespace quill

// Supplies main() with a QApplication and runs the private slots. The .moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same source.
QTEST_MAIN(quill::MainPlayTest)
#include "main_play_test.moc"
