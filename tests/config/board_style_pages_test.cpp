// The Configure dialog's Grid, Colors and Preset Grids pages, driven on the
// offscreen platform through a real main window.
#include <QApplication>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "config/board_style.h"
#include "config/configure.h"
#include "config_fixture.h"
#include "engine/grid.h"
#include "engine/solver.h"
#include "game/settings.h"
#include "support/temp_folder.h"
#include "window/board_layout.h"
#include "window/main_window.h"
#include "window/textures.h"

namespace quill {
namespace {

using Style = BoardStyle;

// The presets as the user sees them listed, in BoardStyle order.
Style Preset(std::array<std::int32_t, 12> colors, std::int32_t given, std::int32_t unknown, std::int32_t grid,
             std::int32_t cells3d, std::int32_t prim, std::int32_t prim3d, std::int32_t sec, std::int32_t sec3d,
             std::int32_t border) {
  Style s{};
  std::copy(colors.begin(), colors.end(), s.begin());
  // The three 3D cell settings are neighbours in the style and equal within each preset, so one
  // argument fills all three. These eleven values take elements 12..22, after the twelve colours.
  const std::int32_t rest[] = {given, unknown, grid, cells3d, cells3d, cells3d, prim, prim3d, sec, sec3d, border};
  std::copy(std::begin(rest), std::end(rest), s.begin() + 12);
  return s;
}

// Reads the colour from the widget's palette rather than from Colors[11], so the tests see whether
// the main window was really recoloured.
std::int32_t MarginColorShown(frmMain& w) { return FromQColor(w.centralWidget()->palette().color(QPalette::Window)); }

}  // namespace

class BoardStylePagesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::TempFolder> folder_;
  // Declared after folder_, so it is destroyed before the folder even if cleanupTestCase never
  // resets it.
  std::unique_ptr<frmMain> w_;
  frmConfigure* d_ = nullptr;

  // ShowTab takes no page; it is passed through the global ConfigTab, which has to be set first.
  void Show(int page) {
    ConfigTab = page;
    d_->ShowTab();
  }
  SurfaceWidget& ColorsPage() { return *d_->picTabTableColors(); }
  // The option buttons give the origin of the swatch rows, so the tests' click positions follow
  // the page's layout. Button i belongs to Colors[i].
  int L0() { return d_->optTableColors[0]->x(); }
  int Top(int i) { return d_->optTableColors[i]->y(); }
  // A click on the Colors page itself, in its pixels.
  void ClickColorsPage(int x, int y) { QTest::mousePress(&ColorsPage(), Qt::LeftButton, {}, QPoint(x, y)); }
  void ChooseTarget(int i) { d_->optTableColors[i]->click(); }
  // The page pixel of texture palette tile k at (dx, dy) inside the tile.
  QPoint PaletteTile(int k, int dx = 10, int dy = 10) {
    // The palette has three tiles to a row, at steps of 48 across and 24 down. Tile 7 is in column
    // 1 of row 2, so its default point is 2 + 48 + 10 = 60 right of and 239 + 48 + 10 = 297 below
    // the chart's corner.
    return {d_->picColorpal->x() + 2 + 48 * (k % 3) + dx, d_->picColorpal->y() + 239 + 24 * (k / 3) + dy};
  }
  void ClickPreset(int i) { QTest::mouseClick(d_->picPresetGrid[i], Qt::LeftButton); }

 private slots:
  void initTestCase() {
    folder_ = std::make_unique<testing::TempFolder>();
    w_ = testing::StartWithConfigure(*folder_);
    w_->mnuConfigure_Click();
    d_ = dynamic_cast<frmConfigure*>(w_->ConfigureWindow());
    QVERIFY(d_);
    QVERIFY(QTest::qWaitForWindowExposed(d_));
  }

