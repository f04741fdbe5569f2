// The main window on the offscreen platform: start-up, settings file round
// trip, the clock, the win, the busy guard and shutdown.
#include "support/temp_folder.h"
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QScreen>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "engine/alerts.h"
#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "game/game_state.h"
#include "game/last_error.h"
#include "game/settings.h"
#include "game/settings_file.h"
#include "game/stats.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "window/board_layout.h"
#include "window/clock.h"
#include "main_window_fixture.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

using testing::Folder;
using testing::kSolved;
using testing::Start;

// Grid is indexed column first, then row, both from 1, while the string runs row by row from 0.
// For i = 40 that gives Grid[5][5] and the digit 5. The cell is assigned, not or-ed, so
// candidates, selection and alert bits left by an earlier test go away; the result is one
// candidate bit per cell, with CellGiven added on request.
void LoadSolved(bool givens) {
  for (int i = 0; i < 81; ++i) Grid[i % 9 + 1][i / 9 + 1] = (givens ? CellGiven : 0) | Pow2[kSolved[i] - '0'];
}

// A Configure dialog that only shows, for the tests of when it opens.
class ConfigureStub : public QWidget, public ConfigureDialog {
 public:
  // The stub is itself the widget, so a test can ask Window().isVisible() to learn whether the
  // start really showed the dialog.
  QWidget& Window() override { return *this; }
  void ShowTab() override {}
  void CloseForm() override {}
  bool SetMarginBar(int) override { return false; }
  bool PrintsCurrentGame() const override { return false; }
  void picPrintPreview_Paint() override {}
  bool MaintainsAspect() const override { return false; }
  void chkAspect_Click() override {}
};

}  // namespace

