// The Configure dialog frmConfigure: eight pages of settings behind a
// hand-drawn two-row tab strip. Every control's handler stores its setting at
// once and asks the main window to lay out or redraw the board; nothing is
// written to disk here (the settings file is written when the main window
// closes).
//
// The frame (tab strip, access keys, Ctrl+C/Ctrl+V, closing) is in
// configure.cpp, the layout in configure_layout.cpp, the load in
// configure_load.cpp, and each page's controls and handlers in a file of its
// own (configure_<page>.cpp).
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/controls.h"
#include "platform/surface_widget.h"
#include "window/configure_link.h"

class QAction;
class QMenu;

namespace quill {

class Printer;

class frmMain;

// The pages by number (the value of ConfigTab).
enum ConfigPage {
  kPageNewGames = 0,
  kPageSound = 1,
  kPagePrint = 2,
  kPageLogic = 3,
  kPagePresetGrids = 4,
  kPageGrid = 5,
  kPageColors = 6,
  kPageCoordinates = 7,
};

// The help context of the dialog as a whole, and of page p: 202 + 2 x p.
inline constexpr int kConfigureHelpContext = 200;
inline constexpr int PageHelpContext(int page) { return 202 + 2 * page; }

class frmConfigure : public QWidget, public ConfigureDialog {
  Q_OBJECT

 public:
  // Creates the dialog and runs its load (ConfigureOpen becomes -1).
  explicit frmConfigure(frmMain& main);
  ~frmConfigure() override;

  // -- public methods --------------------------------------------------------
  void chkAspect_Click() override;
  void hsbExtMarginThickness_Change();
  void picPrintPreview_Paint() override;
  void ShowTab() override;
  void SetColorScrollbars();
  void CloseForm() override;

  // ConfigureDialog / BoardFollower
  QWidget& Window() override { return *this; }
  bool SetMarginBar(int value) override;
  bool PrintsCurrentGame() const override;
  bool MaintainsAspect() const override;

  // The dialog's help context (200, or 202 + 2 x the page shown).
  int HelpContext() const { return help_context_; }
  // Whether a long search runs, in which case no handler may touch the engine or the grid.
  static bool SearchRunning();

  // -- form variables --------------------------------------------------------
  std::array<QString, 8> TabCaptions;
  std::int32_t Updating = 0;
  std::int32_t Loading = 0;
  std::int32_t TabWidth = 0;
  std::int32_t RatingTechnique = 0;
  std::int32_t ColorTarget = 0;

  // -- the frame -------------------------------------------------------------
  QWidget* picTabContainer = nullptr;
  std::array<SurfaceWidget*, 8> pages{};  // picTabNewGame .. picTabCoordinates by page number
  ScrollBar* vsbTabContainer = nullptr;
  std::array<CommandButton*, 8> cmdAltKeys{};

  // -- page 0, New Games -------------------------------------------------------
  Frame* frameDifficulty = nullptr;
  std::array<CheckBox*, 6> chkDifficulty{};  // 1..5
  TextBox* txtMinNumGivens = nullptr;
  TextBox* txtMaxNumGivens = nullptr;
  Label* lblMinNumGivens = nullptr;
  Label* lblMaxNumGivens = nullptr;
  Frame* frameExposures = nullptr;
  std::array<OptionButton*, 10> optRevealPattern{};  // by RevealPattern
  CheckBox* chkFillPMs = nullptr;
  CheckBox* chkApplySolveLogic = nullptr;

  // -- page 1, Sound -----------------------------------------------------------
  CommandButton* cmdTestAlert = nullptr;
  CommandButton* cmdTestWin = nullptr;
  CommandButton* cmdTestAnnouncer = nullptr;
  CommandButton* cmdTestClicks = nullptr;
  ComboBox* cmbSoundAlert = nullptr;
  ComboBox* cmbSoundWin = nullptr;
  ComboBox* cmbSoundAnnouncer = nullptr;
  ComboBox* cmbDiceSound = nullptr;
  std::array<ScrollBar*, 4> hsbVolume{};  // 0 announcer, 1 cell clicks, 2 alert, 3 win
  CheckBox* chkDisableAllSound = nullptr;