  // Qt Test runs this before each test function and each data row. The settings are globals that
  // the tests change freely, so they are put back first, and only then is the page shown with
  // target 0. Searching must be 0 by then, as a running search refuses redraws. ExtMarginThick is
  // set on its own because it is not part of a board style.
  void init() {
    Searching = 0;
    SetDefaultBoardStyle();
    ExtMarginThick = 30;
    d_->Updating = 0;
    d_->Loading = 0;
    Show(kPageColors);
    ChooseTarget(0);
  }

  // The dialog is closed while the main window it was opened from still exists.
  void cleanupTestCase() {
    d_->close();
    w_.reset();
  }

  void thicknessBarLaysOutTheBoard_data() {
    QTest::addColumn<int>("bar");
    QTest::newRow("primary") << 0;
    QTest::newRow("secondary") << 1;
    QTest::newRow("3D border") << 2;
    QTest::newRow("margin") << 3;
  }
  void thicknessBarLaysOutTheBoard() {
    QFETCH(int, bar);
    Show(kPageGrid);
    // The three arrays run in parallel: the data row's number picks a bar, its label and the
    // setting it stores.
    ScrollBar* bars[4] = {d_->hsbPrimGridThick, d_->hsbSecGridThick, d_->hsbThicknessExt3dBorder,
                          d_->hsbExtMarginThickness};
    Label* labels[4] = {d_->lblPrimGridThick, d_->lblSecGridThick, d_->lblThicknessExt3DBorder,
                        d_->lblExtMarginThickness};
    std::int32_t* settings[4] = {&PrimGridThick, &SecGridThick, &ExtBorderThick, &ExtMarginThick};
    ScrollBar& b = *bars[bar];
    // Each step of the user's page step stores, lays out and labels the value.
    for (int step = 0; step < 2; ++step) {
      b.triggerAction(QAbstractSlider::SliderPageStepAdd);
      QCOMPARE(*settings[bar], b.value());
      QCOMPARE(labels[bar]->text(), QString::number(b.value()));
      // The expected width follows from the layout: nine cells need ten lines, 4 primary and 6
      // secondary, and margin and border count on both sides. With a client width of 600, lines of
      // 8 and 0, a margin of 30 and a border of 10, a cell gets (600 - 32 - 80) / 9 = 54.
      const int client = w_->centralWidget()->width();
      const int lines = 4 * PrimGridThick + 6 * SecGridThick, frame = 2 * (ExtMarginThick + ExtBorderThick);
      QCOMPARE(CellWidth, std::max((client - lines - frame) / 9, 1));
      QCOMPARE(w_->board().view().width(), BoardWidth);
    }
    // While Updating is set the label follows and nothing is stored.
    const std::int32_t stored = *settings[bar];
    d_->Updating = -1;
    // SetValue has to report a change here, so the bar must still have room for one more step
    // after the two page steps.
    QVERIFY(b.SetValue(b.value() + 1));
    d_->Updating = 0;
    QCOMPARE(*settings[bar], stored);
    QCOMPARE(labels[bar]->text(), QString::number(stored + 1));
  }

  void checkBoxesAndPencilmarkControlsStore() {
    Show(kPageGrid);
    // Flags are stored as -1 for on and 0 for off. The default style has the primary lines flat
    // and the given cells in 3D, so one click turns the first on and the other off.
    d_->chk3DPrimGrid->click();
    QCOMPARE(Grid3DPrim, -1);
    d_->chk3DExposedCells->click();
    QCOMPARE(Cells3DGiven, 0);
    d_->optPencilmarkGrid[1]->click();
    QCOMPARE(PencilmarkLayout, 1);
    d_->optPencilmarkGrid[0]->click();
    QCOMPARE(PencilmarkLayout, 0);
    // init does not reset this setting, so the expected value is worked out from what it holds
    // now.
    const std::int32_t lines = PencilmarkLines;
    d_->chkPencilmarkGridLines->click();
    QCOMPARE(PencilmarkLines, lines != 0 ? 0 : -1);
  }

