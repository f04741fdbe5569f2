/*
 * Runs the main window from start-up to closing: it builds the widgets, loads the settings, starts
 * games, keeps the solving clock, plays the win animation and saves the settings on exit. The
 * constructor creates everything Form_Load needs, and Form_Load runs its steps in order, each
 * trapped so that a failure does not stop the next. Resizes go through Form_Resize, which computes
 * the layout before drawing. Much state is global and shared with the engine; above all, Searching
 * blocks commands and closing while it is nonzero.
 */
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <cmath>
#include <exception>

#include "engine/alerts.h"
#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/random.h"
#include "engine/rater.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "engine/util.h"
#include "game/dialog_state.h"
#include "game/game_state.h"
#include "game/last_error.h"
#include "game/random_seed.h"
#include "game/settings.h"
#include "game/settings_file.h"
#include "game/stats.h"
#include "game/view.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "platform/units.h"
#include "window/about_box.h"
#include "window/bevel.h"
#include "window/board_layout.h"
#include "window/clock.h"
#include "window/menu_guard.h"
#include "window/solutions_window.h"
#include "window/statistics_window.h"
#include "window/win_animation.h"
#include "window/window_helpers.h"

namespace quill {

// Filled in by Form_Load from the default printer, and 0 when there is none.
double PrintableWidth = 0;
double PrintableHeight = 0;

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch the design size is 657 by 694 pixels.
constexpr int kDesignWidthTwips = 9855, kDesignHeightTwips = 10410;
// The least size of the area under the menus that keeps the toolbar and a
// board of readable cells: the area goes no smaller, so neither does the
// window, and a remembered window size below it takes the design size.
constexpr int kSmallestTwips = 3600;
constexpr const char* kPlace = "Form Main Form_load";

// Runs one start-up step under the error trap: a failure is recorded and the
// start-up goes on.
template <class Step>
void Trapped(Step&& step) {
  // Only exceptions derived from std::exception are held here; anything else still leaves the
  // constructor.
  try {
    step();
  } catch (const std::exception& e) {
    RecordError(e.what(), 5, kPlace);
  }
}

// The primary screen's size in pixels; a usual size when the platform reports none.
QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

// cmdTool 0..14 at design.
constexpr const char* kCaptions[15] = {"Esc", "1", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "All", "+/-", "Select singles", "Edit", "View"};

// The rating words, by Rating 0..7.
constexpr const char* kWords[8] = {"No rating", "Easy", "Medium", "Hard", "Very hard",
                                   "Extreme", "Multiple solutions", "Impossible"};

}  // namespace

// With this flag Qt fills the widget with its palette's background before paintEvent draws the
// margins over it.
ClientArea::ClientArea(frmMain& main) : QWidget(&main), main_(main) { setAutoFillBackground(true); }

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  main_.PaintMargins(painter);
}

// The layout measures this widget, so it has to run when this widget's size changes, not just the
// outer window's.
void ClientArea::resizeEvent(QResizeEvent*) { main_.Form_Resize(); }

// The order matters: toolbar, menus and engine callbacks must be in place before Form_Load, which
// sets tips, looks up menu actions and starts a game.
frmMain::frmMain(StartOptions options) : options_(std::move(options)), board_(nullptr) {
  setObjectName("frmMain");
  monotonic_.start();
  client_ = new ClientArea(*this);
  setCentralWidget(client_);
  client_->setMinimumSize(TwipsToPixels(kSmallestTwips), TwipsToPixels(kSmallestTwips));
  board_.view().setParent(client_);
  // A pointer, not a copy, so the board sees the current value whenever it looks.
  board_.host.searching = &Searching;

  toolbar_ = new QWidget(client_);
  toolbar_->setObjectName("picToolbar");
  toolbar_->setGeometry(ToolbarLeft, 0, 600, ToolbarDesignHeight);
  for (int i = 0; i < 15; ++i) {
    tool_buttons_[i] = new QPushButton(kCaptions[i], toolbar_);
    tool_buttons_[i]->setObjectName(QString("cmdTool(%1)").arg(i));
    // A click on a tool must not take the keyboard focus away from the board.
    tool_buttons_[i]->setFocusPolicy(Qt::NoFocus);
  }

  solve_timer_.setInterval(1000);
  connect(&solve_timer_, &QTimer::timeout, this, &frmMain::tmrSolveTime_Timer);
  win_timer_.setInterval(40);
  connect(&win_timer_, &QTimer::timeout, this, &frmMain::tmrGameWon_Timer);

  BuildMenus();
  ConnectCommands();
  ConnectPlay();
  // While a search runs no menu command may run at all, nested in the solver.
  (new MenuGuard(this, [] { return Searching != 0; }, [this] { BusyGuard(); }))->Watch(*this);
  InstallEngineUi(this);
  Form_Load();
}

