// The main window's Game and Help menu commands on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "game/dialog_state.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "window/help_texts.h"
#include "support/puzzles.h"
#include "support/temp_folder.h"
#include "window/main_window.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

// One solution: 534678912 672195348 ...
constexpr const char* kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The same puzzle with a few cells open; it has one solution.
constexpr const char* kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

using Folder = testing::TempFolder;

void LoadPuzzle(const std::string& puzzle) { testing::LoadGrid(puzzle, false); }


}  // namespace

// Each test gets a new window, built in init and destroyed in cleanup. Message boxes land in
// dialogs_ and take their replies from answers_; file dialogs land in file_tasks_ and take their
// path from file_path_. The board and settings are globals, which the tests set and read directly.
class MainCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Folder> folder_;
  // The window reads and writes in the folder, so cleanup destroys it before folder_.
  std::unique_ptr<frmMain> w_;
  std::vector<DialogRequest> dialogs_;
  std::vector<DialogAnswer> answers_;  // taken in order; OK when none is left
  std::vector<std::string> file_tasks_;
  std::string file_path_;  // what the file dialog accepts; empty cancels

  // Replaces whatever replies are left, so an unused one cannot slip into the next step of a test.
  void Answers(std::initializer_list<DialogAnswer> answers) { answers_.assign(answers.begin(), answers.end()); }

  // A new game from a puzzle, as a user would start it.
  void Start(const char* puzzle) {
    // The digits go into the global grid first, then StartGame makes a game of them. A new game
    // counts as changed, so the flag is cleared afterwards; otherwise the next command would open
    // the save prompt and use up a scripted reply.
    LoadPuzzle(puzzle);
    w_->StartGame(0);
    GameModified = 0;
  }

 private slots:
  void init() {
    dialogs_.clear();
    answers_.clear();
    file_tasks_.clear();
    file_path_.clear();
    // Installed before the window is built, so that a box opened during its start is answered as
    // well. Unlike a box of the file dialog tests, one without a script gets OK.
    SetDialogResponder([this](const DialogRequest& r) {
      dialogs_.push_back(r);
      if (answers_.empty()) return DialogAnswer{kIdOk, std::nullopt};
      // A copy, because erasing the front element would leave a reference to it dangling.
      const DialogAnswer a = answers_.front();
      answers_.erase(answers_.begin());
      return a;
    });
    SetSoundObserver([](const std::string&, bool, std::uint32_t) {});
    folder_ = std::make_unique<Folder>();
    StartOptions options;
    options.program_folder = folder_->Path();
    options.show_about_box = false;
    w_ = std::make_unique<frmMain>(options);
    // Takes the place of the modal file dialog, which would block the test. It leaves behind what
    // the real one does: FileDialogPath in any accepted case, GameFileName just for Save Game As.
    w_->file_dialog_ = [this](const char* task) {
      file_tasks_.push_back(task);
      if (file_path_.empty()) return kIdCancel;
      FileDialogPath = file_path_;
      if (std::string(task) == "Save Game As") GameFileName = file_path_;
      return kIdOk;
    };
    w_->ShowAtStart();
  }

  // The window goes first, while its folder and the responder are still there. The responder holds
  // a pointer to this object and is removed last, so it cannot be called for a later owner.
  void cleanup() {
    w_.reset();
    folder_.reset();
    SetDialogResponder(nullptr);
    SetSoundObserver(nullptr);
  }

  void unchangedGamesAskNothing() {
    // Nothing has been edited since the start, so no save prompt may come. The new blank game is
    // itself marked changed, which is why other tests clear GameModified after this command.
    w_->mnuGameBlankGrid_Click();
    QVERIFY(dialogs_.empty());
    QCOMPARE(GameModified, -1);  // "the new game's first undo step"
  }

  void savePromptCancelKeepsTheGame() {
    Start(kPuzzle);
    GameModified = -1;
    Answers({{kIdCancel, std::nullopt}});
    w_->mnuGameBlankGrid_Click();
    QCOMPARE(dialogs_.size(), std::size_t{1});
    QCOMPARE(dialogs_[0].text, std::string("Would you like to save this game first?"));
    QCOMPARE(dialogs_[0].style, kMbYesNoCancel | kMbQuestion);
    // kPuzzle has 30 givens and a blank grid has none, so this count tells whether the old board
    // is still there.
    QCOMPARE(GivenCount, 30);
  }

  void yesWithoutAFileAsksForOneAndClosingItCancels() {
    Start(kPuzzle);
    GameModified = -1;
    Answers({{kIdYes, std::nullopt}});
    w_->mnuGameBlankGrid_Click();
    // The game has no file yet, so Yes leads to Save As. With file_path_ empty that dialog is
    // cancelled, and the cancel has to stop the whole command, or the unsaved game would be lost.
    QCOMPARE(file_tasks_, std::vector<std::string>{"Save Game As"});
    QCOMPARE(quill::Answer, kIdCancel);
    QCOMPARE(GivenCount, 30);
  }

  void saveOpenRoundTrip() {
    Start(kPuzzle);
    // The grid is indexed by column, then row. This is the third cell of the top row, open in
    // kPuzzle, and it gets the pencil marks 4 and 6.
    Grid[3][1] = Pow2[4] | Pow2[6];
    // Makes the edit the second step of the history, after the new game itself.
    PushUndoState();
    file_path_ = folder_->Path() + "Mine.sdk";
    w_->mnuSaveAs_Click();
    QCOMPARE(GameModified, 0);
    // The caption shows the file's name in small letters, although the file was saved as
    // "Mine.sdk".
    QCOMPARE(w_->windowTitle(), QString("Quillmere (mine.sdk)"));
    // Kept aside because the blank grid below overwrites the cell.
    const CellWord edited = Grid[3][1];

    w_->mnuGameBlankGrid_Click();
    QCOMPARE(GivenCount, 0);
    // Without this, Open would first ask whether to save the blank game.
    GameModified = 0;
    w_->mnuOpen_Click();
    QCOMPARE(file_tasks_.back(), std::string("Open Game"));
    // Compares the candidate bits alone; the other bits of a cell word need not survive the file.
    QCOMPARE(Grid[3][1] & CellCandidates, edited & CellCandidates);
    QCOMPARE(GivenCount, 30);
    QCOMPARE(GameModified, 0);
    // Both steps come back, so the file carries the undo history and not merely the board.
    QCOMPARE(UndoCount, 2);
    QCOMPARE(w_->windowTitle(), QString("Quillmere (mine.sdk)"));

    // Save writes back without a dialog.
    file_tasks_.clear();
    w_->mnuSave_Click();
    QVERIFY(file_tasks_.empty());
  }

  void textGridKeepsTheGameChanged() {
    Start(kPuzzle);
    GameModified = -1;
    file_path_ = folder_->Path() + "grid.txt";
    w_->mnuSaveAs_Click();
    // A .txt holds the digits as a plain grid and does not count as saving the game, so the
    // changed flag stays and the user is still asked later.
    QCOMPARE(GameModified, -1);
    const std::string text = folder_->Read("grid.txt");
    // An open cell is written as 0, here the third cell of the top row.
    QVERIFY(text.find("| 5 3 0 |") != std::string::npos);
    w_->mnuGameBlankGrid_Click();  // asks again; the answer OK counts as neither Yes nor Cancel
    GameModified = 0;
    w_->mnuOpen_Click();
    QCOMPARE(GivenCount, 30);
    QCOMPARE(w_->windowTitle(), QString("Quillmere (grid.txt)"));
  }

  void openingGarbageKeepsTheGame() {
    Start(kPuzzle);
    // The length 11 is the ten characters plus the closing zero, so the file contains control
    // bytes, a byte above 127 and a zero.
    folder_->Write("junk.sdk", std::string("\x01\x02garbage\xff", 11));
    file_path_ = folder_->Path() + "junk.sdk";
    w_->mnuOpen_Click();
    QCOMPARE(dialogs_.back().text,
             std::string("Unable to open file.\r\rSelected file is either corrupted or is not a sudoku game file."));
    // The file has to be judged before anything on the board is replaced.
    QCOMPARE(GivenCount, 30);
    QCOMPARE(w_->windowTitle(), QString("Quillmere"));
  }

  void failedSaveIsReportedAndCountsAsCancel() {
    Start(kPuzzle);
    GameModified = -1;
    file_path_ = folder_->Path() + "no/such/folder/game.sdk";
    // The first reply accepts saving, the second closes the message that the save failed.
    Answers({{kIdYes, std::nullopt}, {kIdOk, std::nullopt}});
    w_->mnuGameBlankGrid_Click();
    QCOMPARE(dialogs_.size(), std::size_t{2});
    QVERIFY(dialogs_[1].text.find("game.sdk") != std::string::npos);
    // A failed save must count as Cancel; otherwise the command would go on to blank a board that
    // was never written.
    QCOMPARE(quill::Answer, kIdCancel);
    QCOMPARE(GivenCount, 30);  // "the board stays"
    // The file dialog had already put the new path into GameFileName, so the failure has to take
    // it back.
    QVERIFY(GameFileName.empty());
    QCOMPARE(w_->windowTitle(), QString("Quillmere"));
  }

  void failedSaveAsKeepsTheNameAndCaption() {
    Start(kPuzzle);
    file_path_ = folder_->Path() + "Mine.sdk";
    w_->mnuSaveAs_Click();
    QCOMPARE(w_->windowTitle(), QString("Quillmere (mine.sdk)"));
    GameModified = -1;
    file_path_ = folder_->Path() + "no/such/folder/other.sdk";
    w_->mnuSaveAs_Click();
    // One box, the error itself: Save As does not ask about the changed game first.
    QCOMPARE(dialogs_.size(), std::size_t{1});
    QVERIFY(dialogs_[0].text.find("other.sdk") != std::string::npos);
    // The name goes back to the last file that was really written, with its capital letter, and
    // not to an empty one.
    QCOMPARE(GameFileName, folder_->Path() + "Mine.sdk");
    QCOMPARE(w_->windowTitle(), QString("Quillmere (mine.sdk)"));
    QCOMPARE(GameModified, -1);
    // Save writes to the file the game still has, without asking.
    file_tasks_.clear();
    // Proves that the restored name is usable: the save works without a dialog and clears the
    // changed flag.
    w_->mnuSave_Click();
    QVERIFY(file_tasks_.empty());
    QCOMPARE(GameModified, 0);
    QCOMPARE(dialogs_.size(), std::size_t{1});
  }

  void restartAsksAndGoesBack() {
    Start(kPuzzle);
    Grid[3][1] = Pow2[4];
    PushUndoState();
    Answers({{kIdNo, std::nullopt}});
    w_->mnuRestartSameGame_Click();
    // After No the edit is still there. The question makes its second button, No, the default, so
    // a hasty Enter loses nothing.
    QCOMPARE(Grid[3][1], Pow2[4]);
    QCOMPARE(dialogs_[0].style, kMbYesNo | kMbQuestion | kMbDefaultButton2);
    Answers({{kIdYes, std::nullopt}});
    w_->mnuRestartSameGame_Click();
    QCOMPARE(Grid[3][1] & CellCandidates, 0);
    // The history is cut back to the one step of a new game, and the open cell is empty again.
    QCOMPARE(UndoCount, 1);
    QCOMPARE(GameModified, -1);
  }

  void clipboardRoundTrips_data() {
    QTest::addColumn<bool>("single_line");
    QTest::newRow("grid format") << false;
    QTest::newRow("single line") << true;
  }

  void clipboardRoundTrips() {
    QFETCH(bool, single_line);
    Start(kPuzzle);
    if (single_line)
      w_->mnuCopySingleLineFormat_Click();
    else
      w_->mnuCopyGridFormat_Click();
    // The command leaves the copied text in the global Msg as well, which gives the clipboard
    // something to be compared with in either format.
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), Msg);
    // Blanks the board in between, so the digits found later can only have come from the
    // clipboard.
    w_->mnuGameBlankGrid_Click();
    GameModified = 0;
    w_->mnuGameClipboard_Click();
    QCOMPARE(testing::GridDigits().substr(0, 9), std::string("53..7...."));
    QCOMPARE(GivenCount, 30);
  }

  void typedPuzzlesAndBadText() {
    // For an input box the second part of the reply is the text typed into it.
    Answers({{kIdOk, std::string(kPuzzle)}});
    w_->mnuGameTextString_Click();
    QCOMPARE(GivenCount, 30);
    QCOMPARE(dialogs_[0].kind, DialogRequest::kInput);
    GameModified = 0;
    // Garbage fills no cell: the message, then the board as it was.
    Answers({{kIdOk, std::string("hello world")}, {kIdOk, std::nullopt}});
    // "hello world" contains no digit. The refusal must come before the current board is given up,
    // hence the 30 givens afterwards.
    w_->mnuGameTextString_Click();
    QCOMPARE(dialogs_.back().text, std::string("There's not enough data to complete any cells."));
    QCOMPARE(GivenCount, 30);
    // Cancel in the input box changes nothing.
    Answers({{kIdCancel, std::nullopt}});
    w_->mnuGameTextString_Click();
    QCOMPARE(GivenCount, 30);
  }

  void emptyClipboard() {
    Start(kPuzzle);
    QGuiApplication::clipboard()->clear();
    w_->mnuGameClipboard_Click();
    // Same refusal as for typed text but worded for the clipboard, and the board again stays.
    QCOMPARE(dialogs_.back().text, std::string("The clipboard doesn't have enough data to complete any cells."));
    QCOMPARE(GivenCount, 30);
  }

  void newRandomGameRefusals_data() {
    // A bit mask in the form of ChosenLevels: 0 chooses no level, 2 the easy level alone.
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("solve_mask");
    QTest::addColumn<QString>("starts");
    QTest::newRow("no level") << 0 << 17 << 40 << false << 0 << "Please select one or more level's of difficulty";
    QTest::newRow("minimum above maximum") << 2 << 30 << 20 << false << 0
                                           << "A new game cannot be generated because";
    QTest::newRow("solve logic solves every easy game") << 2 << 17 << 40 << true << 6
                                                        << "You've chosen to apply selected solve logic";
  }

  void newRandomGameRefusals() {
    QFETCH(int, levels);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, apply);
    QFETCH(int, solve_mask);
    QFETCH(QString, starts);
    ChosenLevels = levels;
    MinGivens = min;
    MaxGivens = max;
    ApplySolveLogic = apply ? -1 : 0;
    SolveMask = solve_mask;
    w_->mnuGameRandom_Click();
    // One box and an empty board: the refusal ends the command before a game is generated, and the
    // checks after the failing one stay silent.
    QCOMPARE(dialogs_.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(dialogs_[0].text).startsWith(starts));
    QCOMPARE(GivenCount, 0);
  }

  void fewGivensAsksFirst() {
    MaxGivens = 16;
    MinGivens = 10;
    // 16 lies just below the limit of 17, so this is a question and not a refusal. No has to end
    // the command there, without a second box.
    Answers({{kIdNo, std::nullopt}});
    w_->mnuGameRandom_Click();
    QCOMPARE(dialogs_.size(), std::size_t{1});
    QVERIFY(dialogs_[0].text.find("The maximum # of givens is set to 16") == 0);
  }

  void newRandomGameIsUniqueAndInRange() {
    w_->mnuGameRandom_Click();
    QVERIFY(dialogs_.empty());
    // 17 and 40 are the limits in force here, as no setting was changed.
    QVERIFY(GivenCount >= 17 && GivenCount <= 40);
    QCOMPARE(Rating, 1);
    // A finished generation leaves one undo step, however many puzzles were tried on the way, and
    // the search flags are back at 0.
    QCOMPARE(UndoCount, 1);
    QCOMPARE(Searching, 0);
    QCOMPARE(SearchKind, 0);
  }

  void stoppedGenerationKeepsThePreviousHistory() {
    Start(kPuzzle);
    Grid[3][1] = Pow2[4];
    PushUndoState();
    GameModified = 0;
    const CellWord edited = Grid[3][1];
    // Medium games that the solve logic nearly always finishes: each is
    // solved, stores an undo step and is thrown away, until the stop.
    ChosenLevels = Pow2[2];
    ApplySolveLogic = -1;
    // Sets every bit but that of number 5.
    SolveMask = -1 & ~Pow2[5];
    // Set up before the click below, which returns only when the generation ends. Clearing
    // Searching from inside it is the signal to stop.
    QTimer::singleShot(400, [] { Searching = 0; });
    w_->mnuGameRandom_Click();
    // The steps stored while trying puzzles must be gone: there are the two earlier ones again,
    // with position 1, counted from 0, on the later of them.
    QCOMPARE(UndoCount, 2);
    QCOMPARE(UndoPos, 1);
    QCOMPARE(GameModified, 0);
    QCOMPARE(Grid[3][1] & CellCandidates, edited);
    QCOMPARE(GivenCount, 30);
  }

  void generatedGamesMeetTheSettings_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("fill");
    // Five rows vary the level with the pattern fixed at 5, nine more vary the pattern on the easy
    // level. Filling of unknown cells alternates in both loops, so each value meets several levels
    // and patterns.
    for (int level = 1; level <= 5; ++level)
      QTest::addRow("level %d", level) << level << 5 << (level % 2 == 0);
    // Pattern 8 is left out because it gives a blank board, which has neither givens nor a rating
    // to check.
    for (int pattern = 0; pattern <= 9; ++pattern)
      if (pattern != 8) QTest::addRow("pattern %d", pattern) << 1 << pattern << (pattern % 2 == 1);
  }

  void generatedGamesMeetTheSettings() {
    QFETCH(int, level);
    QFETCH(int, pattern);
    QFETCH(bool, fill);
    ChosenLevels = Pow2[level];
    RevealPattern = pattern;
    FillUnknownCells = fill ? -1 : 0;
    w_->mnuGameRandom_Click();
    QVERIFY(dialogs_.empty());
    QCOMPARE(Rating, level);
    QVERIFY(GivenCount >= MinGivens && GivenCount <= MaxGivens);
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        const CellWord w = Grid[c][r];
        // A given must hold exactly one digit. An open cell shows either the full set of
        // candidates or none, depending on the setting.
        if (w & CellGiven)
          QCOMPARE(CandidateCount(w), 1);
        else
          QCOMPARE(w & CellCandidates, fill ? CellCandidates : 0);
      }
    QCOMPARE(UndoCount, 1);
    QVERIFY(w_->tmrSolveTime().isActive());
  }

  void generationShowsItsBannerAndStopsAtThePrompt() {
    Start(kPuzzle);
    Grid[3][1] = Pow2[4];
    PushUndoState();
    GameModified = 0;
    // A value that a fresh game would not have, so it shows later that the old game's clock was
    // not reset.
    ElapsedSeconds = 42;
    // Settings no puzzle can meet: the generation runs until it is stopped.
    MinGivens = 60;
    MaxGivens = 60;
    // Copied inside the timer; a count above 0 afterwards proves that the generation was under way
    // when the prompt came.
    int screened_at_prompt = 0;
    QImage banner;
    QTimer::singleShot(300, [&] {
      // The picture must be taken before BusyGuard, because the Yes ends the generation and its
      // banner with it.
      banner = w_->board().view().grab().toImage();
      screened_at_prompt = GamesScreened;
      Answers({{kIdYes, std::nullopt}});
      w_->BusyGuard();  // a click on the board or a menu while generating
    });
    w_->mnuGameRandom_Click();
    QVERIFY(screened_at_prompt > 0);
    QCOMPARE(dialogs_.back().text, std::string("Would you like to stop searching?"));
    // The banner's white box stands in the middle of the board.
    QCOMPARE(banner.pixelColor(banner.width() / 2, banner.height() / 2), QColor(Qt::white).toRgb());
    QCOMPARE(UndoCount, 2);
    QCOMPARE(GameModified, 0);
    QCOMPARE(Grid[3][1] & CellCandidates, Pow2[4]);
    // Not an exact comparison, since the clock may move on once the old game is running again.
    QVERIFY(ElapsedSeconds >= 42);
    QVERIFY(w_->tmrSolveTime().isActive());
    QCOMPARE(SearchKind, 0);
  }

  void blankPatternNeedsNoChecks() {
    RevealPattern = 8;
    // With another pattern, no chosen level would be refused with a message, so the absence of a
    // box shows that pattern 8 skips that check.
    ChosenLevels = 0;
    w_->mnuGameRandom_Click();
    QVERIFY(dialogs_.empty());
    QCOMPARE(GivenCount, 0);
    QVERIFY(Grid[1][1] & CellSolution);  // "a stored solution to expose"
  }

  void hintInThreeSteps() {
    Start(kPuzzle);
    FillPencilMarks();
    // The first Yes asks to know more, the second asks where it is, and OK closes the explanation.
    Answers({{kIdYes, std::nullopt}, {kIdYes, std::nullopt}, {kIdOk, std::nullopt}});
    w_->mnuHint_Click();
    QCOMPARE(dialogs_.size(), std::size_t{3});
    QCOMPARE(dialogs_[0].title, std::string("Hint"));
    QVERIFY(dialogs_[0].text.find("Would you like to know more?") != std::string::npos);
    QVERIFY(dialogs_[1].text.find("Want to know where it is?") != std::string::npos);
    int selected = 0;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) selected += (Grid[c][r] & CellSelected) != 0;
    // Showing where the hint applies works through the selection, so exactly one cell must be
    // selected at the end.
    QCOMPARE(selected, 1);
    QCOMPARE(dialogs_[2].title, MsgTitle);
  }

  void noHintOnASolvedBoard() {
    Start(kSolution);
    w_->mnuHint_Click();
    QCOMPARE(dialogs_.back().text, std::string("There are no hints available now."));
  }

  void alertReasonNeedsOneAlertedCell() {
    Start(kPuzzle);
    w_->mnuShowAlertReason_Click();
    QCOMPARE(dialogs_.back().text, std::string("Please select a cell."));
    Grid[3][1] |= CellSelected;
    // Two cells are selected and one of them has an alert. The number of cells is judged first, so
    // the alert does not help.
    Grid[4][1] |= CellSelected | CellAlert;
    w_->mnuShowAlertReason_Click();
    QCOMPARE(dialogs_.back().text, std::string("Please select just one cell at a time."));
    // Takes the alerted cell out of the selection and leaves the one without an alert, which leads
    // to the third message.
    Grid[4][1] &= ~CellSelected;
    w_->mnuShowAlertReason_Click();
    QCOMPARE(dialogs_.back().text, std::string("This cell has no alerts."));
  }

  void logicNeededForImpossibleAndManySolutions() {
    // Two 1s side by side in the top row followed by 79 open cells, 81 in total: the givens
    // already contradict each other.
    LoadPuzzle("11" + std::string(79, '.'));
    w_->mnuShowLogicNeeded_Click();
    QCOMPARE(dialogs_.back().text, std::string("This sudoku has no solution.\r\rRating: impossible"));
    LoadPuzzle(std::string(81, '.'));
    w_->mnuShowLogicNeeded_Click();
    QVERIFY(dialogs_.back().text.find("    Trial & error\r\rRating: multiple solutions") != std::string::npos);
  }

  void showSolutionsListsTwentyFiveOfMore() {
    LoadPuzzle(std::string(81, '.'));
    w_->mnuShowSolution_Click();
    QCOMPARE(w_->SolutionsWindow()->lblNumSolutions().text(), QString("More than 25 solutions"));
    // A solution is stored as 81 digits, so this is exactly 25 of them; the search stops listing
    // there although an empty grid has far more.
    QCOMPARE(SolutionsText.size(), std::size_t{25 * 81});
    // The window stays open: the next game lists its solutions again.
    Start(kPuzzle);
    QCOMPARE(w_->SolutionsWindow()->lblNumSolutions().text(), QString("1 solution"));
  }

  void logicNeededReport() {
    Start(kPuzzle);
    w_->mnuShowLogicNeeded_Click();
    QVERIFY(dialogs_.back().text.find("Logic needed to solve:  \r\r") == 0);
    QVERIFY(dialogs_.back().text.find("\rRating: easy") != std::string::npos);
    // The completed grid has no open cell, so the report has nothing to rate and says so instead
    // of listing techniques.
    Start(kSolution);
    w_->mnuShowLogicNeeded_Click();
    QCOMPARE(dialogs_.back().text, std::string("This sudoku has no rating because it has no unknown cells to solve."));
  }

  void applyLogicAndSolve() {
    Start(kPuzzle);
    // With no technique selected, Apply Logic can do nothing and says so, while Solve works
    // regardless and must leave the mask at 0.
    SolveMask = 0;
    w_->mnuApplyLogic_Click();
    QCOMPARE(dialogs_.back().text,
             std::string("There are no solve techniques selected on the \"Logic tab\" of the configuration screen."));
    w_->mnuSolveGame_Click();
    QCOMPARE(testing::GridDigits(), std::string(kSolution));
    QCOMPARE(StatsRecorded, -1);  // "a solve by the program is never counted"
    // No statistics file may appear, since the flag above marks the game as already dealt with.
    QVERIFY(!fs::exists(folder_->Path() + "stats.sdu"));
    QCOMPARE(SolveMask, 0);
  }

  void showSolutionsLeavesTheGridAsItWas() {
    Start(kPuzzle);
    // Adds a pencil mark and a selection, so the comparison also covers bits beyond the givens.
    Grid[3][1] |= Pow2[2] | CellSelected;
    GridArray before;
    // Copies the grid as one run of 100 words. The tests use the indexes 1 to 9, so 0 is included
    // as the unused edge.
    std::copy(&Grid[0][0], &Grid[0][0] + 100, &before[0][0]);
    w_->mnuShowSolution_Click();
    QVERIFY(std::equal(&Grid[0][0], &Grid[0][0] + 100, &before[0][0]));
    QVERIFY(w_->SolutionsWindow());
    QCOMPARE(w_->SolutionsWindow()->lblNumSolutions().text(), QString("1 solution"));
    QCOMPARE(SearchKind, 0);
  }

  void exposeDownToAWin() {
    Start(kPuzzle);
    // Selects the givens too, which shows that exposing does not trip over cells that already have
    // their digit.
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) Grid[c][r] |= CellSelected;
    Answers({{kIdYes, std::nullopt}});
    w_->mnuExposeSelectedCells_Click();
    QCOMPARE(dialogs_[0].text, std::string("Are you sure you want to expose these cells?"));
    QCOMPARE(testing::GridDigits(), std::string(kSolution));
    // An exposed cell becomes a given: the 30 of the puzzle and the 51 open ones make 81.
    QCOMPARE(GivenCount, 81);
    // All the cells exposed together form a single undo step on top of the new game's.
    QCOMPARE(UndoCount, 2);
    // The board is full, so the winning display runs and the clock stands still, but the win is
    // not entered in the statistics.
    QVERIFY(w_->tmrGameWon().isActive());
    QVERIFY(!w_->tmrSolveTime().isActive());
    QCOMPARE(Rating, 0);
    QVERIFY(!fs::exists(folder_->Path() + "stats.sdu"));
  }

  void exposeSkipsCellsWithoutASolution() {
    Start(kPuzzle);
    Grid[3][1] |= CellSelected;
    Answers({{kIdYes, std::nullopt}});
    w_->mnuExposeSelectedCells_Click();
    QCOMPARE(dialogs_[0].text, std::string("Are you sure you want to expose this cell?"));
    // The cell now has the given flag, its digit 4 and its stored solution. The selection bit is
    // gone, and the count rises from 30 to 31.
    QCOMPARE(Grid[3][1], CellGiven | Pow2[4] | (Grid[3][1] & CellSolution));
    QCOMPARE(GivenCount, 31);

    // Cells without a solution digit: the refusal; the selection is unknown.
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) Grid[c][r] &= ~CellSolution;
    // Exposing cleared the earlier selection, so this is the one selected cell and the message
    // speaks of it in the singular.
    Grid[5][5] |= CellSelected;
    w_->mnuExposeSelectedCells_Click();
    QCOMPARE(dialogs_.back().text, std::string("This cell is unknown."));
  }
};

}  // namespace quill

// Each run of the program goes through the slots in the order they are declared, with init and
// cleanup around each one and around each data row.
QTEST_MAIN(quill::MainCommandsTest)
#include "main_commands_test.moc"