  void gridLineTextureIsShared() {
    // Textures are laid on by a bitwise AND, so on white the strip's own pixels appear and can be
    // compared directly.
    Colors[5] = Colors[6] = 0xFFFFFF;
    ChooseTarget(5);
    const QPoint tile = PaletteTile(7);
    ClickColorsPage(tile.x(), tile.y());
    QCOMPARE(GridLineTexture, 7);
    // Both grid-line swatches show texture 7 on white.
    const Surface& strip = w_->board().texture();
    // Tile 7 starts at y = 392 of the strip. The swatch is 39 pixels wide and the tile 56, so the
    // comparison needs no wrapping. The pattern starts at the swatch's left edge and the row's
    // top.
    for (int target : {5, 6})
      for (int y = 1; y < 24; y += 3)
        for (int x = 0; x < 39; x += 2)
          QCOMPARE(ColorsPage().surface().Point(L0() + 157 + x, Top(target) + y), strip.Point(x, TextureTile * 7 + y));
    // Picking through the other grid-line target must replace the same shared setting and leave
    // both cell textures alone.
    ChooseTarget(6);
    const QPoint other = PaletteTile(2);
    ClickColorsPage(other.x(), other.y());
    QCOMPARE(GridLineTexture, 2);
    QCOMPARE(GivenCellTexture, 0);
    QCOMPARE(UnknownCellTexture, 0);
  }

  void paletteWithoutTextureTargetDoesNothing() {
    // Target 2 takes no texture. The style comparison catches a stored value, and the painted mark
    // catches a repaint that changed no setting.
    ChooseTarget(2);
    const QPoint tile = PaletteTile(4);
    Surface& s = ColorsPage().surface();
    s.PSet(tile.x(), tile.y(), 0x123456);  // a repaint would wipe the mark
    const Style before = CurrentBoardStyle();
    ClickColorsPage(tile.x(), tile.y());
    QVERIFY(CurrentBoardStyle() == before);
    QCOMPARE(s.Point(tile.x(), tile.y()), 0x123456);
  }

