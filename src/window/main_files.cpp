// The Game menu's file and game commands, the save-before-discard prompt, the
// clipboard and typed-text imports and exports, and the commands that open
// the other windows.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "engine/grid.h"
#include "engine/history.h"
#include "engine/technique.h"
#include "game/dialog_state.h"
#include "game/game_file.h"
#include "game/game_state.h"
#include "game/puzzle_text.h"
#include "game/settings.h"
#include "game/text_formats.h"
#include "game/view.h"
#include "platform/events.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "window/file_dialog.h"
#include "window/main_window.h"
#include "window/solutions_window.h"
#include "window/statistics_window.h"

namespace quill {

// Commands that replace the board share one path. QuerySaveGame settles what happens to the
// current game and leaves its verdict in Answer, the caller stops on kIdCancel, and after that the
// cells are filled, StartGame is called and the board is redrawn. Restart asks its own question
// instead. Saving goes through SaveGameReporting, which turns a failure into a message and false.
// Answer, Msg and GameFileName are shared state that later prompts overwrite, so a result has to
// be read before the next box opens.
int frmMain::AskFileDialog(const char* task) {
  Answer = file_dialog_ ? file_dialog_(task) : FileDialogProtocol(this, task, kGameFilesType, GameFileName);
  return Answer;
}

bool frmMain::SaveGameReporting() {
  std::string error;
  if (SaveGame(error)) return true;
  // The game counts as not saved: the command that asked acts as after Cancel.
  MsgBox(error, kMbOk | kMbExclamation, kProgramName, this);
  return false;
}

// The file dialog names the game's file; a save that then fails leaves the
// game named as it was. False after Cancel and after a failed save.
bool frmMain::SaveGameAsReporting() {
  const std::string before = GameFileName;
  if (AskFileDialog(kSaveGameAsTask) == kIdCancel) return false;
  if (SaveGameReporting()) return true;
  GameFileName = before;
  return false;
}

// Reads GameFileName, so a caller must have set the new name first.
void frmMain::SetFileCaption() {
  setWindowTitle(QString("Quillmere (%1)").arg(QString::fromStdString(FileNameOfPath(GameFileName))));
}

// Reduces every outcome to two values in Answer: 0 lets the caller discard the current game,
// kIdCancel makes it stop. An unmodified game, the answer No and a successful save all give 0. A
// failed save or a cancelled file dialog gives kIdCancel, so the unsaved game stays on the board.
void frmMain::QuerySaveGame() {
  if (GameModified == 0) {
    Answer = 0;
    return;
  }
  DoEventsNow();
  Msg = "Would you like to save this game first?";
  Answer = MsgBox(Msg, kMbYesNoCancel | kMbQuestion, kProgramName, this);
  if (Answer == kIdCancel) return;
  // A game without a name has to go through the file dialog, and one with a name is saved under it
  // without asking.
  if (Answer == kIdYes && !(GameFileName.empty() ? SaveGameAsReporting() : SaveGameReporting())) {
    Answer = kIdCancel;
    return;
  }
  Answer = 0;
}

void frmMain::mnuGameBlankGrid_Click() {
  QuerySaveGame();
  if (Answer == kIdCancel) return;
  // One word holds a cell's candidates, solution, given mark and selection, so writing zero clears
  // them all together.
  for (auto& column : Grid)
    for (CellWord& word : column) word = 0;
  StartGame(0);
  DrawBoard();
  client_->update();
}

void frmMain::mnuOpen_Click() {
  QuerySaveGame();
  if (Answer == kIdCancel) return;
  if (AskFileDialog(kOpenGameTask) != kIdOk) return;
  board_.ShowBoardBanner(" Standby ");
  const LoadedGame loaded = LoadGame(FileDialogPath);
  if (loaded == LoadedGame::kNothing) {
    MsgBox(kOpenFailureMessage, kMbOk, kProgramName, this);
    // The banner was put on the board before the load, so the failure path has to redraw too.
    DrawBoard();
    return;
  }
  StartGame(StartModeOf(loaded));
  // For a game file the item follows UseSnapshotEnabled. Other kinds of load leave it as StartGame
  // left it.
  if (loaded == LoadedGame::kGameFile) Action("mnuUseSnapshot")->setEnabled(UseSnapshotEnabled != 0);
  // The name comes before the caption that is built from it. GameModified is cleared after
  // StartGame, so a loaded game that nobody touches can be left without the save prompt.
  GameFileName = FileDialogPath;
  SetFileCaption();
  GameModified = 0;
  DrawBoard();
  client_->update();
}

void frmMain::mnuSave_Click() {
  if (GameFileName.empty()) {
    // Save As also updates the caption, which a save under the existing name has no need to do.
    mnuSaveAs_Click();
    return;
  }
  SaveGameReporting();
}

void frmMain::mnuSaveAs_Click() {
  if (SaveGameAsReporting()) SetFileCaption();
}

void frmMain::mnuRestartSameGame_Click() {
  Msg = "Are you sure you want to abandon your position and start over?";
  // The second button, No, is the default, so a hasty Enter keeps the position.
  if (MsgBox(Msg, kMbYesNo | kMbQuestion | kMbDefaultButton2, kProgramName, this) != kIdYes) return;
  RestoreCells(0);
  StartGame(1);
  DrawBoard();
  client_->update();
}

void frmMain::mnuCopyGridFormat_Click() {
  Msg = GridFormat(Grid, ViewMask, '.');
  QGuiApplication::clipboard()->setText(QString::fromStdString(Msg));
}

void frmMain::mnuCopySingleLineFormat_Click() {
  Msg = SingleLineFormat(Grid, ViewMask);
  QGuiApplication::clipboard()->setText(QString::fromStdString(Msg));
}

void frmMain::ImportPuzzle(ImportSource source) {
  QuerySaveGame();
  if (Answer == kIdCancel) return;
  std::string text;
  if (source == ImportSource::kClipboard) {
    text = QGuiApplication::clipboard()->text().toStdString();
  } else {
    const auto typed = InputBox("Enter desired text:\r\rUse . or 0 to designate empty cells.", kProgramName, {}, this);
    // A cancelled box becomes empty text and takes the same path as an empty entry:
    // ImportPuzzleText decides, and false ends the command before StartGame.
    text = typed.value_or("");
  }
  if (!ImportPuzzleText(text, source, Answer)) return;
  StartGame(0);
  DrawBoard();
  client_->update();
}

void frmMain::mnuGameClipboard_Click() { ImportPuzzle(ImportSource::kClipboard); }

void frmMain::mnuGameTextString_Click() { ImportPuzzle(ImportSource::kTextString); }

void frmMain::ShowSolutionsWindow() {
  // The window deletes itself on closing, so a later call builds a new one. While it is open, the
  // same window is shown and raised again.
  if (!solutions_) {
    solutions_ = new frmSolutions(GameFileName, this);
    solutions_->setAttribute(Qt::WA_DeleteOnClose);
  }
  solutions_->show();
  solutions_->raise();
}

void frmMain::mnuStatistics_Click() {
  // Statistics is a bare item on the menu bar, not a menu, so GuardMenu does not cover it and the
  // busy check is made here.
  if (!BusyGuard()) return;
  if (!statistics_) {
    statistics_ = new frmStatistics(this);
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
  }
  statistics_->show();
  statistics_->raise();
}

void frmMain::mnuHelpContents_Click() { ShowHelp(kHelpContents, this); }

void frmMain::ConnectHelp() {
  // The item must already exist: BuildMenus registers it, and Action returns null for a name that
  // is not registered.
  QAction* contents = Action("mnuHelpContents");
  contents->setEnabled(true);
  connect(contents, &QAction::triggered, this, &frmMain::mnuHelpContents_Click);
  // F1 opens the help at the main window's context, the contents. A window
  // shortcut, so it works wherever the focus is in the window.
  auto* help_key = new QAction(this);
  help_key->setObjectName("keyHelp");
  help_key->setShortcut(QKeySequence(Qt::Key_F1));
  help_key->setShortcutContext(Qt::WindowShortcut);
  addAction(help_key);
  connect(help_key, &QAction::triggered, this, &frmMain::mnuHelpContents_Click);
}

}  // namespace quill
