// The main window: menus, toolbar strip and board, the start-up and shutdown
// of the program, the solve clock, the win animation, and the state changes
// of the current game (start, restart, win).
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui.h"
#include "window/board.h"
#include "window/configure_link.h"
#include "window/solutions_window.h"
#include "window/statistics_window.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace quill {

class frmMain;
enum class ImportSource;

// The printer's printable page in inches, read once at start-up; 0 without a printer.
extern double PrintableWidth;
extern double PrintableHeight;

// The control name of an item of a menu array: "mnuGridView(3)".
inline std::string ItemName(const char* array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

// The client area below the menu bar: it paints the margin texts around the
// board and reports its size to the layout.
class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(frmMain& main);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  frmMain& main_;
};

// What the start-up takes from outside, so tests can start the window in a
// folder of their own without the about box.
struct StartOptions {
  std::string program_folder;  // holds config.sdu, stats.sdu and the sounds; ends in "/"
  bool show_about_box = true;
  std::function<double()> plain_random;  // the about box's colours; PlainRandom when empty
  ConfigureFactory make_configure;  // the Configure dialog; without one its commands do nothing
};

class frmMain : public QMainWindow, public EngineUi {
  Q_OBJECT

 public:
  explicit frmMain(StartOptions options);
  ~frmMain() override;

  // Start-up steps after the load: show the window, let it paint, then the about box.
  void ShowAtStart();

  // Offers to stop a running puzzle generation.
  void QueryStopSearch();

  // The state changes of the current game.
  void StartGame(int mode);  // 0 new, 1 restart, 2 loaded from a file
  void SaveStartGrid();
  void ResetSolveTimer();
  void RecordGameWon();
  void RightJustifyTimeMenu();

  void LayoutBoard();
  void DrawBoard();
  // Repaints the client area: the margin, its labels, the rating and the given count.
  void Refresh();
  // The margin takes Colors(11) and the margin text its colour, then the window repaints.
  void ApplyMarginColor();
  void UpdateToolbarTips();

  // Playing the board (main_edit.cpp, main_keys.cpp, main_mouse.cpp,
  // main_toolbar.cpp). Shift sums are 1 Shift, 2 Ctrl, 4 Alt; mouse buttons
  // 1 left, 2 right, 4 middle; points in the board picture's pixels.
  void ProcessNumKey(int num_key, int mode, int shift_stat, int& update);
  void ProcessToolbar(int index);
  void picBoard_KeyDown(int& key_code, int shift);
  void picBoard_KeyUp(int key_code, int shift);
  // The Shift/Ctrl state of the toolbar follows the keys held now: a box
  // that a Ctrl command opened took the release of the key that set it.
  // Run when the board or the window gets the focus again.
  void FollowHeldKeys();
  void picBoard_MouseDown(int button, int shift, double x, double y);
  void picBoard_MouseMove(int button, int shift, double x, double y);
  void picBoard_DblClick();
  void cmdTool_MouseMove(int index, int x);
  int ToolMode() const { return tool_mode_; }
  int ToolShiftStat() const { return tool_shift_stat_; }

  // Commands of the Action, Help and View menus built here; each is what
  // choosing its item runs.
  void mnuSelect_Click(int command);  // a SelectCommand
  void mnuOrientation_Click(int move);  // an Orientation
  void mnuUndo_Click();
  void mnuReDo_Click();
  void mnuTakeSnapshot_Click();
  void mnuUseSnapshot_Click();
  void mnuAction_Click();
  void mnuView_Click();
  void mnuViewToolBar_Click();
  void mnuViewToolTips_Click();
  void mnuViewCoordinates_Click();
  void mnuStrongLinks_Click(int index);
  void mnuGridView_Click(int index);

  // The busy guard every menu opener and board input runs first: false when
  // a search runs (after offering to stop a generation); otherwise stops the
  // win animation and returns true.
  bool BusyGuard();

  // The save-before-discard prompt: leaves Answer 2 when the caller must stop, else 0.
  void QuerySaveGame();

  // The Game menu's commands.
  void mnuGameRandom_Click();
  void mnuGameClipboard_Click();
  void mnuGameTextString_Click();
  void mnuGameBlankGrid_Click();
  void mnuRestartSameGame_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuCopyGridFormat_Click();
  void mnuCopySingleLineFormat_Click();
  void mnuStatistics_Click();
  void mnuConfigure_Click();
  void mnuAlerts_Click();
  void mnuPrint_Click();
  void mnuHelpContents_Click();

  // The Help menu's solver commands; the solutions list follows the puzzle
  // through mnuShowSolution_Click while its window is open.
  void mnuHint_Click();
  void mnuShowAlertReason_Click();
  void mnuShowLogicNeeded_Click();
  void mnuApplyLogic_Click();
  void mnuShowSolution_Click();
  void mnuSolveGame_Click();
  void mnuExposeSelectedCells_Click();