  void swatchColumnClicks_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("row");  // the option row clicked
    QTest::addColumn<int>("dy");   // from that row's top
    QTest::addColumn<bool>("copies");
    QTest::newRow("inside row 3") << 170 << 3 << 12 << true;
    QTest::newRow("first pixel inside") << 157 << 3 << 1 << true;
    QTest::newRow("last pixel inside") << 195 << 3 << 24 << true;
    QTest::newRow("left of the column") << 156 << 3 << 12 << false;
    QTest::newRow("right of the column") << 196 << 3 << 12 << false;
    QTest::newRow("top edge of a row") << 170 << 3 << 0 << false;
    QTest::newRow("bottom edge of a row") << 170 << 3 << 25 << false;
    QTest::newRow("gap under a row") << 170 << 3 << 27 << false;
  }
  void swatchColumnClicks() {
    QFETCH(int, dx);
    QFETCH(int, row);
    QFETCH(int, dy);
    QFETCH(bool, copies);
    // Differs from the default Colors[0], 0x506020, so a copy can be told from a click that did
    // nothing.
    Colors[row] = 0x3366CC;
    ChooseTarget(0);
    const std::int32_t before = Colors[0];
    const std::int32_t texture_before = GivenCellTexture;
    ClickColorsPage(L0() + dx, Top(row) + dy);
    QCOMPARE(Colors[0], copies ? 0x3366CC : before);
    // A swatch click copies the colour alone, never the texture. Copied or not, the bars must
    // agree with target 0: after a copy of 0x3366CC, red is 0xCC and blue 0x33.
    QCOMPARE(GivenCellTexture, texture_before);
    QCOMPARE(d_->hsbColor[0]->value(), Colors[0] & 0xFF);
    QCOMPARE(d_->hsbColor[2]->value(), (Colors[0] >> 16) & 0xFF);
  }

  void colourBarsSetTheWholeColour() {
    // Colour words are 0x00BBGGRR, so bar 0 shows the low byte as red and bar 2 the high byte as
    // blue. Three different bytes reveal any swap.
    Colors[3] = 0x102030;
    ChooseTarget(3);
    QCOMPARE(d_->hsbColor[0]->value(), 0x30);
    QCOMPARE(d_->hsbColor[1]->value(), 0x20);
    QCOMPARE(d_->hsbColor[2]->value(), 0x10);
    QCOMPARE(Colors[3], 0x102030);  // choosing a target changes no colour
    // One step of the green bar adds 0x100 to the word; red and blue must survive it.
    d_->hsbColor[1]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Colors[3], 0x102130);
    QCOMPARE(ColorsPage().surface().Point(L0() + 170, Top(3) + 10), 0x102130);
  }

  void exteriorMarginRecoloursTheMainWindow() {
    ChooseTarget(11);
    // The chart's top is pale, its bottom nearly black.
    QTest::mousePress(d_->picColorpal, Qt::LeftButton, {}, QPoint(10, 4));
    // The chart is its own reference: the pixel under the click must be the colour that was
    // stored.
    QCOMPARE(Colors[11], d_->picColorpal->surface().Point(10, 4));
    QCOMPARE(MarginColorShown(*w_), Colors[11]);
    QCOMPARE(MarginTextColor, 0x000000);
    QTest::mousePress(d_->picColorpal, Qt::LeftButton, {}, QPoint(10, 189));
    QCOMPARE(MarginColorShown(*w_), Colors[11]);
    QCOMPARE(MarginTextColor, 0xFFFFFF);
    // The bars and the swatches recolour it too.
    for (int i = 0; i < 3; ++i) d_->hsbColor[i]->setValue(117);
    // 117 is 0x75, and three of them add up to 351. Margin text is white up to a sum of 350, so
    // this is the darkest grey that still gets black text; 116 would give 348.
    QCOMPARE(Colors[11], 0x757575);
    QCOMPARE(MarginColorShown(*w_), 0x757575);
    QCOMPARE(MarginTextColor, 0x000000);  // 351
    Colors[7] = 0xFFFFFF;
    ClickColorsPage(L0() + 170, Top(7) + 10);
    QCOMPARE(MarginColorShown(*w_), 0xFFFFFF);
    // A click on the chart's frame picks nothing (a null point would be the middle).
    QTest::mousePress(d_->picColorpal, Qt::LeftButton, {}, QPoint(1, 0));
    QTest::mousePress(d_->picColorpal, Qt::LeftButton, {}, QPoint(146, 193));
    // White was set just before, so either click on the frame would show here if it picked a
    // colour.
    QCOMPARE(Colors[11], 0xFFFFFF);
  }

  void presetValues_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<Style>("style");
    // After the twelve colours, the last of them the margin's, come the textures of given cells,
    // unknown cells and grid lines, the 3D cells flag, thickness and 3D flag of the primary and
    // then the secondary lines, and the border. Preset 4 thus has textures 9, 9 and 8, 3D cells,
    // 3D lines of 16 and 0, and no border.
    QTest::newRow("0") << 0
                       << Preset({0xFA7578, 0xFFFFFF, 0xC486FE, 0xF7F4F6, 0x000000, 0x000000, 0x5D5D5D, 0xBB6700,
                                  0x04FB03, 0x46BB00, 0x0000FF, 0xFFC789},
                                 4, 0, 0, -1, 8, 0, 1, 0, 10);
    QTest::newRow("1") << 1
                       << Preset({0xFFFFFF, 0xFFFFFF, 0xCDCDCD, 0x000000, 0x6E6E6E, 0x000000, 0x000000, 0x888888,
                                  0x00FE00, 0x87FC87, 0x0000FF, 0xFFC789},
                                 0, 0, 0, 0, 4, 0, 1, 0, 10);
    QTest::newRow("2 default") << 2
                               << Preset({0x506020, 0x6B7842, 0xFDA236, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000,
                                          0xFFFFFF, 0x00CCCC, 0x008888, 0x0000FF, 0x000000},
                                         0, 0, 0, -1, 8, 0, 0, 0, 10);
    QTest::newRow("3") << 3
                       << Preset({0x2A262B, 0x2A262B, 0xFF8A03, 0x00FEFE, 0xF6F6F6, 0x77FFFF, 0x77FFFF, 0x6E6E6E,
                                  0x007FFF, 0x0465C7, 0x0000FF, 0x000000},
                                 0, 0, 0, 0, 16, -1, 6, -1, 0);
    QTest::newRow("4") << 4
                       << Preset({0xBBB9B9, 0xBBB9B9, 0xFFFF77, 0xD30002, 0x000000, 0x5555FF, 0x000000, 0x6E6E6E,
                                  0x00FFFF, 0x00AAAA, 0x0000FF, 0xCC6E03},
                                 9, 9, 8, -1, 16, -1, 0, -1, 0);
    QTest::newRow("5") << 5
                       << Preset({0x000077, 0x66B3FF, 0x4444FF, 0x11FFFF, 0x000000, 0x003C77, 0x004D99, 0x000000,
                                  0xFF4444, 0xFFB355, 0xFFFFFF, 0xBBBBBB},
                                 7, 7, 7, 0, 20, -1, 6, -1, 0);
    QTest::newRow("6") << 6
                       << Preset({0xFF9411, 0xFFB355, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0x6E6E6E,
                                  0x00FFFF, 0x00AAAA, 0x0000FF, 0x838383},
                                 0, 0, 0, -1, 14, 0, 4, 0, 8);
    QTest::newRow("7") << 7
                       << Preset({0xC0C0C0, 0xC0C0C0, 0xFFFF77, 0x000000, 0xEE0000, 0xC0C0C0, 0xC0C0C0, 0x6E6E6E,
                                  0xFF77FF, 0xFF66BE, 0x0000FF, 0x86004C},
                                 0, 0, 1, -1, 12, 0, 4, 0, 12);
  }
  void presetValues() {
    QFETCH(int, preset);
    QFETCH(Style, style);
    Show(kPagePresetGrids);
    // Start from a style unlike every preset, and settings no preset touches.
    Style odd{};
    // No preset contains this colour or the setting 3, so an element that a preset fails to write
    // keeps its odd value and breaks the comparison.
    odd.fill(0x010203);
    for (int k = 12; k < BoardStyleSize; ++k) odd[k] = 3;
    SetBoardStyle(odd);
    // These differ from what init or a click in the other tests leaves, so a preset that reset
    // them would be noticed.
    ExtMarginThick = 50;
    PencilmarkLayout = 1;
    PencilmarkLines = -1;
    std::int32_t highlights[11];
    HighlightColors[4] = 0x445566;
    std::copy(std::begin(HighlightColors), std::end(HighlightColors), highlights);

    ClickPreset(preset);
    QVERIFY(CurrentBoardStyle() == style);
    ClickPreset(preset);  // twice is once
    QVERIFY(CurrentBoardStyle() == style);

    QCOMPARE(ExtMarginThick, 50);
    QCOMPARE(PencilmarkLayout, 1);
    QCOMPARE(PencilmarkLines, -1);
    QVERIFY(std::equal(std::begin(highlights), std::end(highlights), HighlightColors));
    // The Grid page shows the preset, and the margin has its colour.
    QCOMPARE(d_->lblPrimGridThick->text(), QString::number(PrimGridThick));
    QCOMPARE(d_->lblSecGridThick->text(), QString::number(SecGridThick));
    QCOMPARE(d_->lblThicknessExt3DBorder->text(), QString::number(ExtBorderThick));
    QCOMPARE(d_->lblExtMarginThickness->text(), QString::number(50));
    // The check boxes hold 1 for checked where the settings hold -1, hence the conversion.
    QCOMPARE(d_->chk3DPrimGrid->Value(), Grid3DPrim != 0 ? 1 : 0);
    QCOMPARE(d_->chk3DSelectedCells->Value(), Cells3DSelected != 0 ? 1 : 0);
    QCOMPARE(MarginColorShown(*w_), Colors[11]);
    // The sum of red, green and blue decides the text colour: preset 0's margin 0xFFC789 gives 137
    // + 199 + 255 = 591 and black text, preset 7's 0x86004C gives 76 + 0 + 134 = 210 and white.
    QCOMPARE(MarginTextColor, (Colors[11] & 0xFF) + ((Colors[11] >> 8) & 0xFF) + (Colors[11] >> 16) <= 350 ? 0xFFFFFF : 0);
    // The board was laid out with the preset's lines.
    QCOMPARE(BoardWidth, 4 * PrimGridThick + 6 * SecGridThick + 9 * CellWidth + 2 * ExtBorderThick);
  }

  void presetTwoIsTheDefaultStyle() {
    Show(kPagePresetGrids);
    // init already set the default style, so another preset goes first; otherwise a click on
    // preset 2 that did nothing would pass.
    ClickPreset(5);
    ClickPreset(2);
    const Style shown = CurrentBoardStyle();
    SetDefaultBoardStyle();
    QVERIFY(CurrentBoardStyle() == shown);
  }

  void samplesAreDrawnInTheirStyles() {
    // Each sample stands on its preset's margin colour, and drawing them left
    // the style and the board geometry alone.
    ClickPreset(4);
    // Preset 4 is far from the default, so a drawing routine that put back the default instead of
    // the style in use would be caught.
    const Style style = CurrentBoardStyle();
    const int width = BoardWidth, cell = CellWidth;
    d_->DrawPresetSamples();
    QVERIFY(CurrentBoardStyle() == style);
    QCOMPARE(BoardWidth, width);
    QCOMPARE(CellWidth, cell);
    // These are the last colours of the eight presets in presetValues_data and have to change
    // along with them.
    const std::int32_t margins[8] = {0xFFC789, 0xFFC789, 0x000000, 0x000000, 0xCC6E03, 0xBBBBBB, 0x838383, 0x86004C};
    for (int i = 0; i < 8; ++i) QCOMPARE(d_->picPresetGrid[i]->surface().Point(1, 1), margins[i]);
  }

  void tabFocusDrawsTheBoxWithoutApplying() {
    Show(kPagePresetGrids);
    // Keyboard focus works only in the active window, so the test waits for that before it sends
    // keys.
    d_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d_));
    SurfaceWidget& page = *d_->picTabPresetGrids();
    d_->picPresetGrid[0]->setFocus(Qt::OtherFocusReason);
    const Style before = CurrentBoardStyle();
    QTest::keyClick(d_->picPresetGrid[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d_->picPresetGrid[1]);
    QVERIFY(CurrentBoardStyle() == before);
    const QWidget& p1 = *d_->picPresetGrid[1];
    const std::int32_t fore = FromQColor(page.palette().color(QPalette::WindowText));
    // The box runs 5 pixels outside the picture on each side. The picture's last pixel is at width
    // - 1, so width + 4 is also 5 beyond it.
    QCOMPARE(page.surface().Point(p1.x() - 5, p1.y() - 5), fore);
    QCOMPARE(page.surface().Point(p1.x() + p1.width() + 4, p1.y() + p1.height() + 4), fore);
    // The box of picture 0 is gone.
    const QWidget& p0 = *d_->picPresetGrid[0];
    QCOMPARE(page.surface().Point(p0.x() - 5, p0.y() - 5), page.surface().BackColor());
    // The scroll bar is shown only to have something that is not a picture take the focus; the box
    // must then disappear.
    d_->vsbTabContainer->show();
    d_->vsbTabContainer->setFocus(Qt::TabFocusReason);
    QCOMPARE(page.surface().Point(p1.x() - 5, p1.y() - 5), page.surface().BackColor());
    d_->picPresetGrid[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d_->picPresetGrid[1], Qt::Key_A);
    QVERIFY(CurrentBoardStyle() == before);
    QTest::keyClick(d_->picPresetGrid[1], Qt::Key_Space);
    // Presets 0 and 1 share this margin colour, so the thickness of 4 is what proves preset 1 was
    // applied; preset 0 and the default have 8.
    QCOMPARE(Colors[11], 0xFFC789);
    QCOMPARE(PrimGridThick, 4);
    // Without this reset the check after Return would pass on what Space had already applied.
    SetDefaultBoardStyle();
    QTest::keyClick(d_->picPresetGrid[1], Qt::Key_Return);
    QCOMPARE(PrimGridThick, 4);
  }

  void runningSearchRefusesRedraws() {
    GridArray grid;
    // Copies the 100 elements of the grid as one flat run, to prove at the end that the refused
    // actions left the puzzle alone.
    std::copy(&Grid[0][0], &Grid[0][0] + 100, &grid[0][0]);
    const Style before = CurrentBoardStyle();
    const int board_width = BoardWidth;
    // From here on each way to change the style is tried once: a preset, a colour bar, the chart,
    // a texture tile, a swatch and a thickness bar. None may store anything.
    Searching = -1;
    Show(kPagePresetGrids);
    ClickPreset(4);
    Show(kPageColors);
    ChooseTarget(0);
    d_->hsbColor[0]->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(d_->hsbColor[0]->value(), Colors[0] & 0xFF);  // the bar went back
    QTest::mousePress(d_->picColorpal, Qt::LeftButton, {}, QPoint(30, 30));
    const QPoint tile = PaletteTile(5);
    ClickColorsPage(tile.x(), tile.y());
    ClickColorsPage(L0() + 170, Top(3) + 10);
    Show(kPageGrid);
    d_->hsbPrimGridThick->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(d_->hsbPrimGridThick->value(), PrimGridThick);
    // Cleared before the final comparisons; if a check above returns early, init does it before
    // the next test.
    Searching = 0;
    QVERIFY(CurrentBoardStyle() == before);
    QCOMPARE(BoardWidth, board_width);
    QVERIFY(std::equal(&grid[0][0], &grid[0][0] + 100, &Grid[0][0]));
  }

  void textureOutsideTheStripDrawsNone() {
    Colors[0] = 0x00FF00;
    // The strip holds tiles 0..12, so 13 is the first number past its end; the others try a
    // negative and a huge one.
    for (std::int32_t texture : {13, -1, 2000000000}) {
      GivenCellTexture = texture;
      // Assigning the global repaints nothing, so the paint routine is called directly. Pure green
      // in the swatch then shows that no pattern was laid over it.
      d_->picTabTableColors_Paint();
      QCOMPARE(ColorsPage().surface().Point(L0() + 160, Top(0) + 5), 0x00FF00);
    }
    GivenCellTexture = 0;
  }

  void screenshots() {
    // Makes the dialog at least 470 pixels high so that the pictures show more of the pages.
    d_->resize(d_->width(), std::max(d_->height(), 470));
    const int pages[3] = {kPagePresetGrids, kPageGrid, kPageColors};
    const char* names[3] = {"preset_grids", "grid", "colors"};
    for (int i = 0; i < 3; ++i) {
      Show(pages[i]);
      // Lets pending paint events run before the page is grabbed. The pictures are for looking at;
      // the test fails only if one cannot be saved.
      QTest::qWait(20);
      const QString path = QString(QUILL_OUTPUT_DIR) + "/configure_page_" + names[i] + ".png";
      QVERIFY(d_->grab().save(path));
    }
  }
};

}  // namespace quill


// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file, not in a header.
QTEST_MAIN(quill::BoardStylePagesTest)
#include "board_style_pages_test.moc"