frmMain::~frmMain() {
  // The Configure dialog is a window of its own, without a parent to take it along.
  delete configure_window_.data();
  // Takes this window away from the engine, which would otherwise keep a pointer to a destroyed
  // object.
  InstallEngineUi(nullptr);
}

// Start values come first, then the design placement, then the settings file, so whatever the file
// does not supply keeps a usable value. The game starts after the settings because it reads some
// of them.
void frmMain::Form_Load() {
  Trapped([] { InitGridModel(); });
  Trapped([this] {
    AppFolder = options_.program_folder;
    // File names are appended to the folder directly, so it must end in a slash. An empty folder
    // becomes "/".
    if (AppFolder.empty() || AppFolder.back() != '/') AppFolder += '/';
  });
  Trapped([] { SetDialogStateStartValues(AppFolder); });
  Trapped([] {
    const QDate today = QDate::currentDate();
    const float seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0f;
    const SeedResult seed = RandomSeed(today.year(), today.month(), today.day(), seconds);
    init_genrand(static_cast<std::uint32_t>(seed.seed));
    // An overflow is only noted; the generator has already been started with the seed that came
    // back.
    if (seed.overflowed) RecordError("Overflow", 6, kPlace);
  });
  Trapped([] {
    PrintableWidth = PrintableHeight = 0;
    const std::optional<PrintableArea> page = DefaultPrintableArea();
    // No printer answering is a failed start-up step like any other: the
    // page size stays 0 and the error is kept for the about box.
    if (!page) {
      RecordError("Printer error", 482, kPlace);
      return;
    }
    PrintableWidth = static_cast<float>(page->width);
    PrintableHeight = static_cast<float>(page->height);
  });
  Trapped([] {
    CursorX = CursorY = AnchorX = AnchorY = 0;
    SetGameStateStartValues();
    SetViewStartValues();
    SetHistoryStartValues();
    SetSolverStartValues();
    SetBoardLayoutStartValues();
    SetWinAnimationStartValues();
    ResetStatsSession();
  });
  Trapped([] { SetSettingStartValues(AppFolder); });
  Trapped([this] { UpdateToolbarTips(); });
  Trapped([this] { RewriteMenuCaptions(); });
  Trapped([this] { PlaceAtDesign(); });
  Trapped([this] { LoadSettings(); });
  Trapped([this] { StartGame(0); });
  // Set after StartGame, so that nothing done during start-up marks the fresh game as modified.
  GameModified = 0;
  Trapped([this] {
    // Repeated here because LoadSettings returns before colouring the form when no file was read.
    SetFormBackground(*client_, Colors[11]);
    SetMarginTextColor();
  });
}

// The window is moved onto the screen before it is shown. Pending events are then handled so that
// it is painted behind the about box, whose exec blocks until it is closed.
void frmMain::ShowAtStart() {
  KeepOnScreen(*this);
  show();
  DoEventsNow();
  if (!options_.show_about_box) return;
  mnuAbout_Click();
  DoEventsNow();
}

void frmMain::PlaceAtDesign() {
  const QSize screen = ScreenSize();
  const int width = TwipsToPixels(kDesignWidthTwips), height = TwipsToPixels(kDesignHeightTwips);
  // Centred across and at the top: on a screen 1024 wide, a width of 657 gives a left edge of 183.
  PlaceOuter(QRect((screen.width() - width) / 2, 0, width, height));
}

