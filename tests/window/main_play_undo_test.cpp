// Playing the board on the real main window: the orientation keys, undo and
// the snapshot, the View menu, and a short game from puzzle to win.
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <cstring>

#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "game/stats.h"
#include "game/view.h"
#include "main_play_fixture.h"

namespace quill {
namespace {

// Columns and rows count from 1 and kSolved runs row by row, so (3, 7) reads index 6 * 9 + 3 - 1 =
// 56.
int SolutionDigit(int c, int r) { return kSolved[(r - 1) * 9 + c - 1] - '0'; }

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one named without it. The tests send keys, clicks and menu actions to the window, then compare
// the global game state and the drawn board. Where a test writes a global such as Grid directly,
// the window does not know of it, so a redraw has to be asked for.
class MainPlayUndoTest : public MainPlayFixture {
  Q_OBJECT

 private slots:
  // -- orientation, undo and the snapshot ------------------------------------------

  void fourLeftTurnsStepBackThroughTheOrientations() {
    // The bit has to go before the copy is taken: the last undo brings back the stored start, and
    // memcmp would fail on this one differing bit.
    Grid[1][1] &= ~CellSelected;  // as the start position was stored
    GridArray start;
    std::memcpy(start, Grid, sizeof(GridArray));
    std::vector<QString> seen;
    for (int i = 0; i < 4; ++i) {
      Key(Qt::Key_L, kShift);
      seen.push_back(CellText(1, 1));
      CheckDrawn();
    }
    // Four quarter turns add up to a full one, so the grid matches again, yet each turn is a step
    // of its own: the start plus four turns makes 5 states.
    QCOMPARE(std::memcmp(start, Grid, sizeof(GridArray)), 0);
    QCOMPARE(UndoCount, 5);
    // seen[3] is the orientation on screen now, so the first undo must show seen[2]. After
    // seen[0], one more undo reaches the start.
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
    // Position 1 is the newest state and the position grows with each undo, so the oldest state
    // sits at UndoCount. For "12uu" the states are start, 1 and 2, and two undos move from 1 to 3.
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("cell");
    QTest::newRow("two edits and two undos return to the start") << "12uu" << 3 << 3 << "1235";
    QTest::newRow("a third undo does nothing") << "12uuu" << 3 << 3 << "1235";
    QTest::newRow("redo twice returns to the last edit") << "12uurr" << 3 << 1 << "2";
    // After 1, 2 and an undo, the 3 takes the place of the undone 2: the states are start, 1 and
    // 3, so the count stays 3 and the position returns to 1.
    QTest::newRow("a new edit drops the undone one") << "12u3" << 3 << 1 << "3";
    QTest::newRow("after that redo does nothing") << "12u3r" << 3 << 1 << "3";
    QTest::newRow("and undo goes back to the first edit") << "12u3u" << 3 << 2 << "1";
    QTest::newRow("Ctrl+Z and Ctrl+Y") << "12zzy" << 3 << 2 << "1";
    QString hundred;
    // The digits cycle 1 to 9, so neighbouring edits always differ. The last one, i = 99, gives 99
    // % 9 = 0 and so the digit 1.
    for (int i = 0; i < 100; ++i) hundred += QChar('1' + i % 9);
    QTest::newRow("100 edits keep 100 states") << hundred << 100 << 1 << "1";
    // The start and 100 edits would be 101 states, one over the limit, so the start drops out. The
    // 120 undos stop at position 100, the first edit, which also set 1.
    QTest::newRow("undo cannot reach the start after 100 edits") << hundred + QString(120, 'u') << 100 << 100 << "1";
    // Taking the snapshot adds no state, but using it does: start, the 4 and the restored grid
    // make 3.
    QTest::newRow("snapshot, edit, use: one step, undo returns to the edit") << "s4U" << 3 << 1 << "1235";
    QTest::newRow("the snapshot can be used again") << "s4U6U" << 5 << 1 << "1235";
    QTest::newRow("undo after using the snapshot") << "s4Uu" << 3 << 2 << "4";
  }

  void undoHistory() {
    QFETCH(QString, script);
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
      // Digits go to the selected cell, and undo or a used snapshot replaces the whole grid,
      // selection included.
      Grid[1][1] |= CellSelected;  // the stored states hold it; keep the editing on (1, 1)
    }
    QTEST(UndoCount, "count");
    QTEST(UndoPos, "pos");
    QTEST(CellText(1, 1), "cell");
    // The loop sets the selection bit behind the window's back, so the board is redrawn before it
    // is compared with the grid.
    w_->DrawBoard();
    CheckDrawn();
  }

  void undoAtTheStartDrawsNothingAndTheMenuFollows() {
    Scribble();
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageDown);
    // The scribble survives only if neither key repainted the board; the undo that does work,
    // further down, must wipe it.
    QVERIFY(Scribbled());
    QMenu* action = w_->Menu("mnuAction");
    // The items are enabled or disabled when the menu is about to show. The signal is sent by hand
    // because the menu is never opened here.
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
    QVERIFY(!Scribbled());
  }

