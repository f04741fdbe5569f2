// The Print button with a recording printer: the current game under its
// board, runs of new games with their page breaks, numbers and solution
// pages, stopping a run, and a printer that fails.
#include <QTest>
#include <QTimer>

#include "config_fixture.h"
#include "support/puzzles.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "support/recording_printer.h"

namespace quill {

using testing::OpenConfigure;
using testing::PrintLog;
using testing::RecordingPrinter;
using testing::StartWithConfigure;
using testing::TempFolder;

namespace {

// Loads the cells only; a test that checks the number of givens also calls CountGivens.
void LoadPuzzle() {
  testing::LoadGrid(testing::kSamplePuzzle);
}

// The highest page any operation was recorded on, or 0 for an empty log. A last page with nothing
// drawn on it would not be counted.
int PagesOf(const PrintLog& log) {
  int pages = 0;
  for (const auto& op : log.operations) pages = std::max(pages, op.page);
  return pages;
}

}  // namespace

// Every test runs with its own folder, main window and print log. The printer source and the
// dialog responder read the members when they are called, so a test can still change them after
// init.
class PrintCommandTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<frmMain> main_;
  // Shared with each printer opened on it, so the record can still be read after the printer is
  // gone.
  std::shared_ptr<PrintLog> log_;
  // Points into log_ and is renewed with it by NewLog.
  const PrintLog* printer_ = nullptr;
  bool refuse_ = false;
  std::vector<std::string> messages_;
  int answer_ = kIdYes;

  frmConfigure& PrintPage() {
    main_->mnuPrint_Click();
    return OpenConfigure(*main_);
  }

  // A run of new games: Easy games only, so it is quick.
  frmConfigure& NewGamesPage(int per_page_index, const QString& pages, bool solutions) {
    // The run reads these settings on the click, so a test that needs others assigns them after
    // this method returns, which would otherwise overwrite them.
    ChosenLevels = Pow2[1];
    LevelMask[6] = 0;
    ApplySolveLogic = 0;
    frmConfigure& d = PrintPage();
    d.optPrintGame[1]->SetValue(true);
    // A position in the list, not a number of games: index 0 gives 1 a page, index 6 gives 12.
    d.cmbGamesPerPage->SetListIndex(per_page_index);
    d.txtNumPages->SetText(pages);
    d.chkIncludeSolutions->SetValue(solutions ? 1 : 0);
    return d;
  }

  // Called between two prints, it keeps their operations apart: the next printer takes the new
  // log.
  void NewLog() {
    log_ = std::make_shared<PrintLog>();
    printer_ = log_.get();
  }

  // Captions in the order they were printed. A run with solutions has each number twice, first
  // with the games, then on the solution pages.
  std::vector<QString> Captions() const {
    std::vector<QString> captions;
    for (const QString& text : printer_->Texts())
      if (text.startsWith("Game #")) captions.push_back(text);
    return captions;
  }

 private slots:
  void init() {
    NewLog();
    refuse_ = false;
    SetPrinterSource([this] {
      auto printer = std::make_unique<RecordingPrinter>(log_);
      if (refuse_) printer->RefuseSheets();
      return printer;
    });
    messages_.clear();
    answer_ = kIdYes;
    // Installed before the main window starts, so a message raised during startup is also recorded
    // and answered.
    SetDialogResponder([this](const DialogRequest& r) {
      messages_.push_back(r.text);
      return DialogAnswer{answer_, std::nullopt};
    });
    folder_ = std::make_unique<TempFolder>();
    main_ = StartWithConfigure(*folder_);
  }
  void cleanup() {
    SetPrinterSource({});
    Searching = 0;
    // The window goes before the folder it was started with, and the responder last, so that a
    // dialog raised on closing would still be answered.
    main_.reset();
    folder_.reset();
    SetDialogResponder(nullptr);
  }

  void currentGameSizeZeroPrintsNothing_data() {
    QTest::addColumn<QString>("height");
    QTest::newRow("zero") << "0";
    QTest::newRow("not a number") << "abc";
  }
  // Text that is not a number counts as a zero size: the click ends with neither output nor a
  // message.
  void currentGameSizeZeroPrintsNothing() {
    QFETCH(QString, height);
    frmConfigure& d = PrintPage();
    testing::FreePrintBoxes(d);
    d.txtPrintHeight->SetText(height);
    d.cmdPrint->click();
    QVERIFY(printer_->operations.empty());
    QVERIFY(messages_.empty());
  }