  // Tests answer the file dialog: given the task, set FileDialogPath (and for
  // "Save Game As" GameFileName) and return the answer, 1 or 2.
  std::function<int(const char* task)> file_dialog_;

  frmSolutions* SolutionsWindow() const { return solutions_; }
  frmStatistics* StatisticsWindow() const { return statistics_; }
  // The open Configure dialog, or null.
  ConfigureDialog* ConfigureWindow() const { return configure_window_ ? configure_ : nullptr; }

  // Menu items by control name ("mnuPauseTime"), for the handlers and tests.
  QAction* Action(const std::string& name) const;
  QMenu* Menu(const std::string& name) const;
  Board& board() { return board_; }
  QWidget& picToolbar() { return *toolbar_; }
  QPushButton& cmdTool(int index) { return *tool_buttons_[index]; }
  QTimer& tmrSolveTime() { return solve_timer_; }
  QTimer& tmrGameWon() { return win_timer_; }
  QString TimeCaption() const;

  // The ticks of the solve clock and of the win animation.
  void tmrSolveTime_Timer();
  void tmrGameWon_Timer();
  bool ClockPaused() const;

  // EngineUi: the engine's calls on the windows.
  void DoEvents() override;
  int MessageBox(const std::string& text, int style, const std::string& title) override;
  void SetBusyPointer(bool busy) override;
  void PlaySound(const std::string& file_name, std::uint32_t volume_word) override;
  void ShowSearchBanner(std::int32_t games_screened) override;
  void SetSolutionsCountCaption(const std::string& caption) override;

 signals:
  // The window has closed for good and saved the settings: the program ends.
  void finished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class ClientArea;

  void Form_Load();
  void BuildMenus();
  void RewriteMenuCaptions();
  void PlaceAtDesign();
  void PlaceOuter(QRect outer);
  void LoadSettings();
  void SaveSettings();
  void ApplyToolbarVisibility();
  void PaintMargins(QPainter& painter);
  void Form_Resize();
  void Form_Unload();

  void mnuPauseTime_Click();
  void mnuResetTime_Click();
  void mnuAbout_Click();

  int AskFileDialog(const char* task);
  bool SaveGameReporting();
  bool SaveGameAsReporting();
  void SetFileCaption();
  void ImportPuzzle(ImportSource source);
  void ShowSolutionsWindow();
  void ConnectCommands();
  void ConnectHelp();
  void ConnectPlay();
  bool PlayEvent(QObject* watched, QEvent* event);
  void RunMenuItem(const std::string& name);
  void ListSolutionsAgain();
  bool MoveConfigureMarginBar(int value);
  ConfigureDialog* OpenConfigure();
  void ShowConfigureAt(int page);
  void CloseKeyChange();
  void CloseToolbarChange(bool changed);
  void CloseMouseChange(bool changed);
  void ShowHistoryStep(bool older);
  void FocusBoard();
  void HoldToolKey(int key_code);
  void MoveCursor(int key_code, int shift);
  void ChangeCandidates(bool insert, int shift);
  void MakeGiven();
  void HideSelectedCells(bool absolute);
  void RightClickCell(int column, int row, double x, double y);
  void ShowToolMode();
  void ShowShiftCaptions();
  void PaintToolButton(int index, std::int32_t color);

  QAction* AddItem(QMenu* menu, const std::string& name, const QString& label, const QString& key = {});
  QMenu* AddMenu(QMenuBar* bar, QMenu* parent, const std::string& name, const QString& caption);
  void GuardMenu(QMenu* menu);
  int WindowState() const;
  void StoreNormalRect();

  StartOptions options_;
  ClientArea* client_ = nullptr;
  QWidget* toolbar_ = nullptr;
  QPushButton* tool_buttons_[15] = {};
  Board board_;
  QMenuBar* time_bar_ = nullptr;
  QTimer solve_timer_;
  QTimer win_timer_;
  QElapsedTimer monotonic_;
  double phase_start_ = 0;  // seconds of the monotonic clock; 0 = not yet taken
  int win_ticks_ = 0;
  double margin_font_points_ = 12;  // the size the last labels were drawn in
  bool closing_ = false;
  QPointer<frmSolutions> solutions_;
  QPointer<frmStatistics> statistics_;
  QPointer<QWidget> configure_window_;  // the dialog's window while it exists
  ConfigureDialog* configure_ = nullptr;
  std::map<QMenu*, std::function<void()>> menu_openers_;  // run after the busy guard lets a menu open
  // The toolbar: its mode and shift state, the last select mode and the last
  // of Edit and Highlight (the tags of cmdTool 12 and 13).
  int tool_mode_ = 0;
  int tool_shift_stat_ = 0;
  int held_tool_key_ = 0;  // 16 Shift or 17 Ctrl while its key-down set the shift state, else 0
  int select_tag_ = 10;
  int edit_tag_ = 0;
  float LastMouseX = 0, LastMouseY = 0;  // the last press on the board
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
};

}  // namespace quill