void frmMain::PlaceOuter(QRect outer) {
  // The place is the frame's corner, which the window manager keeps when the
  // window is first shown; the size is the inside, known before there is a frame.
  resize(outer.size());
  move(outer.topLeft());
}

// These numbers are written with the settings, and LoadSettings compares against 2, so they must
// not change. Minimized is tested first because a window can be both minimized and maximized.
int frmMain::WindowState() const {
  if (isMinimized()) return 1;
  if (isMaximized()) return 2;
  return 0;
}

void frmMain::StoreNormalRect() {
  // Skipping the other states preserves the last normal rectangle, which is what a maximized
  // window goes back to.
  if (WindowState() != 0) return;
  StoreFormPlace(*this, MainLeft, MainTop, &MainWidth, &MainHeight);
}

void frmMain::LoadSettings() {
  const LoadedSettings loaded = ReadSettingsFile(AppFolder);
  if (loaded.status != LoadedSettings::kRead) return;
  ApplySettings(loaded.image, loaded.records);
  SetFormBackground(*client_, Colors[11]);
  // The window state is the first value of the fifth record, so a shorter file leaves the window
  // at its design place.
  if (loaded.records >= 5) {
    const bool maximized = loaded.image[4][0] == 2;
    // A size no window could have had (0, negative, larger than the screen's
    // room) takes the design size.
    const QSize room = AvailableTwips(this);
    auto usable = [](std::int32_t value, int most) { return value >= kSmallestTwips && value <= most; };
    // A stored width of 0, for instance, becomes 9855.
    if (!usable(MainWidth, room.width())) MainWidth = kDesignWidthTwips;
    if (!usable(MainHeight, room.height())) MainHeight = kDesignHeightTwips;
    const QSize screen = ScreenTwips(this);
    // In 64 bits: a stored place near the ends of the range must not wrap.
    std::int64_t left = MainLeft, top = MainTop;
    // Only a normal window is kept on the screen; each test sees the one before.
    if (!maximized) {
      if (left > screen.width() - 10) left = 200;
      // Catches a window lying wholly off the left side: left -10000 with width 9855 ends at -145,
      // so left becomes 200.
      if (left + MainWidth < 10) left = 200;
      if (top > screen.height() - 10) top = 200;
      if (top + MainHeight < 10) top = 200;
    }
    MainLeft = static_cast<std::int32_t>(left);
    MainTop = static_cast<std::int32_t>(top);
    // The normal rectangle is set before maximizing, so that restoring the window later brings it
    // back.
    PlaceOuter(QRect(TwipsToPixels(MainLeft), TwipsToPixels(MainTop), TwipsToPixels(MainWidth), TwipsToPixels(MainHeight)));
    if (maximized) setWindowState(windowState() | Qt::WindowMaximized);
  }
  // Settings are stored as -1 or 0, hence the comparison for the menu's check marks.
  Action("mnuViewCoordinates")->setChecked(ShowCoordinates != 0);
  ApplyToolbarVisibility();
  Action("mnuViewToolTips")->setChecked(ShowToolTips != 0);
  UpdateToolbarTips();
  // The solutions window reopens with the first game's listing.
  if (ConfigureOpen != 0) mnuConfigure_Click();
  if (StatisticsOpen != 0) mnuStatistics_Click();
}

void frmMain::ApplyToolbarVisibility() {
  Action("mnuViewToolBar")->setChecked(ShowToolbar != 0);
  // The tips belong to the toolbar, so their menu item disappears along with it.
  Action("mnuViewToolTips")->setVisible(ShowToolbar != 0);
  toolbar_->setVisible(ShowToolbar != 0);
}

// The window state is read at the moment of saving. A failed write is recorded and the shutdown
// goes on.
void frmMain::SaveSettings() {
  std::string error;
  if (!WriteSettingsFile(AppFolder, CaptureSettings(WindowState()), error))
    RecordError(error, 75, "Form Main Form_Unload");
}