  // -- page 2, Print -----------------------------------------------------------
  SurfaceWidget* picPrintPreview = nullptr;
  Label* lblPrintableArea = nullptr;
  Frame* Frame2 = nullptr;
  std::array<OptionButton*, 2> optPrintGame{};  // 0 current game, 1 new games
  Frame* Frame3 = nullptr;
  CheckBox* chkAspect = nullptr;
  CheckBox* chkFullPage = nullptr;
  TextBox* txtPrintWidth = nullptr;
  TextBox* txtPrintHeight = nullptr;
  CheckBox* chkPrintCenter = nullptr;
  TextBox* txtPrintLeft = nullptr;
  TextBox* txtPrintTop = nullptr;
  Frame* Frame1 = nullptr;
  TextBox* txtNumPages = nullptr;
  ComboBox* cmbGamesPerPage = nullptr;
  Label* lblNumGames = nullptr;
  CheckBox* chkIncludeSolutions = nullptr;
  CheckBox* chkGreyScale = nullptr;
  CommandButton* cmdPrint = nullptr;

  // -- page 3, Logic -----------------------------------------------------------
  std::array<Label*, 20> lblDifficulty{};        // 1..19
  std::array<CheckBox*, 20> chkUseLogic{};       // 1..19, the "Solve" column
  std::array<CheckBox*, 20> chkShowConflicts{};  // 1..19, the "Alert" column
  CommandButton* cmdSelectAllSolves = nullptr;
  CommandButton* cmdSelectAllAlerts = nullptr;
  CommandButton* cmdDeselectAllSolves = nullptr;
  CommandButton* cmdDeselectAllAlerts = nullptr;
  Label* lblRequireMsg = nullptr;
  TextBox* txtMaxRPLinks = nullptr;
  TextBox* txtMaxXYLinks = nullptr;
  TextBox* txtMaxSinglesLinks = nullptr;
  TextBox* txtMaxInferenceLinks = nullptr;
  CheckBox* chkIncludeSingles = nullptr;
  QMenu* mnuRatings = nullptr;
  // mnuEasy .. mnuExtreme by level 1..5, mnuRequire at 6.
  std::array<QAction*, 7> mnuLevel{};

  // -- page 4, Preset Grids ----------------------------------------------------
  std::array<SurfaceWidget*, 8> picPresetGrid{};

  // -- page 5, Grid ------------------------------------------------------------
  Frame* frame1G = nullptr;
  Frame* frame2G = nullptr;
  Frame* framePG = nullptr;
  Frame* frameEM = nullptr;
  Frame* frameEB = nullptr;
  Frame* frame3D = nullptr;
  ScrollBar* hsbPrimGridThick = nullptr;
  CheckBox* chk3DPrimGrid = nullptr;
  Label* lblPrimGridThick = nullptr;
  ScrollBar* hsbSecGridThick = nullptr;
  CheckBox* chk3DSecGrid = nullptr;
  Label* lblSecGridThick = nullptr;
  ScrollBar* hsbThicknessExt3dBorder = nullptr;
  Label* lblThicknessExt3DBorder = nullptr;
  ScrollBar* hsbExtMarginThickness = nullptr;
  Label* lblExtMarginThickness = nullptr;
  CheckBox* chk3DExposedCells = nullptr;
  CheckBox* chk3DUnknownCells = nullptr;
  CheckBox* chk3DSelectedCells = nullptr;
  std::array<OptionButton*, 2> optPencilmarkGrid{};
  CheckBox* chkPencilmarkGridLines = nullptr;

  // -- page 6, Colors ----------------------------------------------------------
  std::array<OptionButton*, 12> optTableColors{};
  SurfaceWidget* picColorpal = nullptr;
  std::array<ScrollBar*, 3> hsbColor{};  // red, green, blue

  // -- page 7, Coordinates -----------------------------------------------------
  Frame* frameCol = nullptr;
  Frame* frameRow = nullptr;
  Frame* frameSeparator = nullptr;
  Frame* frameBrackets = nullptr;
  std::array<OptionButton*, 5> optColumnFormat{};
  std::array<OptionButton*, 5> optRowFormat{};
  std::array<OptionButton*, 4> optCoordSeparator{};
  std::array<OptionButton*, 5> optCoordBrackets{};
  CommandButton* cmdCoordFirst = nullptr;

  // The page picture boxes by name.
  SurfaceWidget* picTabNewGame() const { return pages[kPageNewGames]; }
  SurfaceWidget* picTabSound() const { return pages[kPageSound]; }
  SurfaceWidget* picTabPrint() const { return pages[kPagePrint]; }
  SurfaceWidget* picTabLogic() const { return pages[kPageLogic]; }
  SurfaceWidget* picTabPresetGrids() const { return pages[kPagePresetGrids]; }
  SurfaceWidget* picTabGrid() const { return pages[kPageGrid]; }
  SurfaceWidget* picTabTableColors() const { return pages[kPageColors]; }
  SurfaceWidget* picTabCoordinates() const { return pages[kPageCoordinates]; }