  void undoRestoresTheStoredSelection() {
    Key(Qt::Key_4);  // stored with (1, 1) selected
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(7, 7));
    // Moving the selection is not a step in the history: there are still just the start and the 4.
    // Undo and redo therefore reload the state stored with (1, 1) selected and discard the move to
    // (7, 7).
    QCOMPARE(UndoCount, 2);
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageDown);
    QVERIFY(Grid[1][1] & CellSelected);
    QVERIFY(!(Grid[7][7] & CellSelected));
    QVERIFY(ShownSelected(1, 1));
  }

  // The history holds at most 100 states. Undo from 100 would step to 101 and redo from 300 to
  // 299, both out of range, so the position and the grid must stay as they were.
  void countersOutsideTheHistoryAreRefused() {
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
    DisableAllSound = 0;
    QVERIFY(sounds_.empty());
    QVERIFY(w_->Action("mnuUseSnapshot")->isEnabled());
    // Flags in these globals use -1 for on and 0 for off, so compare with -1 rather than 1.
    QCOMPARE(UseSnapshotEnabled, -1);
    Key(Qt::Key_S);
    QCOMPARE(sounds_.back(), AppFolder + "snapshot.wav");
  }

  void openSolutionsWindowIsRelisted_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("undo") << "4u";
    QTest::newRow("redo") << "4ur";
    QTest::newRow("rotation") << "L";
    QTest::newRow("flip") << "F";
    QTest::newRow("use snapshot") << "sU";
  }

  // Each script must ask for the solutions list exactly once. Clearing fired_ after the 4 and
  // before the redo leaves just the request from the last step. Nothing is cleared after the s, so
  // taking a snapshot must not ask for a relist.
  void openSolutionsWindowIsRelisted() {
    QFETCH(QString, script);
    SolutionsOpen = -1;
    for (QChar ch : script) {
      if (ch == '4') {
        Key(Qt::Key_4);
        fired_.clear();
      } else if (ch == 'u') {
        Key(Qt::Key_PageUp);
      } else if (ch == 'r') {
        fired_.clear();
        Key(Qt::Key_PageDown);
      } else if (ch == 's') {
        Key(Qt::Key_S);
      } else {
        // The key codes of Qt for the letters A to Z equal their capital Latin-1 codes, so the
        // script character serves as the key.
        Key(ch.toLatin1(), kShift);
      }
    }
    QCOMPARE(fired_, std::vector<std::string>{"mnuShowSolution"});
  }

  // -- the View menu ---------------------------------------------------------------------

  void viewMenuToolbarAndTips() {
    QAction* toolbar = w_->Action("mnuViewToolBar");
    QAction* tips = w_->Action("mnuViewToolTips");
    // Tips are turned off first so that the later checks can tell a tips item that is merely shown
    // again from one whose setting was reset to on.
    tips->trigger();  // tips off
    toolbar->trigger();
    QCOMPARE(ShowToolbar, 0);
    QVERIFY(!tips->isVisible());
    QVERIFY(!w_->picToolbar().isVisible());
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
    // A margin of 10 is too narrow for the coordinates, so turning them on raises it to 28.
    // Turning them off again does not bring the 10 back.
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
    QTest::newRow("isolated 4") << "mnuGridView(4)" << "0000100000|010";
    QTest::newRow("isolated all") << "mnuGridView(0)" << "0111111111|010";
    QTest::newRow("strong links always") << "mnuStrongLinks(2)" << "0001000000|001";
    QTest::newRow("strong links never") << "mnuStrongLinks(0)" << "0001000000|100";
  }

  void viewMenuCheckMarks() {
    QFETCH(QString, item);
    // Starting from digit 3 alone shows what each item changes: item 4 moves the mark from 3 to 4,
    // item 0 marks 1 to 9 but not itself, and the strong link items leave the 3 marked.
    ViewMask = Pow2[3];
    w_->Action(item.toStdString())->trigger();
    emit w_->Menu("mnuView")->aboutToShow();
    QString marks;
    for (int i = 0; i <= 9; ++i) marks += w_->Action("mnuGridView(" + std::to_string(i) + ")")->isChecked() ? '1' : '0';
    marks += '|';
    for (int i = 0; i < 3; ++i) marks += w_->Action("mnuStrongLinks(" + std::to_string(i) + ")")->isChecked() ? '1' : '0';
    QTEST(marks, "checked");
    // Changing the view is not an edit, so the history still holds only the start.
    QCOMPARE(UndoCount, 1);
    CheckDrawn();
  }

  void strongLinksAlwaysDrawAtOnce() {
    // Digit 1 twice in row 9: a strong link.
    Grid[4][9] = Pow2[1] | Pow2[5];
    Grid[6][9] = Pow2[1] | Pow2[5];
    // The cells were written directly, so they are drawn before the first image is taken.
    // Otherwise the images could differ because of the new candidates and not the link.
    w_->DrawBoard();
    const QImage before = w_->board().view().surface().Image();
    w_->Action("mnuStrongLinks(2)")->trigger();
    QVERIFY(w_->board().view().surface().Image() != before);
    CheckDrawn();
  }

  void viewMenuDuringAGenerationOnlyOffersToStop() {
    ViewMask = Pow2[3];
    Searching = -1;
    SearchKind = 1;
    // The answer must be in place before the signal, since the question is asked while the menu is
    // about to show.
    answer_ = kIdNo;
    emit w_->Menu("mnuView")->aboutToShow();
    // Reset before the checks, because a failing check leaves the function at once and would leave
    // the search flag set.
    Searching = 0;
    QCOMPARE(dialogs_.back(), std::string("Would you like to stop searching?"));
    QVERIFY(w_->Action("mnuGridView(1)")->isChecked() == false || ViewMask != Pow2[3]);
    // ViewMask holds digit 3, so a normal opening would mark this item. It stays unmarked because
    // the question came instead of the refresh.
    QVERIFY(!w_->Action("mnuGridView(3)")->isChecked());
  }

  // -- a short game ---------------------------------------------------------------------

  void aShortGameFromPuzzleToWin() {
    // The solution with four cells blank: (1, 1), (5, 5), (9, 9) and (3, 7).
    for (int i = 0; i < 81; ++i) Grid[i % 9 + 1][i / 9 + 1] = CellGiven | Pow2[kSolved[i] - '0'];
    for (auto [c, r] : {std::pair{1, 1}, {5, 5}, {9, 9}, {3, 7}}) Grid[c][r] = 0;
    AlertMask = Pow2[1];  // naked singles
    w_->StartGame(0);
    QCOMPARE(Rating, 1);
    // Taken as a baseline because earlier games may already be counted; the later checks look at
    // the difference.
    const auto session_before = StatsSession[0].Solved;

    // Click (1, 1), all nine candidates, then double click its digit in the 3 x 3 layout.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(1, 1));
    Key(Qt::Key_0);
    const int d11 = SolutionDigit(1, 1);
    // The nine candidates lie in three rows of three. For digit 6, (6 - 1) % 3 = 2 and (6 - 1) / 3
    // = 1 give the third column of the second row; the extra 2 moves the point off the edge.
    const QPoint mark = At(1, 1, ((d11 - 1) % 3) * CellWidth / 3 + 2, ((d11 - 1) / 3) * CellHeight / 3 + 2);
    QTest::mouseClick(&View(), Qt::LeftButton, {}, mark);
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, mark);
    QCOMPARE(CellText(1, 1), QString::number(d11));

    // Arrows to (5, 5) and a wrong digit: an alert, drawn.
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Down);
    QCOMPARE(QPoint(CursorX, CursorY), QPoint(5, 5));
    // The next digit, with 9 wrapping to 1, can never be the right one: 4 gives 5 and 9 gives 1.
    const int wrong = SolutionDigit(5, 5) % 9 + 1;
    const CellWord before_wrong = Grid[5][5] & CellAlert;
    // The alert colour must be absent beforehand, unless the empty cell already carried an alert;
    // otherwise finding it after the wrong digit would prove nothing.
    QVERIFY(CountNear(w_->board().view().surface(), CellRect(5, 5), Colors[10], 30) == 0 || before_wrong);
    Key(Qt::Key_0 + wrong);
    QVERIFY(Grid[5][5] & CellAlert);
    QVERIFY(CountNear(w_->board().view().surface(), CellRect(5, 5), Colors[10], 30) > 0);
    CheckDrawn();
    Key(Qt::Key_PageUp);
    QCOMPARE(CellText(5, 5), QString(""));
    QCOMPARE(Grid[5][5] & CellAlert, before_wrong);
    QVERIFY(Grid[1][1] & CellSelected);  // the stored state's selection came back
    // The undo moved the selection back to (1, 1), so without this click the right digit would go
    // into the wrong cell.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(5, 5));
    Key(Qt::Key_0 + SolutionDigit(5, 5));

    // The toolbar for (9, 9), a keypad digit for (3, 7).
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(9, 9));
    Press(SolutionDigit(9, 9));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Middle(3, 7));
    // Three of the four blanks are filled, so the win must not have started yet.
    QVERIFY(!w_->tmrGameWon().isActive());
    Key(Qt::Key_0 + SolutionDigit(3, 7), kPad);

    QVERIFY(IsGridSolved());
    QVERIFY(w_->tmrGameWon().isActive());
    QVERIFY(!w_->tmrSolveTime().isActive());
    QVERIFY(w_->TimeCaption().startsWith("Solved at "));
    QCOMPARE(StatsSession[0].Solved, session_before + 1);
    QCOMPARE(StatsRecorded, -1);

    // A key stops the animation; undo and redo of the last digit win no second time.
    Key(Qt::Key_PageUp);
    QVERIFY(!w_->tmrGameWon().isActive());
    Key(Qt::Key_PageDown);
    QVERIFY(w_->tmrGameWon().isActive());
    // The redo solves the grid again and restarts the animation, but the game was already
    // recorded, so the count stays one above the baseline.
    QCOMPARE(StatsSession[0].Solved, session_before + 1);
  }
};

}  // namespace quill

// The macro supplies main, which creates the application object and runs the slots. The moc file
// is included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(quill::MainPlayUndoTest)
#include "main_play_undo_test.moc"
