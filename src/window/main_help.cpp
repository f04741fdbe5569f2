// The Help menu's solver commands and Game > New > Random: the engine at the
// user's service.
#include <QAction>

#include "engine/alerts.h"
#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/rater.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "game/dialog_state.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "window/help_texts.h"
#include "window/main_window.h"
#include "window/solutions_window.h"

namespace quill {
namespace {

// The first cells of the selection in cell order: how many (up to two) and the first.
struct Selection {
  int count = 0;
  int column = 0, row = 0;
};

// Scans column by column and stops at the second selected cell, so a count of 2 means two or more.
// With cells (3,5) and (7,1) selected, the result is count 2, column 3, row 5. With nothing
// selected, column and row stay 0, which is no cell, so a caller must check the count before
// indexing Grid.
Selection FirstSelected() {
  Selection s;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & CellSelected) {
        if (++s.count == 1) {
          s.column = c;
          s.row = r;
        }
        if (s.count == 2) return s;
      }
  return s;
}

}  // namespace

// The prompt and the settings checks come before anything changes, so a refusal leaves the current
// game alone. After them, puzzles are generated until one is accepted or the generator fails.
void frmMain::mnuGameRandom_Click() {
  QuerySaveGame();
  if (Answer == kIdCancel) return;
  // Pattern 8 skips both the settings check and the question about few givens.
  if (RevealPattern != 8) {
    if (const std::string problem = NewGameSettingsProblem(); !problem.empty()) {
      Msg = problem;
      MsgBox(Msg, kMbOk, kProgramName, this);
      return;
    }
    if (const std::string question = FewGivensQuestion(); !question.empty()) {
      Msg = question;
      if (MsgBox(Msg, kMbYesNo, kProgramName, this) != kIdYes) return;
    }
  }
  // The generator works in Grid itself, so the old cells are copied first to have something to
  // return to when it fails.
  GridArray kept;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) kept[c][r] = Grid[c][r];
  // Applying the solve logic to a candidate puzzle stores an undo step; it
  // belongs to no game, so the previous game's history is put back after it.
  const HistoryState history = SaveHistoryState();
  GamesScreened = 0;
  for (;;) {
    // -1 means success. On any other result the cells and the history are put back, and the count
    // of givens and the rating are worked out again from the restored cells.
    if (GenerateNewGame() != -1) {
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) Grid[c][r] = kept[c][r];
      RestoreHistoryState(history);
      CountGivens();
      RateGame();
      break;
    }
    // Solving with the selected logic needs candidates in the cells, so the marks are filled for
    // it even when FillUnknownCells is 0.
    if (FillUnknownCells != 0 || ApplySolveLogic != 0) FillPencilMarks();
    if (ApplySolveLogic != 0) {
      const std::int32_t solved = SolveGrid(kSolveApplyLogic);
      RestoreHistoryState(history);
      if (solved != 0) continue;  // the selected logic alone solves it: find another
    }
    // Reached when no logic is to be applied, or when the selected logic got stuck before a full
    // solution. In the second case the cells keep the progress that logic made.
    StartGame(0);
    break;
  }
  DrawBoard();
  client_->update();
}

// Gives a hint in up to three steps, each a further CheckAlerts call whose text arrives in Msg.
// Saying no at either question ends the command before this method clears any marks on the board.
void frmMain::mnuHint_Click() {
  CheckAlerts(kHint1);
  if (Msg.empty()) {
    MsgBox("There are no hints available now.", kMbOk, kProgramName, this);
    return;
  }
  Msg += "\r\rWould you like to know more?";
  if (MsgBox(Msg, kMbYesNo, "Hint", this) != kIdYes) return;
  CheckAlerts(kHint2);
  Msg += "\r\rWant to know where it is?";
  if (MsgBox(Msg, kMbYesNo, "Hint", this) != kIdYes) return;
  ClearBitsAllCells(ClearForSolverPass);
  CheckAlerts(kHint3);
  // Drawn before the box opens, so the board already shows the hint's cells while the text is
  // being read.
  DrawBoard();
  Msg = FixArticles(Msg);
  MsgBox(Msg, kMbOk, MsgTitle, this);
}

void frmMain::mnuShowAlertReason_Click() {
  const Selection s = FirstSelected();
  if (s.count == 2) {
    MsgBox("Please select just one cell at a time.", kMbOk, kProgramName, this);
    return;
  }
  if (s.count == 0) {
    MsgBox("Please select a cell.", kMbOk, kProgramName, this);
    return;
  }
  // Both texts are emptied first, so nothing from an earlier command can end up in the
  // explanation.
  Msg.clear();
  MsgTitle.clear();
  if (!(Grid[s.column][s.row] & CellAlert)) {
    MsgBox("This cell has no alerts.", kMbOk, kProgramName, this);
    return;
  }
  CheckAlerts(kExplain);
  DrawBoard();
  Msg = FixArticles(Msg);
  MsgBox(Msg, kMbOk, MsgTitle, this);
}