// -- layout, drawing and the margin texts -----------------------------------

void frmMain::LayoutBoard() {
  // The qualifier reaches the free function, since the plain name here means this method. It must
  // run first: it computes the positions and sizes used below.
  quill::LayoutBoard(client_->width(), client_->height(), toolbar_->height());
  board_.ApplyLayout();
  toolbar_->setGeometry(ToolbarLeft, 0, ToolbarWidth, ToolbarDesignHeight);
  for (int i = 0; i < 15; ++i) {
    const bool upper = i < 12;
    // Puts the buttons back in their computed places, which also undoes any sideways scrolling.
    // Buttons 0 to 11 form the upper row and 12 to 14 the lower.
    tool_buttons_[i]->setGeometry(ToolLeft[i], upper ? ToolUpperTop : ToolLowerTop, ToolWidth[i],
                                  upper ? ToolUpperHeight : ToolLowerHeight);
  }
}

void frmMain::DrawBoard() {
  // Both flags are refreshed before each draw, so code that stops a timer or changes the pause
  // caption must draw afterwards to show it.
  board_.host.win_animation_running = win_timer_.isActive();
  board_.host.clock_paused = ClockPaused();
  board_.DrawBoard();
}

void frmMain::Refresh() { client_->update(); }

void frmMain::ApplyMarginColor() {
  SetFormBackground(*client_, Colors[11]);
  SetMarginTextColor();
  client_->update();
}

void frmMain::Form_Resize() {
  // A minimized window has no useful size to lay out for; changeEvent does the work on restoring.
  if (isMinimized()) return;
  StoreNormalRect();
  LayoutBoard();
  DrawBoard();
  client_->update();
}

void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Restoring a minimized window lays out and redraws the board.
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) Form_Resize();
}

void frmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  StoreNormalRect();
}

void frmMain::PaintMargins(QPainter& p) {
  DrawFormEdge(p);
  // Below 28 pixels the margin has no room for text, so neither labels nor rating line are drawn.
  if (ExtMarginThick < 28) return;
  const QRect board = board_.view().geometry();
  auto font_of = [](double points) {
    QFont font(BoardFontFace);
    font.setBold(true);
    // Converts points to pixels at a fixed 96 dots per inch, so 12 points give 16 pixels. The
    // minimum of 1 is there because Qt refuses a pixel size of 0.
    font.setPixelSize(std::max(1, RoundToInt(points * 96.0 / 72.0)));
    return font;
  };
  p.setPen(ToQColor(MarginTextColor));
  if (ShowCoordinates != 0) {
    margin_font_points_ = DigitFontSize <= 12 ? DigitFontSize : 12;
    const QFont font = font_of(margin_font_points_);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // Format 1 gives capitals, 2 small letters and any other value numbers. Letters run A to H for
    // 1 to 8, and then skip I: the ninth is J.
    auto label = [](int format, int i) {
      if (format == 1) return QString(QChar(i == 9 ? 'J' : 'A' + i - 1));
      if (format == 2) return QString(QChar(i == 9 ? 'j' : 'a' + i - 1));
      return QString::number(i);
    };
    const double space_height = metrics.height();
    for (int i = 1; i <= 9; ++i) {
      const QString text = label(ColumnFormat, i);
      // Centres the label on its column. The width is rounded and halved as an integer, so 9 moves
      // the text left by 4.
      const double x = board.left() + CellLeft(i) + CellWidth / 2.0 - static_cast<int>(RoundHalfEven(metrics.horizontalAdvance(text))) / 2;
      // drawText places the baseline, so the ascent is added to the wanted top edge. The label's
      // bottom then rests on the board's top.
      p.drawText(QPointF(x, board.top() - space_height + metrics.ascent()), text);
    }
    for (int i = 1; i <= 9; ++i) {
      const QString text = label(RowFormat, i);
      // Right-aligned, ending 4 pixels short of the board whatever the label's width.
      const double x = board.left() - metrics.horizontalAdvance(text) - 4;
      const double y = board.top() + CellTop(i) + CellHeight / 2.0 - static_cast<int>(RoundHalfEven(metrics.height())) / 2;
      p.drawText(QPointF(x, y + metrics.ascent()), text);
    }
  }
  // The rating line keeps the size of the last labels, drawn in the margin text colour.
  const QFont font = font_of(margin_font_points_);
  p.setFont(font);
  const QFontMetricsF metrics(font);
  // A rating outside the table gives an empty word instead of reading past the array.
  const QString word = Rating >= 0 && Rating <= 7 ? kWords[Rating] : "";
  const double top = board.top() + board.height() + 4;
  p.drawText(QPointF(board.left(), top + metrics.ascent()), word);
  const QString count = QString("# given cells: %1").arg(GivenCount);
  const double count_width = metrics.horizontalAdvance(count);
  // The count is dropped when both texts would not fit side by side: 130 and 60 need 190, too much
  // for a board 180 wide.
  if (count_width + RoundHalfEven(metrics.horizontalAdvance(word)) <= board.width())
    p.drawText(QPointF(board.left() + board.width() - count_width, top + metrics.ascent()), count);
}