  frmMain& main() { return main_; }

  // -- handlers the frame, layout and load run (and tests call) ----------------
  void Form_Resize();            // the layout of the frame and the page shown
  void tab_MouseDown(int x, int y);
  void cmdAltKeys_Click(int index);
  void vsbTabContainer_Change();

  // Page handlers, in the page files.
  void chkDifficulty_Click(int index);
  void txtNumGivens_Change(bool maximum);
  void optRevealPattern_Click(int index);
  void chkFillPMs_Click();
  void chkApplySolveLogic_Click();

  void cmbSound_Click(ComboBox* box);
  void chkDisableAllSound_Click();
  void hsbVolume_Change(int index);
  void cmdTest_Click(int volume_index);

  void chkShowConflicts_Click(int technique);
  void chkUseLogic_Click(int technique);
  void cmdSelectAllSolves_Click(bool select);
  void cmdSelectAllAlerts_Click();
  void cmdDeselectAllAlerts_Click();
  void lblDifficulty_MouseDown(int technique, int button);
  void mnuLevel_Click(int level);  // 1..5 a level, 6 Require (*)
  void txtMaxLinks_Change(TextBox* box);
  void chkIncludeSingles_Click();

  void picPresetGrid_GotFocus(int index);
  void picPresetGrid_Click(int index);
  void picPresetGrid_KeyPress(int index, int key_ascii);  // 32 Space and 13 Enter apply the preset
  void DrawPresetSamples();

  void hsbThickness_Change(ScrollBar* bar);
  void chk3D_Click(CheckBox* box);
  void optPencilmarkGrid_Click(int index);
  void chkPencilmarkGridLines_Click();

  void optTableColors_Click(int index);
  void hsbColor_Change();
  void picColorpal_MouseDown(int x, int y);
  void picTabTableColors_MouseDown(int x, int y);
  void picTabTableColors_Paint();

  void optCoordinate_Click();
  void cmdCoordFirst_Click();
  void picTabCoordinates_Paint();

  void cmbGamesPerPage_Click();
  void txtNumPages_Change();
  void chkFullPage_Click();
  void chkPrintCenter_Click();
  void optPrintGame_Click();
  void txtPrintSize_Change(bool height_box);
  void txtPrintPlace_Change();
  void cmdPrint_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Builders of the controls at their design places, one a page.
  void BuildFrame();
  void BuildNewGamesPage();
  void BuildSoundPage();
  void BuildPrintPage();
  void BuildLogicPage();
  void BuildPresetGridsPage();
  void BuildGridPage();
  void BuildColorsPage();
  void BuildCoordinatesPage();

  void Form_Load();
  void LayoutPage(int page, int cw, int h);
  void FitStretchedPage(SurfaceWidget& page, int cw, int h, int threshold, int scroll_height, int reduction);
  void ShowScrollRange(SurfaceWidget& page, int maximum);
  void DrawTabStrip(Surface& target);
  // Draws the tab strip, the page frame and the window's edge into strip_.
  void RedrawTabStrip();
  bool CopyPaste(QObject* watched, class QKeyEvent& key);
  void Form_Unload();
  void PageFit(double r);
  void PrintCurrentGame();
  void PrintNewGames();
  void ShowPreviewSearchBox();
  void DrawNewGamesPreview();
  void RefreshPreview();

  frmMain& main_;
  int help_context_ = kConfigureHelpContext;
  Surface strip_{0, 0, 0xC0C0C0};  // what the window shows around its pages
  bool print_run_finishing_ = false;  // the run rates the current game again
};

// The level word of a level 1..5 ("Easy" .. "Extreme").
QString LevelWord(int level);
// The Logic page's label of technique t: its level word by LevelMask 1..4
// (Extreme when none holds it), "*  " in front when LevelMask 6 holds it.
QString LevelLabel(int t);

// Numbers as the Print page writes them: "0.0#" (two decimals at most, one
// at least) and "#.0" (one decimal, no leading zero).
QString TwoDecimals(double value);
QString OneDecimal(double value);
// The board image's height over its width; false while it has no size.
bool BoardAspect(frmMain& main, double& r);

// The factory the program hands the main window.
ConfigureDialog* CreateConfigureDialog(frmMain& main);

}  // namespace quill
