// Playing the board on the real main window with real key events: the key
// dispatch table, the cursor, and making givens and hiding them.
#include <QtTest>

#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/solver.h"
#include "game/game_state.h"
#include "game/view.h"
#include "main_play_fixture.h"

namespace quill {

// Sends key events to the main window and checks what they leave behind: the engine's global grid,
// cursor, view and undo count, the recorded dialogs and commands, and the drawn board. A slot with
// a _data partner runs once for each row of that table. The tests start with (1, 1) selected and
// holding 1235, (2, 1) holding 3 without being a given, and the other 79 cells as givens. Cells
// are addressed as Grid[column][row], and UndoCount is 1 before the first change.
class MainPlayKeysTest : public MainPlayFixture {
  Q_OBJECT

 private slots:
  // -- the key dispatch table ----------------------------------------------------

  void keyReachesItsCommand_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("cell");  // cell (1, 1) afterwards
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("steps");     // undo steps stored
    QTest::addColumn<QString>("events");
    const QString same = "1235", all9 = "123456789";
    // Streams the values in the order of the addColumn calls above, as QTest requires. Events
    // defaults to an empty string, so a row that leaves it out still asserts that nothing was
    // recorded.
    auto row = [](const char* name, int key, int mods, QString cell, QString view, int selected, int steps,
                  QString events = {}) {
      QTest::newRow(name) << key << mods << cell << view << selected << steps << events;
    };
    // The first rows edit (1, 1), which holds 1235: a plain digit replaces the candidates, Ctrl
    // adds to them and Shift takes from them. So 4 gives 4, Ctrl+4 gives 12345 and Shift+1 gives
    // 235.
    row("4 sets 4", Qt::Key_4, kNone, "4", "all", 1, 1);
    row("keypad 4 sets 4", Qt::Key_4, kPad, "4", "all", 1, 1);
    row("Alt+4 sets 4", Qt::Key_4, kAlt, "4", "all", 1, 1);
    row("Ctrl+Shift+Alt+4 sets 4", Qt::Key_4, kCtrl | kShift | kAlt, "4", "all", 1, 1);
    // With Shift held, a key may be reported as its symbol instead of its digit, so both forms
    // must lead to the same command. Later rows do the same with ) for 0 and $ for 4.
    row("Shift+1 as the top-row symbol removes 1", Qt::Key_Exclam, kShift, "235", "all", 1, 1);
    row("Shift+1 removes 1", Qt::Key_1, kShift, "235", "all", 1, 1);
    row("Shift+keypad 2 removes 2", Qt::Key_2, kShift | kPad, "135", "all", 1, 1);
    row("Ctrl+4 adds 4", Qt::Key_4, kCtrl, "12345", "all", 1, 1);
    row("Ctrl+keypad 4 adds 4", Qt::Key_4, kCtrl | kPad, "12345", "all", 1, 1);
    row("Shift+0 empties", Qt::Key_ParenRight, kShift, "", "all", 1, 1);
    row("0 gives all nine", Qt::Key_0, kNone, all9, "all", 1, 1);
    row("keypad 0 gives all nine", Qt::Key_0, kPad, all9, "all", 1, 1);
    // Exactly two of Ctrl, Shift and Alt turn the digit into a view command: the cell stays 1235
    // and no undo step is stored.
    row("Ctrl+Shift+4 isolates 4", Qt::Key_4, kCtrl | kShift, same, "4", 1, 0);
    row("Ctrl+Shift+4 as the symbol isolates 4", Qt::Key_Dollar, kCtrl | kShift, same, "4", 1, 0);
    row("Shift+Alt+4 hides 4", Qt::Key_4, kShift | kAlt, same, "12356789", 1, 0);
    row("Ctrl+Alt+4 shows 4 as well", Qt::Key_4, kCtrl | kAlt, same, "all", 1, 0);
    row("Ctrl+Shift+0 shows all", Qt::Key_0, kCtrl | kShift, same, "all", 1, 0);
    row("Delete empties", Qt::Key_Delete, kNone, "", "all", 1, 1);
    row("Shift+Delete empties", Qt::Key_Delete, kShift, "", "all", 1, 1);
    row("Insert gives all nine", Qt::Key_Insert, kNone, all9, "all", 1, 1);
    row("Esc selects the whole grid", Qt::Key_Escape, kNone, same, "all", 81, 0);
    row("PageUp at the start does nothing", Qt::Key_PageUp, kNone, same, "all", 1, 0);
    row("PageDown at the newest does nothing", Qt::Key_PageDown, kNone, same, "all", 1, 0);
    row("Ctrl+G on a cell of four candidates", Qt::Key_G, kCtrl, same, "all", 1, 0,
        "The selected cell can't be made into a given because it doesn't contain a single number.");
    row("G alone does nothing", Qt::Key_G, kNone, same, "all", 1, 0);
    row("H is a hint", Qt::Key_H, kNone, same, "all", 1, 0, "mnuHint");
    // Shift+H empties givens, and the one selected cell is not a given.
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
    // The domain of a cell is the cell and its 20 peers: 8 in the row, 8 in the column and 4 more
    // in the box, so 21. P leaves the cell itself out.
    row("B selects the box", Qt::Key_B, kNone, same, "all", 9, 0);
    row("Ctrl+C copies the grid", Qt::Key_C, kCtrl, same, "all", 1, 0, "mnuCopyGridFormat");
    row("C selects the column", Qt::Key_C, kNone, same, "all", 9, 0);
    row("D selects the domain", Qt::Key_D, kNone, same, "all", 21, 0);
    row("Ctrl+D selects the domain", Qt::Key_D, kCtrl, same, "all", 21, 0);
    // Flip and turn right both bring the bottom-left corner to (1, 1), while mirror and turn left
    // bring the top-right one. The g marks a given, so the flag has to travel with the digit.
    row("Shift+F flips", Qt::Key_F, kShift, "g3", "all", 1, 1);
    row("F alone does nothing", Qt::Key_F, kNone, same, "all", 1, 0);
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
    QFETCH(int, key);
    QFETCH(int, mods);
    Key(key, mods);
    QTEST(CellText(1, 1), "cell");
    QTEST(ViewText(), "view");
    QTEST(SelectedCount(), "selected");
    // UndoCount is 1 before the key, so subtracting 1 gives the steps that the key added.
    QTEST(UndoCount - 1, "steps");
    QTEST(Events(), "events");
    CheckDrawn();
  }