// -- the busy guard and the stop prompt --------------------------------------

bool frmMain::BusyGuard() {
  // A command that arrives during a search is refused even if the user agrees to stop; it has to
  // be given again. Only search kind 1 asks, the others refuse silently.
  if (Searching != 0) {
    if (SearchKind == 1) QueryStopSearch();
    return false;
  }
  // Stopping the timer before drawing matters: DrawBoard reads whether it is active, and this draw
  // replaces the last animation frame.
  if (win_timer_.isActive()) {
    win_timer_.stop();
    StopSound();
    DrawBoard();
  }
  return true;
}

void frmMain::QueryStopSearch() {
  StopSound();
  Msg = "Would you like to stop searching?";
  // The second button, No, is the default, so pressing Enter lets the search continue. Yes just
  // clears the flag.
  if (MsgBox(Msg, kMbYesNo | kMbQuestion | kMbDefaultButton2, kProgramName, this) == kIdYes) Searching = 0;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (PlayEvent(watched, event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

// -- the current game ---------------------------------------------------------

void frmMain::StartGame(int mode) {
  StopSound();
  FoundCol[0] = 0;
  CursorX = CursorY = AnchorX = AnchorY = 0;
  ViewMask = ViewAllDigits;
  // Mode 0 is a full new start. Mode 1 keeps the file name, title and start grid, and higher modes
  // also keep the undo history and the clock.
  if (mode < 2) {
    UndoPos = 0;
    UndoCount = 0;
    // The history is emptied first, so the present board becomes its first state.
    PushUndoState();
    UseSnapshotEnabled = 0;
    Action("mnuUseSnapshot")->setEnabled(false);
  }
  if (mode == 0) {
    SaveStartGrid();
    GameFileName.clear();
    setWindowTitle(kProgramName);
    StatsRecorded = 0;
  }
  CountGivens();
  RateGame();
  CheckAlerts(1);
  // An open listing belongs to the previous grid and is made again.
  if (SolutionsOpen != 0) mnuShowSolution_Click();
  if (mode < 2) ResetSolveTimer();
  if (IsGridSolved()) {
    // A board solved from the start is celebrated, but a 0-second entry
    // would replace the best time: it is not entered.
    StatsRecorded = -1;
    RecordGameWon();
  }
}

void frmMain::SaveStartGrid() {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) GridHistory[0][c][r] = Grid[c][r];
}

// Starting a running QTimer begins its interval anew, so the first second is a full one.
void frmMain::ResetSolveTimer() {
  ElapsedSeconds = 0;
  solve_timer_.start();
  Action("mnuPauseTime")->setText("Pause");
}

QString frmMain::TimeCaption() const { return Menu("mnuTime")->title(); }

// The menu text is the only record of a pause. Changing the wording in one place without the
// others would break this test.
bool frmMain::ClockPaused() const { return Action("mnuPauseTime")->text() == "Resume"; }

void frmMain::RightJustifyTimeMenu() {
  // The Time menu lives in the menu bar's right corner; a new caption only
  // needs the corner to take its new width.
  time_bar_->adjustSize();
  menuBar()->adjustSize();
  menuBar()->update();
}

void frmMain::RecordGameWon() {
  // Entry 0 plays nothing, and the upper bound keeps an index beyond the list from being used.
  if (WinSound > 0 && DisableAllSound == 0 && WinSound < static_cast<std::int32_t>(WinSounds.size())) {
    SetWaveVolume(VolumeWord(Volume[3]));
    PlaySoundFile(AppFolder + WinSounds[WinSound], true);
  }
  // 7 lies past the last phase, so the first tick wraps it to phase 0.
  WinAnim[0] = 7;
  ClearBitsAllCells(ClearForWonGame);
  ViewMask = ViewAllDigits;
  win_timer_.start();
  if (solve_timer_.isActive()) {
    solve_timer_.stop();
    Menu("mnuTime")->setTitle(Q("Solved at " + ClockCaption(ElapsedSeconds)));
    RightJustifyTimeMenu();
  }
  // A paused clock stays stopped, but the digits come back.
  if (ClockPaused()) Action("mnuPauseTime")->setText("Pause");
  // Only the ratings Easy to Extreme enter the statistics. StatsRecorded keeps the same game from
  // being entered twice, for example after undoing and solving again.
  if (Rating < 1 || Rating > 5 || StatsRecorded != 0) return;
  std::string error;
  if (!EnterWin(Rating, ElapsedSeconds, AppFolder, error)) RecordError(error, 75, "Form Main RecordGameWon");
  if (StatisticsOpen != 0 && statistics_) statistics_->LoadStatisticsScreen();
  StatsRecorded = -1;
}

// -- the clock and the win animation ------------------------------------------

void frmMain::tmrSolveTime_Timer() {
  // Counts ticks rather than reading a clock, so time spent paused is not included.
  ElapsedSeconds += 1;
  Menu("mnuTime")->setTitle(Q(ClockCaption(ElapsedSeconds)));
  RightJustifyTimeMenu();
}

void frmMain::mnuPauseTime_Click() {
  if (!solve_timer_.isActive() && IsGridSolved()) {
    MsgBox("Can't pause timer on a solved sudoku.", kMbOk, kProgramName, this);
    return;
  }
  if (solve_timer_.isActive()) {
    solve_timer_.stop();
    Action("mnuPauseTime")->setText("Resume");
    QMenu* time = Menu("mnuTime");
    // After resuming, the title still says "Paused" until the next tick. Pausing again within that
    // second would otherwise double the prefix.
    if (!time->title().startsWith("Paused")) time->setTitle("Paused at " + time->title());
    RightJustifyTimeMenu();
  } else {
    solve_timer_.start();
    Action("mnuPauseTime")->setText("Pause");
  }
  DrawBoard();
}

void frmMain::mnuResetTime_Click() {
  if (IsGridSolved()) {
    MsgBox("Can't reset time on a solved sudoku.", kMbOk, kProgramName, this);
    return;
  }
  ResetSolveTimer();
  DrawBoard();
}

void frmMain::tmrGameWon_Timer() {
  const double now = monotonic_.elapsed() / 1000.0 + 1.0;  // never 0, which means "not taken"
  // The start is rounded to a whole second, so a phase lasts between about 1.5 and 2.5 seconds:
  // begun at 5.4 it counts from 5 and ends just after 7.
  if (phase_start_ == 0) phase_start_ = RoundHalfEven(now);
  if (now - phase_start_ > 2) {
    WinAnim[0] += 1;
    phase_start_ = 0;
    win_ticks_ = 0;
  }
  if (WinAnim[0] > 6) WinAnim[0] = 0;
  // Phase 0 ticks faster than the rest.
  win_timer_.setInterval(WinAnim[0] == 0 ? 40 : 100);
  FoundCol[0] = 0;
  // Draws the colours prepared by the previous tick; the switch below prepares those for the next.
  DrawBoard();
  switch (WinAnim[0]) {
    case 1:
      for (int i = 1; i <= 4; ++i) WinAnim[i] = WinAnim[i + 1];
      // Three entries of palette colour 15 go in, then one random colour, giving a moving pattern
      // with a period of four.
      if (win_ticks_ > 2) {
        WinAnim[5] = RandomPaletteColor();
        win_ticks_ = 0;
      } else {
        WinAnim[5] = PaletteColor(15);
        ++win_ticks_;
      }
      break;
    case 2:
    case 4:
      // Runs downwards so that each value is copied before it is overwritten; upwards, the first
      // colour would fill the whole array.
      for (int i = 9; i >= 2; --i) WinAnim[i] = WinAnim[i - 1];
      WinAnim[1] = RandomPaletteColor();
      break;
    case 3:
      for (int i = 5; i >= 2; --i) WinAnim[i] = WinAnim[i - 1];
      WinAnim[1] = RandomPaletteColor();
      break;
    case 5:
      // Two colours trade places for three ticks, then a new pair is drawn.
      if (win_ticks_ != 0) {
        std::swap(WinAnim[1], WinAnim[2]);
        --win_ticks_;
      } else {
        WinAnim[1] = RandomPaletteColor();
        WinAnim[2] = RandomPaletteColor();
        win_ticks_ = 3;
      }
      break;
    case 6:
      for (int i = 1; i <= 9; ++i) WinAnim[i] = RandomPaletteColor();
      break;
    default:
      break;
  }
}

void frmMain::mnuAbout_Click() {
  // A generator given in the start options takes the place of the built-in one. The explicit
  // std::function gives both branches the same type.
  frmAbout about(this, options_.plain_random ? options_.plain_random : std::function<double()>(PlainRandom));
  about.exec();
}

// -- shutdown -----------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* event) {
  // A second close after a completed one returns at once, without asking or saving again.
  if (closing_) return;
  // The program closes only when no search runs, so the solver's working
  // grid is never saved.
  if (Searching != 0) {
    // This close is refused whatever the answer; after a Yes the user closes again once the search
    // has ended.
    QueryStopSearch();
    event->ignore();
    return;
  }
  QuerySaveGame();
  if (Answer == kIdCancel) {
    event->ignore();
    return;
  }
  Form_Unload();
  closing_ = true;
  event->accept();
  emit finished();
}

// The place is noted and the other windows are closed before SaveSettings, so whatever they store
// on closing still reaches the file.
void frmMain::Form_Unload() {
  StopSound();
  StoreNormalRect();
  if (ConfigureOpen != 0 && ConfigureWindow()) ConfigureWindow()->CloseForm();
  if (StatisticsOpen != 0 && statistics_) statistics_->CloseForm();
  if (SolutionsOpen != 0 && solutions_) solutions_->CloseForm();
  SaveSettings();
}

// -- EngineUi -------------------------------------------------------------------

void frmMain::DoEvents() { quill::DoEvents(); }

int frmMain::MessageBox(const std::string& text, int style, const std::string& title) {
  return MsgBox(text, style, title, this);
}

// Qt keeps override cursors on a stack, so each call with true needs exactly one matching call
// with false.
void frmMain::SetBusyPointer(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void frmMain::PlaySound(const std::string& file_name, std::uint32_t volume_word) {
  // The volume is set first so that the sound starts at the right level.
  SetWaveVolume(volume_word);
  PlaySoundFile(AppFolder + file_name);
}

void frmMain::ShowSearchBanner(std::int32_t games_screened) { board_.ShowSearchBanner(games_screened); }

void frmMain::SetSolutionsCountCaption(const std::string& caption) {
  // The engine may report a count when no solutions window exists; the caption is then dropped.
  if (solutions_) solutions_->lblNumSolutions().setText(QString::fromStdString(caption));
}

}  // namespace quill
