// Playing the board on the real main window with real mouse events: clicks,
// drags, right and double clicks, and the toolbar.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "engine/grid.h"
#include "engine/history.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "game/view.h"
#include "main_play_fixture.h"

namespace quill {

// Sends mouse events to the board and presses toolbar buttons, then checks the global grid,
// cursor, selection and undo count and what is shown. Tests seed these globals directly where a
// case needs it. The toolbar tests turn on two states kept by the window: the mode, changed by
// buttons 12, 13 and 14, and the shift state, which is 0 for set, 1 for remove and 2 for add and
// is changed by button 11 or the Shift and Ctrl keys. Together they decide what a digit button
// does. At the start (1, 1) is selected and holds 1235, and UndoCount is 1.
class MainPlayMouseTest : public MainPlayFixture {
  Q_OBJECT

 private slots:
  // -- clicks, drags, right and double clicks ----------------------------------

  void clickSelectsTheCellHit_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("hit_c");  // 0: no cell
    QTest::addColumn<int>("selected");
    // dx and dy count pixels from the top-left corner of cell c, r. A cell covers 0 to CellWidth -
    // 1, so CellWidth is the first pixel past it: the border after column 9, but column 6 after
    // column 5.
    QTest::newRow("top-left pixel of a cell") << 4 << 3 << 0 << 0 << kNone << 4 << 1;
    QTest::newRow("bottom-right pixel of a cell") << 4 << 3 << CellWidth - 1 << CellHeight - 1 << kNone << 4 << 1;
    QTest::newRow("on the primary line before column 4") << 4 << 3 << -1 << 0 << kNone << 0 << 0;
    QTest::newRow("right edge of column 9 is the border") << 9 << 3 << CellWidth << 0 << kNone << 0 << 0;
    QTest::newRow("right edge of column 5 is column 6 without a line") << 5 << 3 << CellWidth << 0 << kNone << 6
                                                                       << 1;
    // (1, 1) is selected before the click. Ctrl adds (4, 3) to make 2, Shift on (1, 1) leaves 0,
    // and Shift on a miss keeps the 1 that a plain miss would clear.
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
    // The row for column 5 depends on this: with a line of some thickness there, the next pixel
    // would not belong to column 6.
    QCOMPARE(SecGridThick, 0);
    Grid[1][1] |= CellHighlightB;
    // These values differ from what a hit leaves behind, so the checks below can see that the
    // click reset them.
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
    // The highlight goes only when a plain click hits a cell. A plain miss clears the selection
    // and the cursor but leaves the highlight.
    QCOMPARE((Grid[1][1] & CellHighlightB) != 0, mods != kNone || !hit_c);
    QTEST(SelectedCount(), "selected");
    QCOMPARE(UndoCount, 1);
    CheckDrawn();
  }

  void clickOnTheToolbarStripDeselectsAndFocusesTheBoard() {
    // A widget reports focus only in an active window, so the hasFocus check below needs this
    // first.
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QWidget& strip = w_->picToolbar();
    // A pixel just left of button 1. The next check makes sure that no button lies there, or the
    // click would press it instead of reaching the strip.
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
    // Columns 2 to 4 and rows 2 to 5 make 3 x 4 = 12 cells, and moving back to 3,3 takes none
    // away. (1, 1) is not among them, because a plain press starts a new selection. The cursor
    // stays where the drag began.
    QTest::newRow("from 2,2 to 4,5 and back to 3,3 keeps the 3 x 4")
        << QPoint(2, 2) << QList<QPoint>{{4, 5}, {3, 3}} << kNone << 12 << QPoint(2, 2);
    // The press and the first move hit no cell, so the rectangle starts at 3,3. Up to 5,4 it has 3
    // x 2 = 6 cells.
    QTest::newRow("from outside the board the first cell reached is the corner")
        << QPoint(0, 0) << QList<QPoint>{{0, 0}, {3, 3}, {5, 4}} << kNone << 6 << QPoint(3, 3);
    QTest::newRow("Shift drag de-selects the rectangle") << QPoint(1, 1) << QList<QPoint>{{2, 2}} << kShift << 0
                                                          << QPoint(1, 1);
  }