  void keysReachTheBoardFromTheBareWindow() {
    QTest::keyClick(w_.get(), Qt::Key_4);
    QCOMPARE(CellText(1, 1), QString("4"));
  }

  void whileAGenerationRunsKeysOnlyOfferToStopIt() {
    // Sets the globals as a running search would, without starting one. Answering No keeps it
    // running, so the second key has to ask again, which makes two dialogs for two keys.
    Searching = -1;
    SearchKind = 1;
    answer_ = kIdNo;
    Key(Qt::Key_4);
    Key(Qt::Key_Shift);
    QCOMPARE(dialogs_.size(), std::size_t{2});
    QCOMPARE(dialogs_[0], std::string("Would you like to stop searching?"));
    QCOMPARE(CellText(1, 1), QString("1235"));
    QCOMPARE(w_->ToolShiftStat(), 0);
    SearchKind = 4;
    Key(Qt::Key_4);
    QCOMPARE(dialogs_.size(), std::size_t{2});
    // Searching is a global, so it is cleared here or it would still report a running search after
    // this test.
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
    // Position 0, 0 means no cursor. The arrow steps from 0 with the usual wrap and the other
    // coordinate becomes 1, so Left gives 9, 1. The casts to int matter because QTest compares the
    // streamed type with the column type.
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
    QTest::newRow("Ctrl+Right adds the cell") << 4 << 4 << int(Qt::Key_Right) << kCtrl << 5 << 4 << true << true;
    // The test body selects (1, 2) beforehand, so Shift+Down from (1, 1) finds a selection there
    // to take away.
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
    CursorX = AnchorX = x;
    CursorY = AnchorY = y;
    Grid[1][2] |= CellSelected;
    Grid[1][1] |= CellHighlightA;
    Key(key, mods);
    QCOMPARE(CursorX, to_x);
    QCOMPARE(CursorY, to_y);
    QCOMPARE(AnchorX, to_x);
    QCOMPARE(AnchorY, to_y);
    QTEST((Grid[to_x][to_y] & CellSelected) != 0, "selected");
    // If the cursor lands on (1, 1), the old selection and the new cursor cell are the same, and
    // the check above has covered it.
    if (!(to_x == 1 && to_y == 1)) QTEST((Grid[1][1] & CellSelected) != 0, "kept");
    // A plain arrow clears the highlight, while Ctrl or Shift keeps it. The keypad flag counts as
    // plain.
    QCOMPARE((Grid[1][1] & CellHighlightA) != 0, mods != kNone && mods != kPad);
    QCOMPARE(UndoCount, 1);
    QCOMPARE(ShownSelected(to_x, to_y), (Grid[to_x][to_y] & CellSelected) != 0);
    CheckDrawn();
  }

  // -- make given and hide ------------------------------------------------------------

  void makeGivenAsksAndMakesTheSingles() {
    // Two cells are now selected, but only (2, 1) holds a single number. The question is in the
    // plural for the two, yet after Yes just (2, 1) becomes a given, taking the count from 79 to
    // 80.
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
    QCOMPARE(GivenCount, 80);
    QCOMPARE(UndoCount, 2);
    CheckDrawn();

    // One selected given: asked, and after Yes nothing changes.
    ClearBitsAllCells(CellSelected);
    Grid[5][5] |= CellSelected;
    Key(Qt::Key_G, kCtrl);
    QCOMPARE(dialogs_.back(), std::string("Are you sure you want to make the selected cell into a given?"));
    QCOMPARE(UndoCount, 2);

    ClearBitsAllCells(CellSelected);
    Key(Qt::Key_G, kCtrl);
    QCOMPARE(dialogs_.back(), std::string("There are no cells selected."));
    Grid[1][1] |= CellSelected;
    // Assigning the whole word also drops the given flag of (1, 2). Two selected cells without a
    // single number then bring the plural message.
    Grid[1][2] = Pow2[1] | Pow2[2] | CellSelected;
    Key(Qt::Key_G, kCtrl);
    QCOMPARE(dialogs_.back(), std::string("None of the the selected cells can be made into givens because they "
                                          "don't contain single numbers."));
  }

  void hideAbsoluteEmptiesEveryGiven() {
    // Selecting with W stores no step, so the hiding alone takes UndoCount to 2. (2, 1) is
    // selected as well but keeps its 3, because it is not a given.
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
    // Fewer than the 79 starting givens shows that something was hidden. No Sudoku with fewer than
    // 17 givens has a unique solution, so 17 is the floor.
    QVERIFY(GivenCount < 79);
    QVERIFY(GivenCount >= 17);
    QVERIFY(Rating >= 1 && Rating <= 5);
    QCOMPARE(UndoCount, 2);
    // The first given in column order goes: (1, 2).
    QCOMPARE(CellText(1, 2), QString(""));
    CheckDrawn();
  }
};

}  // namespace quill

// Supplies a main with the QApplication that widgets need. The moc output is included after it
// because the class is defined in this .cpp file and the generated code must see that definition.
QTEST_MAIN(quill::MainPlayKeysTest)
#include "main_play_keys_test.moc"
