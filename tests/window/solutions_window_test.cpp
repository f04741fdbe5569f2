// The solutions window: both layouts byte for byte, the count label, the
// layout options, saving through the file dialog, the stop prompt of a
// listing, closing during a listing, its place and size.
#include "window/solutions_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/ui.h"
#include "game/dialog_state.h"
#include "game/settings.h"
#include "platform/units.h"
#include "support/engine_state.h"
#include "window/dialog_responder.h"
#include "window/file_dialog.h"

namespace quill {

using testing::ScriptedBoxes;

namespace {

// 81 digits, row by row. Solutions are joined without a separator, so only the length tells where
// the next one begins. S2 has 10 minus the digit of S1 in each place, so the two can't be confused
// at any position.
const std::string S1 =
    "123456789456789123789123456231564897564897231897231564312645978645978312978312645";
const std::string S2 =
    "987654321654321987321987654879546213546213879213879546798465132465132798132798465";

// Written out in full so that the layout is checked against fixed text and not against itself. It
// has 14 lines: four borders, nine rows and an empty line that separates it from the next grid.
const std::string S1Grid =
    "+-------+-------+-------+\r\n"
    "| 1 2 3 | 4 5 6 | 7 8 9 |\r\n"
    "| 4 5 6 | 7 8 9 | 1 2 3 |\r\n"
    "| 7 8 9 | 1 2 3 | 4 5 6 |\r\n"
    "+-------+-------+-------+\r\n"
    "| 2 3 1 | 5 6 4 | 8 9 7 |\r\n"
    "| 5 6 4 | 8 9 7 | 2 3 1 |\r\n"
    "| 8 9 7 | 2 3 1 | 5 6 4 |\r\n"
    "+-------+-------+-------+\r\n"
    "| 3 1 2 | 6 4 5 | 9 7 8 |\r\n"
    "| 6 4 5 | 9 7 8 | 3 1 2 |\r\n"
    "| 9 7 8 | 3 1 2 | 6 4 5 |\r\n"
    "+-------+-------+-------+\r\n"
    "\r\n";

// With times = 0 the result is empty, which the row without solutions relies on.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Binary mode keeps the \r\n pairs as they are in the file. A file that can't be opened gives an
// empty string, so a save that failed shows up as a difference in the comparison.
std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Answers the next modal file dialog by typing a name and pressing Enter.
void AnswerFileDialog(const QString& name) {
  // Must be called before the click that opens the dialog. That click doesn't return while the
  // modal dialog is up, and the zero timer fires in the dialog's own event loop. It fires once, so
  // each save needs its own call.
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<frmFile*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // The box may already hold a name, for example from the save before.
    dialog->txtFileName().clear();
    QTest::keyClicks(&dialog->txtFileName(), name);
    QTest::keyClick(&dialog->txtFileName(), Qt::Key_Return);
    // If Enter didn't close the dialog, it is dismissed here; otherwise the click that opened it
    // would not return and the test would hang instead of failing.
    if (dialog->isVisible()) dialog->reject();
  });
}

}  // namespace