void frmMain::mnuShowLogicNeeded_Click() {
  // Rating and UsedMask are read just below, so the game is rated first to make them match the
  // present cells.
  RateGame();
  Msg = LogicNeededText(Rating, UsedMask);
  MsgBox(Msg, kMbOk, kProgramName, this);
}

void frmMain::mnuApplyLogic_Click() {
  if (SolveMask == 0) {
    MsgBox("There are no solve techniques selected on the \"Logic tab\" of the configuration screen.", kMbOk,
           kProgramName, this);
    return;
  }
  // A finished board returns here, so applying logic to it cannot record the win again.
  if (IsGridSolved()) return;
  if (SolveGrid(kSolveApplyLogic) != 0)
    RecordGameWon();
  else
    CheckAlerts(kAlert);
  DrawBoard();
}

// The listing solves on the real board with shared settings, so everything borrowed is returned at
// the end: the cells through slot 103, SolveMask from its local copy, and SearchKind. An early
// return added in between would leave the board and the user's technique selection altered.
void frmMain::mnuShowSolution_Click() {
  SearchKind = kSearchListing;
  SaveCells(103);
  const std::int32_t solve_mask = SolveMask;
  SolveMask = 0x40000006;
  SolutionsText.clear();
  ShowSolutionsWindow();
  FillPencilMarks();
  SolveGrid(kSolveList);
  // A window the user closed during the listing stays closed.
  if (solutions_) solutions_->ShowSolutions();
  RestoreCells(103);
  SolveMask = solve_mask;
  SearchKind = kSearchNone;
  DrawBoard();
}

void frmMain::mnuSolveGame_Click() {
  if (Rating == 7) {
    MsgBox("This sudoku is rated impossible because it has no solution.", kMbOk, kProgramName, this);
    return;
  }
  if (IsGridSolved()) return;
  // The user's technique selection is swapped for the quick one during this solve and put back on
  // the last line, whether or not the solve succeeds.
  const std::int32_t solve_mask = SolveMask;
  SolveMask = QuickSolveMask;
  FillPencilMarks();
  if (SolveGrid(kSolveGame) != 0) {
    StatsRecorded = -1;
    RecordGameWon();
  }
  SolveMask = solve_mask;
}

// Turns selected cells into givens that show their solution digit. Selected cells that are already
// givens are passed over.
void frmMain::mnuExposeSelectedCells_Click() {
  int selected = 0;
  CellWord last_solution = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & CellSelected) {
        ++selected;
        last_solution = Grid[c][r] & CellSolution;
      }
  if (selected == 0) {
    MsgBox("There are no cells selected.", kMbOk, kProgramName, this);
    return;
  }
  if (last_solution == 0) {
    MsgBox(selected == 1 ? "This cell is unknown." : "These cells are unknown.", kMbOk, kProgramName, this);
    return;
  }
  const char* question =
      selected == 1 ? "Are you sure you want to expose this cell?" : "Are you sure you want to expose these cells?";
  if (MsgBox(question, kMbYesNo | kMbQuestion | kMbDefaultButton2, kProgramName, this) != kIdYes) return;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord& word = Grid[c][r];
      // A cell without a solution digit would become an empty given: it is left as it is.
      if (!(word & CellSelected) || (word & CellGiven) || !SolutionAsCandidate(word)) continue;
      // The old candidates are removed before the solution digit is put in their place, so the new
      // given holds exactly one digit.
      word = (word & ~CellCandidates) | SolutionAsCandidate(word) | CellGiven;
      // The count is kept in step here, one for each new given, so no recount is needed
      // afterwards.
      ++GivenCount;
    }
  ClearBitsAllCells(CellSelected);
  FoundCol[0] = 0;
  // Zero stands for no cursor. MoveCursor handles it by starting from the edge of the grid.
  CursorX = CursorY = AnchorX = AnchorY = 0;
  PushUndoState();
  RateGame();
  // The open list was made for the board before the change, so it is built again.
  if (SolutionsOpen != 0) mnuShowSolution_Click();
  CheckAlerts(kAlert);
  // Exposing the last open cells can complete the puzzle, so the win is checked here as well.
  if (IsGridSolved()) RecordGameWon();
  DrawBoard();
  client_->update();
}

}  // namespace quill