  void currentGameUnderItsBoard() {
    LoadPuzzle();
    CountGivens();
    Rating = 0;
    frmConfigure& d = PrintPage();
    testing::FreePrintBoxes(d);
    d.txtPrintWidth->SetText("4");
    d.txtPrintHeight->SetText("4");
    d.txtPrintLeft->SetText("1");
    d.txtPrintTop->SetText("0.5");
    d.cmdPrint->click();
    const auto images = printer_->OfKind(PrintLog::kImage);
    QCOMPARE(images.size(), std::size_t(1));
    // The log is in 300ths of an inch: 4 inches give 1200, left 1 gives 300 and top 0.5 gives 150.
    QCOMPARE(QRect(images[0].x, images[0].y, images[0].width, images[0].height), QRect(300, 150, 1200, 1200));
    QCOMPARE(images[0].source, main_->board().build().Image().size());
    const auto texts = printer_->OfKind(PrintLog::kText);
    QCOMPARE(texts.size(), std::size_t(3));
    // The word for Rating 0. The text before it is a single blank, as the second print below
    // shows.
    QCOMPARE(texts[1].text, QString("None"));
    QCOMPARE(texts[1].x, 300.0);
    // The lower edge of the board, 150 + 1200.
    QCOMPARE(texts[1].y, 1350.0);
    QCOMPARE(texts[2].text, QString("# given cells: 30"));
    // The count is right-aligned: its end meets the board's right edge, 300 + 1200.
    QCOMPARE(texts[2].x + RecordingPrinter().TextWidth(texts[2].text), 1500.0);
    QCOMPARE(texts[2].font, QString("Arial"));
    QVERIFY(printer_->Ended());
    // A board narrower than both texts: the rating word alone.
    d.txtPrintWidth->SetText("0.5");
    NewLog();
    d.cmdPrint->click();
    QCOMPARE(printer_->Texts(), (std::vector<QString>{" ", "None"}));
  }