// The window takes its input from global variables: the solver's count and text, the chosen
// layout, and the stored place and size. The tests set these, create the window and compare its
// label, its text and the globals it writes back. Windows made with new are not deleted here,
// because closing one discards it.
class SolutionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Puts back the globals that the tests change, so that a format, a size or a running search from
  // one test doesn't reach the next.
  void init() {
    SolutionsFormat = 1;
    SolutionsOpen = 0;
    SolutionsLeft = SolutionsTop = SolutionsWidth = SolutionsHeight = 0;
    SolutionCount = 0;
    SolutionsText.clear();
    Searching = 0;
    SearchKind = kSearchNone;
  }

  void layouts_data() {
    QTest::addColumn<std::string>("solutions");
    QTest::addColumn<std::string>("lines");
    QTest::addColumn<std::string>("grids");
    QTest::newRow("none") << std::string() << std::string() << std::string();
    QTest::newRow("one") << S1 << S1 + "\r\n" << S1Grid;
    // The expected second grid comes from the function under test, so this row shows that two
    // solutions are laid out one after the other; the exact form of a grid rests on S1Grid. In the
    // last row the 29 digits are three full rows of 9 and then 2 digits, so the text breaks off
    // after "| 8 7 ".
    QTest::newRow("two") << S1 + S2 << S1 + "\r\n" + S2 + "\r\n"
                         << S1Grid + SolutionsGridLayout(S2);
    // A short rest: left out of the lines, laid out as far as it goes in the grids.
    QTest::newRow("one and a rest of 29 digits")
        << S1 + S2.substr(0, 29) << S1 + "\r\n"
        << S1Grid +
               "+-------+-------+-------+\r\n"
               "| 9 8 7 | 6 5 4 | 3 2 1 |\r\n"
               "| 6 5 4 | 3 2 1 | 9 8 7 |\r\n"
               "| 3 2 1 | 9 8 7 | 6 5 4 |\r\n"
               "+-------+-------+-------+\r\n"
               "| 8 7 ";
  }

  void layouts() {
    QFETCH(std::string, solutions);
    QFETCH(std::string, lines);
    QFETCH(std::string, grids);
    // The same string goes through both functions, which differ on an incomplete solution: the
    // lines drop it, the grids show what is there.
    QCOMPARE(SolutionsLineLayout(solutions), lines);
    QCOMPARE(SolutionsGridLayout(solutions), grids);
  }

  void showSolutions_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lines");  // of the text box's text
    QTest::newRow("impossible puzzle") << 0 << 0 << 1 << "No solutions" << 0;
    QTest::newRow("unique, as lines") << 1 << 1 << 0 << "1 solution" << 1;
    // Two grids of 14 lines each make 28.
    QTest::newRow("two, as grids") << 2 << 2 << 1 << "2 solutions" << 28;
    QTest::newRow("25, as lines") << 25 << 25 << 0 << "25 solutions" << 25;
    // A count of 26 means that the solver found more than it lists: the label says so, while the
    // text holds 25.
    QTest::newRow("more than 25, as lines") << 26 << 25 << 0 << "More than 25 solutions" << 25;
  }

  void showSolutions() {
    QFETCH(int, count);
    QFETCH(int, listed);
    QFETCH(int, format);
    QFETCH(QString, label);
    QFETCH(int, lines);
    std::string game;
    SolutionsFormat = format;
    auto* window = new frmSolutions(game);
    window->show();
    // Count and text are set only after the window is on the screen, so the label and the text can
    // be right only if ShowSolutions() reads them again.
    SolutionCount = count;
    SolutionsText = Repeat(S1, listed);
    window->ShowSolutions();
    QCOMPARE(window->lblNumSolutions().text(), label);
    const std::string text = window->SolutionsWindowText();
    QCOMPARE(text, format == 0 ? SolutionsLineLayout(SolutionsText) : SolutionsGridLayout(SolutionsText));
    // Each line ends in \r\n, so counting the \n gives the number of lines, with the empty ones
    // between the grids included.
    QCOMPARE(static_cast<int>(std::count(text.begin(), text.end(), '\n')), lines);
    window->close();
  }

  void layoutOptions() {
    std::string game;
    SolutionsFormat = 0;
    SolutionCount = 2;
    // Set before the window is created, unlike in showSolutions, to check that a new window fills
    // itself.
    SolutionsText = S1 + S2;
    QPointer<frmSolutions> window = new frmSolutions(game);
    window->show();
    QVERIFY(window->optSolutionsFormat(0).isChecked());
    QCOMPARE(window->SolutionsWindowText(), SolutionsLineLayout(S1 + S2));  // loading showed them
    QTest::mouseClick(&window->optSolutionsFormat(1), Qt::LeftButton);
    // One click must do two things: store the choice in the global variable and lay out the text
    // again at once.
    QCOMPARE(SolutionsFormat, 1);
    QCOMPARE(window->SolutionsWindowText(), S1Grid + SolutionsGridLayout(S2));
    QTest::mouseClick(&window->optSolutionsFormat(0), Qt::LeftButton);
    QCOMPARE(SolutionsFormat, 0);
    QCOMPARE(window->SolutionsWindowText(), SolutionsLineLayout(S1 + S2));
    window->close();
  }

  // A stored format that is neither 0 nor 1 is taken as 1, and the variable is corrected too, so
  // the value 7 isn't kept any longer.
  void damagedFormatOpensInGrids() {
    std::string game;
    SolutionsFormat = 7;
    auto* window = new frmSolutions(game);
    QVERIFY(window->optSolutionsFormat(1).isChecked());
    QCOMPARE(SolutionsFormat, 1);
    window->close();
  }

  // Each way on its own: a size no window could have takes the design's.
  void sizesTooSmallOrTooLargeOpenAtTheDesignSize_data() {
    QTest::addColumn<int>("width");  // twips
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("shown");  // pixels
    // 2235 twips are 149 pixels, one short of the 150 that the next row shows to be enough, so the
    // height becomes 341 while the width of 100 stays.
    QTest::newRow("too low to show a line") << 1500 << 2235 << QSize(100, 341);
    // The other way round: 1485 twips are 99 pixels and are replaced by 260, and the height of 150
    // is kept.
    QTest::newRow("too narrow") << 1485 << 2250 << QSize(260, 150);
    QTest::newRow("two thousand million") << 2000000000 << 2000000000 << QSize(260, 341);
    QTest::newRow("negative") << -15 << -15 << QSize(260, 341);
  }

  void sizesTooSmallOrTooLargeOpenAtTheDesignSize() {
    QFETCH(int, width);
    QFETCH(int, height);
    std::string game;
    SolutionsWidth = width;
    SolutionsHeight = height;
    // On the stack, as it is never shown or closed and so doesn't discard itself.
    frmSolutions window(game);
    QTEST(window.size(), "shown");
    // The corrected size is written back in twips, 15 to the pixel; the design size is stored as
    // 3900 by 5115.
    QCOMPARE(QSize(SolutionsWidth, SolutionsHeight), window.size() * 15);
  }

  void placeSizeAndOpenFlag() {
    std::string game;
    SolutionsLeft = 1500;
    SolutionsTop = 750;
    SolutionsWidth = 6000;
    SolutionsHeight = 7500;
    // A guarded pointer, which turns null when the window is deleted; the last check waits for
    // that.
    QPointer<frmSolutions> window = new frmSolutions(game);
    bool closed = false;
    connect(window, &frmSolutions::closed, [&] { closed = true; });
    window->show();
    QCOMPARE(SolutionsOpen, -1);
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(100, 50));
    QCOMPARE(window->size(), QSize(400, 500));  // the inside, known before a frame is
    // The text box follows the inside size: 35 less wide, 100 less high.
    window->resize(300, 400);
    QCOMPARE(window->txtSolutions().size(), QSize(265, 300));
    // The globals follow while the window is being resized, not only when it closes.
    QCOMPARE(SolutionsWidth, PixelsToTwips(300));
    QCOMPARE(SolutionsHeight, PixelsToTwips(400));
    // Without this the window would refuse the next size. At 30 by 90 the text box would be -5
    // wide and -10 high, so it must keep the 265 by 300 it had.
    window->setMinimumSize(1, 1);
    window->resize(30, 90);
    QCOMPARE(window->txtSolutions().size(), QSize(265, 300));
    window->move(60, 30);
    window->close();
    // The signal has to arrive during close() itself, before the window is deleted by the event
    // loop.
    QVERIFY(closed);
    QCOMPARE(SolutionsOpen, 0);
    // 60 and 30 pixels at 15 twips each.
    QCOMPARE(SolutionsLeft, 900);
    QCOMPARE(SolutionsTop, 450);
    // The deletion is deferred, so this check lets events run until the pointer is null.
    QTRY_VERIFY(window.isNull());  // discarded: the next showing is a new window
  }

  void saveAsTextFile() {
    QTemporaryDir dir;
    FileDialogFolder = dir.path().toStdString() + "/";
    FileDialogName.clear();
    // One reply is prepared, for the overwrite question of the second save. The first save must
    // not use it up, which the empty list after it confirms.
    ScriptedBoxes boxes({kIdYes});
    std::string game = "game.sdk";
    SolutionCount = 2;
    SolutionsText = S1 + S2;
    auto* window = new frmSolutions(game);
    window->show();
    AnswerFileDialog("sols");
    QTest::mouseClick(&window->cmdSaveAsTextFile(), Qt::LeftButton);
    const QString path = dir.path() + "/sols.txt";
    // The typed name had no ending, so .txt was added. The file has one more line end after the
    // window's text, here and in the second save.
    QCOMPARE(ReadFile(path), S1Grid + SolutionsGridLayout(S2) + "\r\n");
    QVERIFY(boxes.asked.empty());
    // Again under the same name: the overwrite question, then the text as it now stands.
    QTest::mouseClick(&window->optSolutionsFormat(0), Qt::LeftButton);
    AnswerFileDialog("sols");
    QTest::mouseClick(&window->cmdSaveAsTextFile(), Qt::LeftButton);
    QCOMPARE(boxes.asked.size(), std::size_t{1});
    QCOMPARE(boxes.asked[0].title, std::string("Overwrite?"));
    QCOMPARE(ReadFile(path), S1 + "\r\n" + S2 + "\r\n\r\n");
    // The file dialog is shared with saving a game, and saving the solutions must not change the
    // name of the game.
    QCOMPARE(game, std::string("game.sdk"));
    window->close();
  }

  void saveThatCannotBeWrittenIsReported() {
    // On Linux no file can be created in /proc, not even by root, so the write fails wherever the
    // test runs. A plain folder without write permission would not stop root.
    FileDialogFolder = "/proc/";
    ScriptedBoxes boxes;
    std::string game;
    SolutionCount = 1;
    SolutionsText = S1;
    auto* window = new frmSolutions(game);
    window->show();
    AnswerFileDialog("quill-solutions");
    QTest::mouseClick(&window->cmdSaveAsTextFile(), Qt::LeftButton);
    QCOMPARE(boxes.asked.size(), std::size_t{1});
    // The message gives the full path with the added ending, after a single \r as line break.
    QCOMPARE(boxes.asked[0].text, std::string("The solutions could not be saved in:\r/proc/quill-solutions.txt"));
    QVERIFY(!QFile::exists("/proc/quill-solutions.txt"));
    window->close();
  }

  void stopPrompt_data() {
    QTest::addColumn<int>("searching");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("key");  // a key in the text box, else a click on the window
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("searchingAfter");
    // QtTest requires the exact type of the column in each row, so the constants are turned into
    // int here and the replies by int() below.
    const int listing = kSearchListing, generating = kSearchGenerating;
    QTest::newRow("click while listing, yes stops") << -1 << listing << false << int(kIdYes) << true << 0;
    QTest::newRow("click while listing, no goes on") << -1 << listing << false << int(kIdNo) << true << -1;
    QTest::newRow("key while listing asks instead of typing") << -1 << listing << true << int(kIdYes) << true << 0;
    // Only a listing is guarded by this window: during another kind of search, or with none, a key
    // goes into the text box and the prepared reply stays unused.
    QTest::newRow("key while generating types") << -1 << generating << true << int(kIdYes) << false << -1;
    QTest::newRow("click while generating does nothing") << -1 << generating << false << int(kIdYes) << false << -1;
    QTest::newRow("key when no search runs types") << 0 << listing << true << int(kIdYes) << false << 0;
  }

  void stopPrompt() {
    QFETCH(int, searching);
    QFETCH(int, kind);
    QFETCH(bool, key);
    QFETCH(int, reply);
    QFETCH(bool, asked);
    QFETCH(int, searchingAfter);
    std::string game;
    // The reply is prepared also in the rows that expect no question; there the check on the
    // number of boxes shows that it wasn't asked for.
    ScriptedBoxes boxes({reply});
    auto* window = new frmSolutions(game);
    window->show();
    Searching = searching;
    SearchKind = kind;
    if (key)
      QTest::keyClick(&window->txtSolutions(), Qt::Key_X);
    else
      QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, window->height() - 5));
    // The flag becomes the expected number of boxes, 1 or 0.
    QCOMPARE(boxes.asked.size(), std::size_t{asked});
    if (asked) {
      QCOMPARE(boxes.asked[0].text, std::string("Would you like to stop searching?"));
      QCOMPARE(boxes.asked[0].style, kMbYesNo | kMbQuestion | kMbDefaultButton2);
      QCOMPARE(boxes.asked[0].title, std::string("Quillmere"));
    }
    QCOMPARE(Searching, searchingAfter);
    // The text box starts empty, as init() cleared the solutions. The x may be there only if a key
    // was pressed and no question took its place.
    QCOMPARE(window->txtSolutions().toPlainText(), QString(key && !asked ? "x" : ""));
    // Some rows leave Searching at -1. It is cleared so that the window closes as it does with no
    // search running.
    Searching = 0;
    window->close();
  }

  // An empty board's solutions listed by the solver, the window acted on at
  // the solver's first look at the event loop.
  void duringAListing_data() {
    QTest::addColumn<QString>("action");  // "click" or "close"
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("windowLeft");
    // Result 0 with 26 found is a listing that reached its limit. A stopped one returns -2 and its
    // count is 0.
    QTest::newRow("click, no: the listing goes on") << "click" << int(kIdNo) << 0 << 26 << true;
    QTest::newRow("click, yes: it stops") << "click" << int(kIdYes) << -2 << 0 << true;
    // The count then goes to no window, and nothing opens it again.
    QTest::newRow("closing the window stops it") << "close" << int(kIdYes) << -2 << 0 << false;
  }

  void duringAListing() {
    QFETCH(QString, action);
    QFETCH(int, reply);
    QFETCH(int, result);
    QFETCH(int, count);
    QFETCH(bool, windowLeft);
    // Takes the place of the program's own interface to the solver. The solver calls DoEvents()
    // while it works, and that is where this test acts, in the middle of a real search.
    struct ActingUi : EngineUi {
      // Turns null when the window is deleted, so later calls from the solver, which is still
      // running, find no window and do nothing.
      QPointer<frmSolutions> window;
      QString action;
      int passes = 0;
      void DoEvents() override {
        // The pass is counted first, so the action happens once, even if the solver comes by many
        // times or DoEvents() is entered again.
        if (++passes != 1 || !window) return;
        if (action == "close") {
          window->close();
          // The window's deferred deletion would otherwise wait for an outer event loop. Forcing
          // it here makes the window really vanish while the solver is still working.
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
          QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, window->height() - 5));
        }
      }
      void SetSolutionsCountCaption(const std::string& caption) override {
        if (window) window->lblNumSolutions().setText(QString::fromStdString(caption));
      }
    } ui;
    // The solver starts from a clean engine; with no digit on the board FillPencilMarks() then
    // leaves all candidates open, so there are far more than 25 solutions to find.
    testing::ResetEngineState();
    SolveMask = 0x40000006;  // singles and trial and error, as the Show solution(s) command lists
    FillPencilMarks();
    ScriptedBoxes boxes({reply});
    std::string game;
    ui.window = new frmSolutions(game);
    ui.window->show();
    ui.action = action;
    InstallEngineUi(&ui);
    // Without this kind the click would not bring up the question, as stopPrompt shows.
    SearchKind = kSearchListing;
    SolutionsText.clear();
    const std::int32_t returned = SolveGrid(kSolveList);
    // Taken out before the checks, because a failing one leaves the function at once and the
    // engine would keep a pointer to a local object.
    InstallEngineUi(nullptr);
    SearchKind = kSearchNone;
    QCOMPARE(returned, result);
    QCOMPARE(SolutionCount, count);
    // The click asks once. Closing the window stops the listing without a question.
    QCOMPARE(boxes.asked.size(), std::size_t{action == "click"});
    QCOMPARE(!ui.window.isNull(), windowLeft);
    QCOMPARE(SolutionsOpen, windowLeft ? -1 : 0);
    if (windowLeft) {
      // A stopped listing ends with count 0, so the label is the one of a puzzle that has no
      // solution.
      QCOMPARE(ui.window->lblNumSolutions().text(), QString(count ? "More than 25 solutions" : "No solutions"));
      ui.window->close();
    }
  }
};

}  // namespace quill

// Supplies main() with a QApplication, which the windows need, and runs the slots above in the
// order of their declaration.
QTEST_MAIN(quill::SolutionsWindowTest)
#include "solutions_window_test.moc"