  void dragSelectsTheRectangle() {
    QFETCH(QPoint, from);
    QFETCH(QList<QPoint>, path);
    QFETCH(int, mods);
    auto where = [this](QPoint cell) { return cell.x() == 0 ? QPoint(1, 1) : Middle(cell.x(), cell.y()); };
    // A second selected cell shows that the whole rectangle is de-selected and not just the cell
    // pressed.
    if (mods == kShift) Grid[2][2] |= CellSelected;
    QTest::mousePress(&View(), Qt::LeftButton, Mods(mods), where(from));
    for (QPoint cell : path) {
      // QTest's moves carry no modifiers: the move is sent as the platform sends it.
      QMouseEvent move(QEvent::MouseMove, where(cell), View().mapToGlobal(where(cell)), Qt::NoButton, Qt::LeftButton,
                       Mods(mods));
      // The event names no button of its own but has the left one held, which is what makes the
      // move a drag. sendEvent delivers at once, so the moves arrive in path order.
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
    // For a pair, the corner nearer to the click decides: top left picks the smaller digit, bottom
    // right the larger. Here 3 is picked from 37 and removed from both selected cells, so 37
    // becomes 7 and 378 becomes 78.
    QTest::newRow("pair above the diagonal picks the smaller") << "37" << "378" << 0 << QPoint(3, 3) << "7" << "78"
                                                               << 1;
    QTest::newRow("pair on the far side picks the larger") << "37" << "378" << 0 << QPoint(-3, -3) << "3" << "38"
                                                           << 1;
    // In this layout the position alone decides the digit, so the top-right ninth means 3 even in
    // a cell with 12. The other cell goes from 34 to 4, which is enough to store a step.
    QTest::newRow("3 x 3 top-right ninth picks 3 though the cell lacks it")
        << "12" << "34" << 1 << QPoint(-3, 3) << "12" << "4" << 1;
    QTest::newRow("no cell is emptied") << "37" << "3" << 0 << QPoint(3, 3) << "7" << "3" << 1;
    // Removing 3 would empty both cells, so neither changes.
    QTest::newRow("cells holding only the digit: no step") << "3" << "3" << 0 << QPoint(3, 3) << "3" << "3" << 0;
    QTest::newRow("three candidates, lower-right quarter: nothing") << "125" << "125" << 0 << QPoint(-3, -3) << "125"
                                                                     << "125" << 0;
    QTest::newRow("an empty cell: nothing") << "" << "12" << 1 << QPoint(3, 3) << "" << "12" << 0;
  }

  void rightClickRemovesThePickedCandidate() {
    QFETCH(QString, clicked);
    QFETCH(QString, other);
    QFETCH(int, layout);
    QFETCH(QPoint, offset);
    // Sets one bit per digit, so 37 becomes Pow2[3] | Pow2[7]. An empty string gives 0, a cell
    // without candidates or flags.
    auto word = [](const QString& digits) {
      CellWord w = 0;
      for (QChar ch : digits) w |= Pow2[ch.digitValue()];
      return w;
    };
    PencilmarkLayout = layout;
    ClearBitsAllCells(CellSelected);
    Grid[5][5] = word(clicked) | CellSelected;
    Grid[6][6] = word(other) | CellSelected;
    // Grid was written directly, so the board is drawn first. The scribble put on it afterwards
    // then shows whether the click drew the board again.
    w_->DrawBoard();
    Scribble();
    // A negative offset counts from the far edge, separately for x and y. So (-3, 3) starts at the
    // top-right corner and lands 3 pixels inside the cell.
    const QPoint corner = At(5, 5, offset.x() < 0 ? CellWidth : 0, offset.y() < 0 ? CellHeight : 0);
    QTest::mouseClick(&View(), Qt::RightButton, {}, corner + offset);
    QTEST(CellText(5, 5), "clicked_after");
    QTEST(CellText(6, 6), "other_after");
    QTEST(UndoCount - 1, "steps");
    QCOMPARE(CursorX, 0);
    // The scribble stays just in the rows where no digit is picked: the empty cell and 125. The
    // row with two single 3s stores no step, yet its board is drawn again.
    QCOMPARE(Scribbled(), clicked.isEmpty() || (clicked == "125"));
    if (!Scribbled()) CheckDrawn();
  }

  void doubleClickPlacesThePickedCandidate() {
    PencilmarkLayout = 0;
    Grid[5][5] = Pow2[3] | Pow2[7];
    Grid[6][6] = Pow2[7] | Pow2[8] | CellSelected;
    Grid[7][7] = Pow2[3] | CellSelected;
    const QPoint lower_right = At(5, 5, CellWidth - 3, CellHeight - 3);
    // Ctrl adds (5, 5) to the selection, where a plain click would drop (6, 6) and (7, 7). The
    // lower right of 37 picks 7, so 37 and 78 both become 7, while (7, 7) has no 7 and keeps its
    // 3. The cells change together in one undo step.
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
    // Colours are hex numbers without leading zeros, so FF00 in the rows below is 00FF00.
    QTest::newRow("design: Edit") << QList<int>{} << 0 << "1|All|+/-|Select singles|Edit|View"
                                  << "FFA332|C0C0C0|FFA332|C0C0C0";
    QTest::newRow("Edit to Highlight") << QList<int>{13} << 1 << "|Clr|Frz|Select singles|Highlight|View"
                                       << "FF8080|C0C0C0|FFFF00|C0C0C0";
    QTest::newRow("Highlight back to Edit") << QList<int>{13, 13} << 0 << "1|All|+/-|Select singles|Edit|View"
                                            << "FFA332|C0C0C0|FFA332|C0C0C0";
    // Button 12 enters the select modes at 10, and further presses go on to 11, 12, 13 and then 10
    // again. After a visit to View it resumes the mode that was left, so 12, 12, 14, 12 ends in 11
    // and not in 10 or 12.
    QTest::newRow("first select mode") << QList<int>{12} << 10 << "1|All|+/-|Select singles|Edit|View"
                                       << "FF00|FF00|C0C0C0|C0C0C0";
    QTest::newRow("select singles + domain") << QList<int>{12, 12} << 11
                                             << "1|All|+/-|Select singles + domain|Edit|View"
                                             << "FFFF|FFFF|C0C0C0|C0C0C0";
    // In this mode button 10 reads 0 instead of All, because it selects the cells with no digits.
    QTest::newRow("select # of digits") << QList<int>{12, 12, 12} << 12 << "1|0|+/-|Select # of digits|Edit|View"
                                        << "C0C0|C0C0|C0C0C0|C0C0C0";
    QTest::newRow("select cells containing") << QList<int>{12, 12, 12, 12} << 13
                                             << "1|All|+/-|Select cells containing a #|Edit|View"
                                             << "5AADFF|5AADFF|C0C0C0|C0C0C0";
    QTest::newRow("select modes wrap") << QList<int>{12, 12, 12, 12, 12} << 10 << "1|All|+/-|Select singles|Edit|View"
                                       << "FF00|FF00|C0C0C0|C0C0C0";
    QTest::newRow("View") << QList<int>{14} << 20 << "1|All|+/-|Select singles|Edit|View"
                          << "4140FF|C0C0C0|C0C0C0|4140FF";
    QTest::newRow("back to the last select mode") << QList<int>{12, 12, 14, 12} << 11
                                                  << "1|All|+/-|Select singles + domain|Edit|View"
                                                  << "FFFF|FFFF|C0C0C0|C0C0C0";
    // From a select mode, button 13 goes back to Highlight, which was active before. It does not
    // toggle on to Edit, as a second press in a row would.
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
    const QString expected_first = colours.section('|', 0, 0);
    if (expected_first == "FF8080") {
      // Highlight mode shows the nine user colours and the clear colour.
      for (int i = 1; i <= 10; ++i) QCOMPARE(Tool(i).property("BackColor").toInt(), HighlightColors[i]);
      // Button 1 has just been checked against HighlightColors, so the table's own text is put in
      // its place. The comparison below then tests buttons 12, 13 and 14.
      shown[0] = "FF8080";
    }
    QCOMPARE(shown.join('|'), colours);
    // The property tells which colour was asked for, and the pixel shows that it was really
    // painted, within a tolerance of 8.
    for (int i : {1, 12, 13, 14})
      QVERIFY(testing::Near(ToolPixel(i), Tool(i).property("BackColor").toInt(), 8));
    QCOMPARE(w_->ToolShiftStat(), 0);
  }

  void plusMinusStepsTheShiftState_data() {
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("captions");  // buttons 1, 9, 10 after each +/- press
    // Three presses of +/- go through add and remove and back to set. In View button 10 keeps its
    // plain All, and mode 11 ignores the button, so its captions stay the same.
    QTest::newRow("Edit: add, remove, set") << QList<int>{} << "+ 1|+ 9|+ All,- 1|- 9|- All,1|9|All";
    QTest::newRow("select # of digits: the zero button") << QList<int>{12, 12, 12} << "+ 1|+ 9|+ 0,- 1|- 9|- 0,1|9|0";
    QTest::newRow("View: All stays") << QList<int>{14} << "+ 1|+ 9|All,- 1|- 9|All,1|9|All";
    QTest::newRow("select singles + domain: nothing") << QList<int>{12, 12} << "1|9|All,1|9|All,1|9|All";
  }

  void plusMinusStepsTheShiftState() {
    QFETCH(QList<int>, presses);
    for (int i : presses) Press(i);
    QStringList seen;
    for (int n = 0; n < 3; ++n) {
      Press(11);
      seen << Tool(1).text() + '|' + Tool(9).text() + '|' + Tool(10).text();
    }
    QTEST(seen.join(','), "captions");
  }

  void shiftAndCtrlKeysTurnTheToolbar() {
    QTest::keyPress(&View(), Qt::Key_Shift);
    QCOMPARE(Tool(1).text(), QString("- 1"));
    QCOMPARE(w_->ToolShiftStat(), 1);
    Press(4, kShift);  // the remove state acts on the selected cell (1, 1)
    // The release event still carries the Shift modifier, so the return to 0 has to come from the
    // key released and not from the modifier flags.
    QTest::keyRelease(&View(), Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(Tool(1).text(), QString("1"));
    QCOMPARE(w_->ToolShiftStat(), 0);
    QTest::keyPress(&View(), Qt::Key_Control);
    QCOMPARE(Tool(10).text(), QString("+ All"));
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
    // Colouring ends the selection, hence 0 selected cells, and counts as a change with its own
    // undo step.
    QTest::newRow("Highlight: colour 4 de-selects") << QList<int>{13} << 4 << "1235" << 0 << 1 << 4;
    // The nine 3s of the grid stand alone in their cells, so 9 are selected, and (1, 1) with 1235
    // is not. In the rows below, 2 is in nine such cells and also in (1, 1), which makes 10. The
    // nine 3s cover all nine rows, so their domains fill the 81 cells.
    QTest::newRow("select singles 3: cells holding only 3") << QList<int>{12} << 3 << "1235" << 9 << 0 << 0;
    QTest::newRow("select # of digits 4") << QList<int>{12, 12, 12} << 4 << "1235" << 1 << 0 << 0;
    QTest::newRow("select # of digits 0: empty cells") << QList<int>{12, 12, 12} << 10 << "1235" << 0 << 0 << 0;
    QTest::newRow("select cells containing 2") << QList<int>{12, 12, 12, 12} << 2 << "1235" << 10 << 0 << 0;
    QTest::newRow("select singles + domain of 3: their domains") << QList<int>{12, 12} << 3 << "1235" << 81 << 0 << 0;
    QTest::newRow("View 5 alone") << QList<int>{14} << 5 << "1235" << 1 << 0 << 0;
  }

  void digitButtonsActInTheModeAndShiftState() {
    QFETCH(QList<int>, presses);
    QFETCH(int, button);
    for (int i : presses) Press(i);
    Press(button);
    QTEST(CellText(1, 1), "cell");
    QTEST(SelectedCount(), "selected");
    QTEST(UndoCount - 1, "steps");
    // The colour index is a bit field inside the cell word, so it is masked and then shifted down.
    // 0 means no colour.
    QTEST((Grid[1][1] & CellColorIndex) >> CellColorShift, "color");
    CheckDrawn();
  }

  void toolbarButtonsNeverKeepTheFocus_data() {
    QTest::addColumn<QList<int>>("presses");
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
      // Checked after each press, because a later button could give the focus back and hide that
      // an earlier one had kept it.
      QVERIFY(View().hasFocus());
      QCOMPARE(Tool(i).focusPolicy(), Qt::NoFocus);
    }
    // The next key reaches the board, not the button.
    const int mode = w_->ToolMode();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
    QCOMPARE(SelectedCount(), 81);
    QCOMPARE(w_->ToolMode(), mode);
  }

  void frzFreezesTheExplanationHighlights() {
    Press(13);
    Press(11);
    QCOMPARE(UndoCount, 1);  // nothing to freeze
    // (3, 3) has both highlights and (4, 4) has B alone. They freeze to colours 10 and 11, so A
    // wins where both are set, and the two cells share one undo step.
    Grid[3][3] |= CellHighlightA | CellHighlightB;
    Grid[4][4] |= CellHighlightB;
    Press(11);
    QCOMPARE((Grid[3][3] & CellColorIndex) >> CellColorShift, 10);
    QCOMPARE((Grid[4][4] & CellColorIndex) >> CellColorShift, 11);
    QCOMPARE(UndoCount, 2);
  }

  void escClearsHighlightsAndStoresAStepOnlyForThem() {
    // Colour 5 and a view of 2 alone give the button something to reset. The first press clears
    // the colour and stores a step. The second finds no highlight and stores none, since selecting
    // and viewing do not count.
    Grid[3][3] |= 5 << CellColorShift;
    ViewMask = Pow2[2];
    Press(0);
    QCOMPARE(ViewText(), QString("all"));
    QCOMPARE(SelectedCount(), 81);
    QCOMPARE(Grid[3][3] & CellColorIndex, 0);
    QCOMPARE(UndoCount, 2);
    Press(0);
    QCOMPARE(UndoCount, 2);
    CheckDrawn();
  }

  void tipsFollowModeAndShiftState_data() {
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("tips");  // buttons 0, 1, 2, 5, 10, 11 and 12
    const QString esc = "View all, select all, & clear all highlights", toggle = "Toggle buttons to set, add, or remove";
    // Puts the five tips that vary between those of button 0, which is fixed, and button 12, which
    // is empty. The order must match the list of buttons that the test reads.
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
    QTest::newRow("select singles + domain") << QList<int>{12, 12}
                                             << tips("Select cells containing single 1's + domains",
                                                     "Select cells containing single 2's + domains",
                                                     "Select cells containing single 5's + domains",
                                                     "Select all singles + domains", "Inop");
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
    // The tip of button 10 is the same in the three View rows, as its caption is.
    QTest::newRow("View set") << QList<int>{14}
                              << tips("View isolated 1's", "View isolated 2's", "View isolated 5's", "View all #'s",
                                      toggle);
    QTest::newRow("View add") << QList<int>{14, 11}
                              << tips("Add 1's to view", "Add 2's to view", "Add 5's to view", "View all #'s", toggle);
    QTest::newRow("View remove") << QList<int>{14, 11, 11}
                                 << tips("Remove 1's from view", "Remove 2's from view", "Remove 5's from view",
                                         "View all #'s", toggle);
    QTest::newRow("Highlight back to Edit gives the toggle tip again")
        << QList<int>{13, 13}
        << tips("Set selected cells to #1", "Set selected cells to #2", "Set selected cells to #5",
                "Enter all numbers in selected cells", toggle);
  }

  void tipsFollowModeAndShiftState() {
    QFETCH(QList<int>, presses);
    // -1 means that tips are on. With another value they could be empty, and the rows would fail
    // for a reason unrelated to mode or shift state.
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
    // A value of 1 does not count as on, so the tips stay empty. Triggering the action from there
    // gives -1, and the tips come back for View, the mode chosen at the start.
    ShowToolTips = 1;
    w_->UpdateToolbarTips();
    QCOMPARE(Tool(0).toolTip(), QString());
    tips->trigger();
    QCOMPARE(ShowToolTips, -1);
    QCOMPARE(Tool(3).toolTip(), QString("View isolated 3's"));
  }

  void toolbarDigitWinsBeforeAlertsAndKeysAlertAfter() {
    AlertMask = Pow2[1];  // naked singles
    // The toolbar: a correct last digit wins and runs no alert check.
    Grid[2][1] |= CellSelected;
    Grid[1][1] &= ~CellSelected;
    w_->DrawBoard();
    // (2, 1) already holds its correct 3, but (1, 1) still has four candidates, so the game is not
    // won yet.
    Press(3);
    QVERIFY(!w_->tmrGameWon().isActive());
    Grid[2][1] &= ~CellSelected;
    Grid[1][1] |= CellSelected;
    Press(4);  // wrong: an alert
    QVERIFY(Grid[1][1] & CellAlert);
    // 5 is the correct digit for (1, 1), the last open cell. The win starts its timer, stops the
    // solve timer and leaves no alert from the wrong 4.
    Press(5);
    QVERIFY(w_->tmrGameWon().isActive());
    QVERIFY(!w_->tmrSolveTime().isActive());
    QCOMPARE(Grid[1][1] & CellAlert, 0);
  }

  void autoScrollBringsTheButtonsIntoTheStrip() {
    // Scrolling needs a strip narrower than its buttons. The wait lets the resize take effect, and
    // the check below confirms that button 11 sticks out.
    w_->resize(300, 400);
    QTest::qWait(20);
    const int strip = w_->picToolbar().width();
    QVERIFY(Tool(11).x() + Tool(11).width() > strip);
    QPushButton& last = Tool(11);
    // The handler takes x relative to the button, so the button's own x is subtracted. With a
    // strip 280 wide and the button at 300, this is 280 - 5 - 300 = -25, a point to the left of
    // the button.
    const int inside = strip - 5 - last.x();  // the pointer 5 pixels from the strip's right end
    w_->cmdTool_MouseMove(11, inside);
    QCOMPARE(Tool(11).x() + Tool(11).width(), strip - 1);
    // The same conversion at the left end: the pointer is at 5 in the strip, and button 0 comes to
    // rest one pixel inside, as button 11 did on the right.
    w_->cmdTool_MouseMove(0, 5 - Tool(0).x());
    QCOMPARE(Tool(0).x(), 1);
    const int left12 = Tool(12).x();
    w_->cmdTool_MouseMove(5, 3);  // the middle of the strip: nothing moves
    QCOMPARE(Tool(12).x(), left12);
    // Button 12 keeps the same left edge as button 0, so it must have scrolled along with it.
    QCOMPARE(Tool(12).x(), Tool(0).x());
  }
};

}  // namespace quill

// Builds these tests into a program with its own main and QApplication, and the moc output must
// again follow the class.
QTEST_MAIN(quill::MainPlayMouseTest)
#include "main_play_mouse_test.moc"