  // The dialog opened at another page, then the Print page shown: its
  // preview is composed then, so the centred place reaches the print.
  void thePrintPageShownLaterCentresTheBoard_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("its tab") << "tab";
    QTest::newRow("Alt+P") << "key";
    QTest::newRow("Game > Print") << "menu";
  }
  void thePrintPageShownLaterCentresTheBoard() {
    QFETCH(QString, way);
    // Fixed here so the expected centre does not depend on a printer: 8 x 10.5 inches are 2400 x
    // 3150 pixels, with the centre at 1200, 1575.
    PrintableWidth = 8;
    PrintableHeight = 10.5;
    ConfigTab = kPageNewGames;
    main_->mnuConfigure_Click();
    frmConfigure& d = OpenConfigure(*main_);
    QVERIFY(d.chkPrintCenter->Value() == 1);
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Two and a half tab widths past the offset of 10, the middle of the third tab. Multiplying
    // before dividing loses at most half a pixel for an odd width.
    if (way == "tab") QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(10 + d.TabWidth * 5 / 2, 40));
    if (way == "key") QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
    if (way == "menu") main_->mnuPrint_Click();
    QCOMPARE(ConfigTab, int(kPagePrint));
    QCOMPARE(d.lblPrintableArea->text(), QString("Printable area:  8.0 x 10.5"));
    d.cmdPrint->click();
    const auto images = printer_->OfKind(PrintLog::kImage);
    QCOMPARE(images.size(), std::size_t(1));
    // Centred on the 2400 x 3150 pixels of the printable area, to the
    // hundredth of an inch the place boxes hold.
    const PrintLog::Operation& board = images[0];
    // A hundredth of an inch is 3 pixels, so a place rounded to the nearest one is off by up to
    // 1.5, within the 2 allowed.
    QVERIFY2(std::abs(board.x + board.width / 2.0 - 1200) <= 2, qPrintable(QString::number(board.x)));
    QVERIFY2(std::abs(board.y + board.height / 2.0 - 1575) <= 2, qPrintable(QString::number(board.y)));
  }

  void pageRuns_data() {
    QTest::addColumn<int>("per_page_index");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("solution_boards_on_last");
    // Three pages of one game and a solution page with 3 boards make 4 sheets. In the next row 2 x
    // 12 games fill one solution page of 24, which makes 3.
    QTest::newRow("1 a page x 3 with solutions") << 0 << "3" << 4 << 3;
    QTest::newRow("12 a page x 2: one full solution page") << 6 << "2" << 3 << 24;
  }
  void pageRuns() {
    QFETCH(int, per_page_index);
    QFETCH(QString, pages);
    QFETCH(int, sheets);
    QFETCH(int, solution_boards_on_last);
    frmConfigure& d = NewGamesPage(per_page_index, pages, true);
    d.cmdPrint->click();
    QVERIFY(printer_->Ended());
    QCOMPARE(PagesOf(*printer_), sheets);
    int on_last = 0;
    for (const auto& op : printer_->OfKind(PrintLog::kImage)) on_last += op.page == sheets;
    QCOMPARE(on_last, solution_boards_on_last);
    const std::vector<QString> captions = Captions();
    // Half the captions belong to the games and half to their solutions; both halves must count up
    // from 1.
    const int games = static_cast<int>(captions.size()) / 2;
    for (int n = 1; n <= games; ++n) {
      QCOMPARE(captions[n - 1], QString("Game #%1").arg(n));
      QCOMPARE(captions[games + n - 1], QString("Game #%1").arg(n));
    }
    QCOMPARE(d.Updating, 0);
  }

  void twentyFiveGamesGiveTwoSolutionPages() {
    frmConfigure& d = NewGamesPage(0, "25", true);
    d.cmdPrint->click();
    // 25 game pages, then 24 solutions on page 26 and the last one alone on page 27.
    QCOMPARE(PagesOf(*printer_), 27);
    const auto images = printer_->OfKind(PrintLog::kImage);
    QCOMPARE(images.back().page, 27);
    QCOMPARE(images[images.size() - 2].page, 26);
  }

  void gamesTheLogicSolvesAreReplacedWithoutGaps() {
    frmConfigure& d = NewGamesPage(6, "1", false);
    // Set after NewGamesPage, which turns it off.
    ApplySolveLogic = -1;
    SolveMask = Pow2[1];
    LoadPuzzle();
    const HistoryState before = SaveHistoryState();
    d.cmdPrint->click();
    QVERIFY2(messages_.empty(), messages_.empty() ? "" : messages_[0].c_str());
    const std::vector<QString> captions = Captions();
    QCOMPARE(captions.size(), std::size_t(12));
    // A replaced game must not use up a number, so the twelve captions run from 1 to 12.
    for (int n = 1; n <= 12; ++n) QCOMPARE(captions[n - 1], QString("Game #%1").arg(n));
    // The run leaves the current game's history as it was.
    const HistoryState after = SaveHistoryState();
    QCOMPARE(after.undo_count, before.undo_count);
    QCOMPARE(after.undo_pos, before.undo_pos);
    QCOMPARE(after.game_modified, before.game_modified);
    QVERIFY(after.boards == before.boards);
  }

  void aStopRestoresTheGameAndCancelsTheJob() {
    LoadPuzzle();
    CountGivens();
    // Differs from the rating the puzzle really gets, so the check for 1 below proves that it was
    // rated again after the stop.
    Rating = 2;
    std::array<std::array<CellWord, 10>, 10> grid{};
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) grid[c][r] = Grid[c][r];
    frmConfigure& d = NewGamesPage(0, "5", true);
    ApplySolveLogic = -1;
    ChosenLevels = Pow2[5];  // long enough to be stopped
    const HistoryState history = SaveHistoryState();
    // A second click during the run only offers to stop it; Yes stops.
    QTimer::singleShot(0, &d, [&d] { d.cmdPrint->click(); });
    // This click returns only when the run is over. The timer's click fires while the run
    // processes events, so it arrives inside this one, and the responder answers it with Yes.
    d.cmdPrint->click();
    QCOMPARE(messages_, (std::vector<std::string>{"Would you like to stop searching?"}));
    QVERIFY(printer_->Killed());
    QVERIFY(!printer_->Ended());
    // Only the low ten bits of a cell are compared; the higher ones may differ after the run.
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) QCOMPARE(Grid[c][r] & 0x3FF, grid[c][r] & 0x3FF);
    QCOMPARE(GivenCount, 30);
    QCOMPARE(Rating, 1);  // rated again: the sample puzzle is an easy one
    QCOMPARE(d.Updating, 0);
    const HistoryState after = SaveHistoryState();
    QVERIFY(after.boards == history.boards);
    QCOMPARE(after.undo_count, history.undo_count);
    QCOMPARE(after.game_modified, history.game_modified);
    // The preview shows the layout again, not the search box.
    const QImage shown = d.picPrintPreview->surface().Image().copy();
    // Cleared first, so that the match below can come only from a fresh paint and not from pixels
    // left behind. The copy above keeps what was shown.
    d.picPrintPreview->surface().Clear();
    d.picPrintPreview_Paint();
    QCOMPARE(d.picPrintPreview->surface().Image(), shown);
  }

  void refusedSettingsAndEmptyPageCount() {
    frmConfigure& d = NewGamesPage(0, "", false);
    d.cmdPrint->click();
    QCOMPARE(messages_, (std::vector<std::string>{"Please enter the number of pages you'd like to print."}));
    // Emptied so that the count below covers the second refusal alone. The print log is kept, so
    // its check covers both clicks.
    messages_.clear();
    d.txtNumPages->SetText("1");
    ChosenLevels = 0;
    d.cmdPrint->click();
    QCOMPARE(messages_.size(), std::size_t(1));
    QVERIFY(printer_->operations.empty());
    QCOMPARE(d.Updating, 0);
  }

  void aFailingPrinterIsReported() {
    frmConfigure& d = NewGamesPage(0, "1", false);
    // Takes effect although the dialog is already open, since the printer is opened on the click.
    refuse_ = true;
    d.cmdPrint->click();
    QCOMPARE(messages_.size(), std::size_t(1));
    // Only the start is compared, as the rest may carry the printer's own reason.
    QVERIFY(QString::fromStdString(messages_[0]).startsWith("Unable to print."));
    QCOMPARE(d.Updating, 0);
    QCOMPARE(Searching, 0);
  }
};

}  // namespace quill

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(quill::PrintCommandTest)
#include "print_command_test.moc"