// Each test starts a window on a temporary folder and then reads or sets the game's global
// variables directly. Those globals outlive a test, so a test sets what it depends on after the
// start, or writes it to the settings file before. Message boxes and sounds don't reach the user:
// init() diverts them into the two lists below, where a test can count them.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::vector<DialogRequest> dialogs_;
  // The reply given to each message box. init() empties the lists but leaves this as it is, so a
  // test whose outcome depends on the reply sets it before acting.
  int answer_ = kIdNo;
  std::vector<std::string> sounds_;

 private slots:
  // QtTest runs this before each test function and before each row of a data-driven one, so counts
  // in dialogs_ and sounds_ start from zero there.
  void init() {
    dialogs_.clear();
    sounds_.clear();
    // answer_ is read when a box is asked for, not when the responder is installed, so a test can
    // change its reply halfway, as busyGuardDuringASearch does.
    SetDialogResponder([this](const DialogRequest& r) {
      dialogs_.push_back(r);
      return DialogAnswer{answer_, std::nullopt};
    });
    // An empty path is the request for silence and is listed as "stop"; a looping sound gets the
    // suffix " (loop)". The win test compares with these spellings.
    SetSoundObserver([this](const std::string& path, bool loop, std::uint32_t) {
      sounds_.push_back(path.empty() ? "stop" : path + (loop ? " (loop)" : ""));
    });
  }
  // Both callbacks hold a pointer to this object, so they are taken out again after each test,
  // also after one that failed.
  void cleanup() {
    SetDialogResponder(nullptr);
    SetSoundObserver(nullptr);
  }

  void startsWithTheDefaultsOnAnEmptyBoard() {
    Folder folder;
    auto w = Start(folder);
    QCOMPARE(w->windowTitle(), QString("Quillmere"));
    // Sizes are designed in twips, 15 to the pixel here: 9855 / 15 = 657 wide and 10410 / 15 = 694
    // high.
    QCOMPARE(w->size(), QSize(9855 / 15, 10410 / 15));  // the inside: the frame is the platform's
    QCOMPARE(w->y(), 0);
    QCOMPARE(Rating, 6);
    QCOMPARE(GivenCount, 0);
    QCOMPARE(GameModified, 0);
    // The empty board already counts as one undo entry, so a fresh start has 1 and not 0.
    QCOMPARE(UndoCount, 1);
    QVERIFY(w->tmrSolveTime().isActive());
    QCOMPARE(w->TimeCaption(), QString("&Time"));
    // In a Qt menu text the part after the tab is shown as the shortcut, and the ampersand marks
    // the mnemonic letter; both belong to the expected string.
    QCOMPARE(w->Action("mnuUndo")->text(), QString("&UnDo (Page Up)\tCtrl+Z"));
    // The degree sign: a backtick was only how the sign was once shown.
    QCOMPARE(w->Action("mnuRotateGrid90Left")->text(), QString::fromUtf8("Rotate 90\u00B0 &left\tShift+L"));
    QCOMPARE(w->Action("mnuRotateGrid90Right")->text(), QString::fromUtf8("Rotate 90\u00B0 &right\tShift+R"));
    QCOMPARE(w->Action("mnuShowSolution")->text(), QString("Show &solution(s)"));
    QVERIFY(!w->Action("mnuUseSnapshot")->isEnabled());
    QVERIFY(w->board().view().isVisible());
    QVERIFY(dialogs_.empty());

    // A person can look at the started program.
    w->grab().save(QString(QUILL_OUTPUT_DIR) + "/main_window.png");

    w->close();
    QVERIFY2(dialogs_.empty(), "closing an unchanged game asks nothing");
    // The settings are written on closing, so the file can be read only after close().
    const std::string file = folder.Read("config.sdu");
    // 440 bytes are 11 records of 40 bytes, ten 4-byte fields each. The first byte is the low one
    // of the first field, which must be 1 for the file to be accepted on the next start.
    QCOMPARE(file.size(), std::size_t{440});
    QCOMPARE(file[0], '\1');
  }

  // The loop opens columns 1, 3, 5, 7 and 9 in rows 2, 5 and 8, 15 cells in all. The test only
  // fails if the picture can't be saved; how it looks is for a person to judge.
  void screenshotOfAGameInProgress() {
    Folder folder;
    auto w = Start(folder);
    LoadSolved(true);
    // Open a few cells with candidates, select one and mark a wrong entry.
    for (int c = 1; c <= 9; c += 2)
      for (int r = 2; r <= 9; r += 3) Grid[c][r] = CellCandidates;
    w->StartGame(0);
    FillPencilMarks();
    // Column 2, row 2 holds a given 7 in the solved grid. Replacing it by a plain 1 makes a clash
    // with the given 1 in column 4 of the same row, which gives CheckAlerts something to mark.
    // This comes after StartGame, so the game itself starts from the unspoiled puzzle.
    Grid[2][2] = Pow2[1];
    // Or-ing keeps the candidates that FillPencilMarks left in this open cell and only adds the
    // selection.
    Grid[5][5] |= CellSelected;
    CheckAlerts(kAlert);
    w->DrawBoard();
    QVERIFY(w->grab().save(QString(QUILL_OUTPUT_DIR) + "/main_window_game.png"));
  }

  // Builds its window by hand because Start() turns the about box off.
  void aboutBoxAtStartClosesWithEscape() {
    Folder folder;
    StartOptions options;
    options.program_folder = folder.Path();
    options.plain_random = [] { return 0.25; };
    frmMain w(options);
    bool shown = false;
    // Wait for the box to open, however long the start-up takes.
    QTimer poll;
    // The box is modal and opens inside ShowAtStart(), so the test can't act on it from the next
    // statement; the timer does so from the event loop. While no modal widget is up it simply
    // tries again after 20 ms, and it stops itself first so that Escape is sent once.
    QObject::connect(&poll, &QTimer::timeout, [&shown, &poll] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      poll.stop();
      shown = box->windowTitle() == "About Quillmere";
      QTest::keyClick(box, Qt::Key_Escape);
    });
    // The timer has to be running before ShowAtStart(), since the box is opened and dismissed
    // during that call.
    poll.start(20);
    w.ShowAtStart();
    QVERIFY(shown);
    QVERIFY(w.isVisible());
  }

  // The counterpart of the printer test: with no default printer the printable size stays 0 and
  // the error text is kept for later. LastError is cleared first because it outlasts a test.
  void startWithoutAPrinterKeepsTheError() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer answers on this machine");
    Folder folder;
    LastError.clear();
    auto w = Start(folder);
    QCOMPARE(PrintableWidth, 0.0);
    QCOMPARE(PrintableHeight, 0.0);
    QCOMPARE(LastError, std::string("Printer error, Error #482\r occurred, at: Form Main Form_load"));
  }

  // Changes a few settings, closes, starts again from the same folder and closes once more. The
  // values must come back, and the second file must equal the first in each byte, so a value that
  // shifts a little with each load and save is noticed too.
  void settingsRoundTripByteForByte() {
    Folder folder;
    {
      auto w = Start(folder);
      ExtMarginThick = 40;
      ColumnFormat = 3;
      SolveMask = 0x7FE;
      StrongLinks = 2;
      // Chosen with one decimal too many: 2.125 is expected back as 2.12 below, and 2.12 must then
      // survive the next save unchanged.
      PrintWidth = 2.125;
      ConfigureOpen = -1;
      StatisticsLeft = 1500;
      w->close();
    }
    const std::string first = folder.Read("config.sdu");
    {
      auto w = Start(folder);
      QCOMPARE(ExtMarginThick, 40);
      QCOMPARE(ColumnFormat, 3);
      QCOMPARE(SolveMask, 0x7FE);
      QCOMPARE(StrongLinks, 2);
      QCOMPARE(PrintWidth, 2.12);
      QCOMPARE(ConfigureOpen, -1);
      w->close();
    }
    const std::string second = folder.Read("config.sdu");
    // Only a help for reading a failure: it names the differing field before the comparison of the
    // whole files ends the test. Records count from 1 and fields from 0, so byte 164 is reported
    // as record 5, field 1.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); i += 4)
      if (first.compare(i, 4, second, i, 4) != 0)
        qWarning("record %zu field %zu differs: %d %d", i / 40 + 1, i % 40 / 4, *reinterpret_cast<const int*>(first.data() + i), *reinterpret_cast<const int*>(second.data() + i));
    QCOMPARE(second, first);
  }

  // The first row has the right length but a wrong first field, the second ends in the middle of
  // that field, and the third has nothing at all. The explicit length 2 is needed because the
  // bytes contain a zero.
  void damagedSettingsFilesKeepTheStartValues_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not version 1") << QByteArray(440, '\x07');
    QTest::newRow("two bytes") << QByteArray("\x01\x00", 2);
    QTest::newRow("empty") << QByteArray();
  }

  void damagedSettingsFilesKeepTheStartValues() {
    QFETCH(QByteArray, bytes);
    Folder folder;
    folder.Write("config.sdu", bytes.toStdString());
    auto w = Start(folder);
    // Earlier tests leave other values in these globals, so the start must have set them anew and
    // taken nothing from the damaged file.
    QCOMPARE(ExtMarginThick, 30);
    QCOMPARE(PrimGridThick, 8);
    QCOMPARE(Rating, 6);
  }

  // 100 bytes are two whole records of 40 and half of a third. ExtMarginThick comes back as 50, so
  // it lies in the whole part; SolveMask was written as 0x3FE but must read 0, because its record
  // is not applied.
  void truncatedSettingsFileAppliesWholeRecords() {
    Folder folder;
    SetSettingStartValues(folder.Path());
    ExtMarginThick = 50;
    SolveMask = 0x3FE;
    std::string error;
    QVERIFY(WriteSettingsFile(folder.Path(), CaptureSettings(0), error));
    folder.Write("config.sdu", folder.Read("config.sdu").substr(0, 100));
    auto w = Start(folder);
    QCOMPARE(ExtMarginThick, 50);
    QCOMPARE(SolveMask, 0);
  }

  // Record 5 of the settings file as another run could have left it.
  void storedMainWindowPlaces_data() {
    QTest::addColumn<QList<int>>("stored");  // left, top, width, height in twips
    QTest::addColumn<QRect>("shown");        // the frame's corner and the inside, in pixels
    // The largest acceptable size depends on the screen of the platform, so that row is computed
    // from it instead of being written down.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize design(9855 / 15, 10410 / 15);
    // At 15 twips to the pixel 1500, 750, 7500, 6000 become 100, 50, 500, 400. In the rows after
    // it a size that can't be used gives way to the design size while a usable place is kept.
    QTest::newRow("usable") << QList<int>{1500, 750, 7500, 6000} << QRect(100, 50, 500, 400);
    QTest::newRow("no size") << QList<int>{1500, 750, 0, 0} << QRect({100, 50}, design);
    QTest::newRow("large negative size") << QList<int>{1500, 750, -2000000000, -2000000000} << QRect({100, 50}, design);
    QTest::newRow("two thousand million") << QList<int>{1500, 750, 2000000000, 2000000000} << QRect({100, 50}, design);
    QTest::newRow("below the smallest") << QList<int>{1500, 750, 3585, 3585} << QRect({100, 50}, design);
    QTest::newRow("larger than the screen's room")
        << QList<int>{1500, 750, (room.width() + 1) * 15, (room.height() + 1) * 15} << QRect({100, 50}, design);
    // Adding the left edge to this width would not fit in 32 bits, so a check that forms the sum
    // has to be done in a wider type.
    QTest::newRow("place plus size beyond the range")
        << QList<int>{1500, 750, INT32_MAX, INT32_MAX} << QRect({100, 50}, design);
    // Here the place is unusable as well and falls back to 200 twips, which is 13 whole pixels.
    QTest::newRow("both ends of the range")
        << QList<int>{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN} << QRect({200 / 15, 200 / 15}, design);
  }

  void storedMainWindowPlaces() {
    QFETCH(QList<int>, stored);
    QFETCH(QRect, shown);
    Folder folder;
    SetSettingStartValues(folder.Path());
    SettingsImage image = CaptureSettings(0);
    // The image counts from 0, so index 4 is record 5. Its field 0 is left alone; fields 1 to 4
    // take left, top, width and height.
    for (int field = 1; field <= 4; ++field) image[4][field] = stored[field - 1];
    std::string error;
    QVERIFY(WriteSettingsFile(folder.Path(), image, error));
    auto w = Start(folder);
    // The place is that of the frame and the size that of the inside, so the two are taken from
    // different calls. After the fallback the place is kept as 13 * 15 = 195 twips, not 200.
    QCOMPARE(QRect(w->frameGeometry().topLeft(), w->size()), shown);
    // What is kept is what the window shows, so the next start is the same.
    QCOMPARE(QList<int>({MainLeft, MainTop, MainWidth, MainHeight}),
             QList<int>({shown.x() * 15, shown.y() * 15, shown.width() * 15, shown.height() * 15}));
  }

  // The flag is true whenever it is not 0, whatever wrote it.
  void storedConfigureFlagReopensTheDialog_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("opens");
    QTest::newRow("-1") << -1 << true;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("the lowest") << INT32_MIN << true;
    QTest::newRow("0") << 0 << false;
  }

  void storedConfigureFlagReopensTheDialog() {
    QFETCH(int, stored);
    QFETCH(bool, opens);
    Folder folder;
    SetSettingStartValues(folder.Path());
    SettingsImage image = CaptureSettings(0);
    // Index 5 is record 6, whose first field is the flag. The start values are set before the
    // image is captured, so the other fields don't depend on earlier tests.
    image[5][0] = stored;
    std::string error;
    QVERIFY(WriteSettingsFile(folder.Path(), image, error));
    int made = 0;
    StartOptions options;
    options.program_folder = folder.Path();
    options.show_about_box = false;
    // Stands in for the creation of the dialog. It counts its calls and sets the flag itself,
    // since the stub does nothing of the kind.
    options.make_configure = [&made](frmMain&) -> ConfigureDialog* {
      ++made;
      ConfigureOpen = -1;
      return new ConfigureStub;
    };
    frmMain w(options);
    w.ShowAtStart();
    QCOMPARE(made, opens ? 1 : 0);
    // When no dialog was made the pointer is null and the expression stops there with false, which
    // is what the row "0" expects.
    QCOMPARE(w.ConfigureWindow() && w.ConfigureWindow()->Window().isVisible(), opens);
  }

  void clockCaptions_data() {
    // 754 s are 12 * 60 + 34, and 3909 s are 3600 + 5 * 60 + 9. Minutes are padded to two digits
    // only once there is an hour before them. The space at the end is part of the caption.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("seven seconds") << 7.0 << "0:07 ";
    QTest::newRow("minutes") << 754.0 << "12:34 ";
    QTest::newRow("last before the hour") << 3599.0 << "59:59 ";
    QTest::newRow("the hour") << 3600.0 << "1:00:00 ";
    QTest::newRow("hours") << 3909.0 << "1:05:09 ";
  }

  void clockCaptions() {
    QFETCH(double, seconds);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(ClockCaption(seconds)), caption);
  }

  void pauseAndReset() {
    Folder folder;
    auto w = Start(folder);
    // Calling the timer's handler by hand adds one second without waiting: 191 becomes 192, which
    // is 3:12.
    ElapsedSeconds = 191;
    w->tmrSolveTime_Timer();
    QCOMPARE(w->TimeCaption(), QString("3:12 "));
    QAction* pause = w->Action("mnuPauseTime");
    pause->trigger();
    QVERIFY(!w->tmrSolveTime().isActive());
    QCOMPARE(pause->text(), QString("Resume"));
    QCOMPARE(w->TimeCaption(), QString("Paused at 3:12 "));
    pause->trigger();
    QVERIFY(w->tmrSolveTime().isActive());
    // No events are processed between resuming and this second pause, so the clock can't have
    // moved on and the caption must again say 3:12.
    pause->trigger();
    QCOMPARE(w->TimeCaption(), QString("Paused at 3:12 "));  // no second prefix
    // Reset is tried on a paused clock on purpose: it must also end the pause, start the timer and
    // give the menu entry its first text back.
    w->Action("mnuResetTime")->trigger();
    QVERIFY(w->tmrSolveTime().isActive());
    QCOMPARE(ElapsedSeconds, 0.0);
    QCOMPARE(pause->text(), QString("Pause"));
    QVERIFY(dialogs_.empty());
  }

  void winEntersTheStatisticsOnce() {
    Folder folder;
    // Put there before the start so that the win finds a sound to play; the content doesn't
    // matter, as the observer only sees the path.
    folder.Write("fanfare.win", "x");
    auto w = Start(folder);
    // A puzzle with one empty cell, solved by the user after 95 s.
    LoadSolved(true);
    Grid[5][5] = CellCandidates;
    w->StartGame(0);
    QVERIFY(Rating >= 1 && Rating <= 5);
    // Kept in a local variable because it selects the statistics entry, at rating - 1, in the
    // checks after the win.
    const int rating = Rating;
    QCOMPARE(StatsRecorded, 0);
    ElapsedSeconds = 95;
    w->tmrSolveTime_Timer();  // 96 s
    // Index 4 * 9 + 4 = 40 is the missing 5. The selection and alert bits are added so that the
    // check after the win can show they were cleared; IsGridSolved() must accept the cell in spite
    // of them.
    Grid[5][5] = Pow2[kSolved[4 * 9 + 4] - '0'] | CellSelected | CellAlert;
    QVERIFY(IsGridSolved());
    w->RecordGameWon();
    QVERIFY(!w->tmrSolveTime().isActive());
    QVERIFY(w->tmrGameWon().isActive());
    QCOMPARE(w->TimeCaption(), QString("Solved at 1:36 "));
    QCOMPARE(Grid[5][5] & (CellSelected | CellAlert), 0);
    QCOMPARE(StatsRecorded, -1);
    // One solved game and its time of 96 s, once in the session's table and once in the file read
    // back from the folder.
    QCOMPARE(StatsSession[rating - 1], (StatsEntry{0, 1, 96, 96}));
    const StatsRecord file = ReadStatsFile(folder.Path());
    QCOMPARE(file[rating - 1], (StatsEntry{0, 1, 96, 96}));
    QVERIFY(!sounds_.empty());
    QVERIFY(QString::fromStdString(sounds_.back()).endsWith(".win (loop)"));

    // Again after an undo: celebrated, not entered twice; the clock stays.
    w->RecordGameWon();
    QCOMPARE(ReadStatsFile(folder.Path())[rating - 1].Solved, 1);
    QCOMPARE(w->TimeCaption(), QString("Solved at 1:36 "));

    // Pause and Reset refuse on a solved board.
    w->Action("mnuPauseTime")->trigger();
    w->Action("mnuResetTime")->trigger();
    // No box had been asked for until here, so the two refusals are exactly the entries 0 and 1.
    QCOMPARE(dialogs_.size(), std::size_t{2});
    QCOMPARE(dialogs_[0].text, std::string("Can't pause timer on a solved sudoku."));
    QCOMPARE(dialogs_[1].text, std::string("Can't reset time on a solved sudoku."));

    // Opening a menu stops the animation and its sound.
    emit w->Menu("mnuGame")->aboutToShow();
    QVERIFY(!w->tmrGameWon().isActive());
    QCOMPARE(sounds_.back(), std::string("stop"));
  }

  // A grid that is complete when the game starts gets the animation, but StatsRecorded is already
  // set and no statistics file is created, so it doesn't count as a game solved by the user.
  void boardSolvedFromTheStartIsNotEntered() {
    Folder folder;
    auto w = Start(folder);
    LoadSolved(true);
    w->StartGame(0);
    QVERIFY(w->tmrGameWon().isActive());
    QCOMPARE(StatsRecorded, -1);
    QVERIFY(!fs::exists(folder.Path() + "stats.sdu"));
  }

  // The pause is lifted by the win so that the digits are visible, but the clock isn't started
  // again, and the caption keeps the words of the pause instead of changing to "Solved at".
  void winWhilePausedShowsTheDigits() {
    Folder folder;
    auto w = Start(folder);
    LoadSolved(false);
    Grid[1][1] = CellCandidates;
    w->StartGame(0);
    w->Action("mnuPauseTime")->trigger();
    QVERIFY(w->ClockPaused());
    Grid[1][1] = Pow2[kSolved[0] - '0'];
    w->RecordGameWon();
    QVERIFY(!w->ClockPaused());
    QVERIFY(!w->tmrSolveTime().isActive());
    QVERIFY(w->TimeCaption().startsWith("Paused at "));
  }

  void busyGuardDuringASearch() {
    Folder folder;
    auto w = Start(folder);
    // No search really runs: the two globals are all the guard looks at. -1 stands for true here,
    // as in the other flags.
    Searching = -1;
    SearchKind = 1;
    answer_ = kIdNo;
    QVERIFY(!w->BusyGuard());
    QCOMPARE(dialogs_.size(), std::size_t{1});
    QCOMPARE(dialogs_[0].text, std::string("Would you like to stop searching?"));
    QCOMPARE(dialogs_[0].style, kMbYesNo | kMbQuestion | kMbDefaultButton2);
    QCOMPARE(Searching, -1);

    // Closing offers the stop prompt and keeps the program running.
    answer_ = kIdYes;
    // Even with the answer yes this close is refused. It only clears Searching, and since the
    // window stays, no settings file may have been written yet.
    QVERIFY(!w->close());
    QCOMPARE(Searching, 0);
    QVERIFY(!fs::exists(folder.Path() + "config.sdu"));

    // A listing of solutions: the guard answers without a prompt.
    Searching = -1;
    SearchKind = 4;
    dialogs_.clear();
    QVERIFY(!w->BusyGuard());
    QVERIFY(dialogs_.empty());
    // Cleared by hand, as no search is there to do it; otherwise the close below would be refused
    // again.
    Searching = 0;
    SearchKind = 0;
    QVERIFY(w->close());
  }

  void marginTextsFollowTheMarginWidth() {
    Folder folder;
    auto w = Start(folder);
    // Looks for a pixel that isn't black in a strip 60 pixels wide, from 4 to at most 19 pixels
    // below the board. The limit by the picture's height keeps it from reading outside the image
    // when the margin is narrow.
    auto margin_has_text = [&w] {
      const QImage shot = w->centralWidget()->grab().toImage();
      const QRect board = w->board().view().geometry();
      // Below the board, where the rating line stands.
      for (int y = board.bottom() + 4; y < std::min(shot.height(), board.bottom() + 20); ++y)
        for (int x = board.left(); x < board.left() + 60; ++x)
          if (shot.pixelColor(x, y) != QColor(Qt::black)) return true;
      return false;
    };
    QVERIFY(margin_has_text());
    // The start value 30 leaves room for the texts and 27 doesn't. Setting the variable alone
    // changes nothing on the screen; LayoutBoard() has to apply it.
    ExtMarginThick = 27;
    w->LayoutBoard();
    QVERIFY(!margin_has_text());
  }
};

}  // namespace quill

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(quill::MainWindowTest)
#include "main_window_test.moc"
