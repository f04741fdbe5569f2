// The Preset Grids page: eight pictures of a sample board, each in one of
// the preset styles; choosing one sets the whole board style at once.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "config/board_style.h"
#include "config/configure.h"
#include "engine/grid.h"
#include "game/settings.h"
#include "game/view.h"
#include "platform/units.h"
#include "window/board_layout.h"
#include "window/main_window.h"

namespace quill {
namespace {

constexpr std::int32_t kPageGrey = 0xC0C0C0;

// The sample board: a solved grid and, per cell, what shows of it: g a
// given, v a placed value, p pencil marks, s the selected cell, . nothing.
constexpr const char* kSampleDigits =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr const char* kSampleShown =
    "g.pgv.p.g"
    ".vg..pgv."
    "p.g.v.g.p"
    "gv..g.p.v"
    ".pg.s.gp."
    "v.p.g..vg"
    "p.g.v.g.p"
    ".vgp..gv."
    "g.p.vgp.g";

void FillSampleGrid() {
  for (auto& column : Grid) std::fill(std::begin(column), std::end(column), 0);
  for (int k = 0; k < 81; ++k) {
    const int r = k / 9 + 1, c = k % 9 + 1, d = kSampleDigits[k] - '0';
    CellWord& word = Grid[c][r];
    switch (kSampleShown[k]) {
      case 'g': word = CellGiven | Pow2[d]; break;
      case 'v': word = Pow2[d]; break;
      case 's': word = CellSelected | Pow2[d] | Pow2[d % 9 + 1]; break;
      case 'p': word = Pow2[d] | Pow2[(d + 2) % 9 + 1] | Pow2[(d + 5) % 9 + 1]; break;
      default: break;
    }
  }
}

// Everything the sample drawing changes and puts back: the style, the board
// geometry of the last layout, the grid and the view settings the painter reads.
struct PainterState {
  BoardStyle style = CurrentBoardStyle();
  std::int32_t cell_width = CellWidth, cell_height = CellHeight;
  double fonts[4] = {DigitFontSize, PairFontSize, QuadFontSize, MarkFontSize};
  std::int32_t board[4] = {BoardWidth, BoardHeight, BoardLeft, BoardTop};
  std::int32_t toolbar_width = ToolbarWidth;
  std::int32_t tool_left[15], tool_width[15];
  GridArray grid;
  std::int32_t view_mask = ViewMask, strong_links = StrongLinks, chain = FoundCol[0];
  std::int32_t margin = ExtMarginThick, show_toolbar = ShowToolbar;

  PainterState() {
    std::copy(std::begin(ToolLeft), std::end(ToolLeft), tool_left);
    std::copy(std::begin(ToolWidth), std::end(ToolWidth), tool_width);
    std::copy(&Grid[0][0], &Grid[0][0] + 100, &grid[0][0]);
  }
  ~PainterState() {
    SetBoardStyle(style);
    CellWidth = cell_width;
    CellHeight = cell_height;
    DigitFontSize = fonts[0];
    PairFontSize = fonts[1];
    QuadFontSize = fonts[2];
    MarkFontSize = fonts[3];
    BoardWidth = board[0];
    BoardHeight = board[1];
    BoardLeft = board[2];
    BoardTop = board[3];
    ToolbarWidth = toolbar_width;
    std::copy(std::begin(tool_left), std::end(tool_left), ToolLeft);
    std::copy(std::begin(tool_width), std::end(tool_width), ToolWidth);
    std::copy(&grid[0][0], &grid[0][0] + 100, &Grid[0][0]);
    ViewMask = view_mask;
    StrongLinks = strong_links;
    FoundCol[0] = chain;
    ExtMarginThick = margin;
    ShowToolbar = show_toolbar;
  }
  PainterState(const PainterState&) = delete;
  PainterState& operator=(const PainterState&) = delete;
};

// The sample is painted three times larger than shown, so thick lines and
// digits keep their proportions, then reduced onto the margin colour.
constexpr int kSampleScale = 3, kSampleMargin = 5;

void PaintSample(Surface& picture, const Surface& strip) {
  const int inner = std::min(picture.Width(), picture.Height()) - 2 * kSampleMargin;
  LayoutBoard(inner * kSampleScale, inner * kSampleScale, 0);
  Surface build(BoardWidth, BoardHeight);
  PaintBoard(build, strip, BoardHost{});
  const QImage reduced = build.Image().scaled(BoardWidth / kSampleScale, BoardHeight / kSampleScale,
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picture.SetBackColor(Colors[11]);
  picture.Clear();
  QPainter painter(&picture.Image());
  painter.drawImage((picture.Width() - reduced.width()) / 2, (picture.Height() - reduced.height()) / 2, reduced);
}

// A dotted outline, every other pixel, and all four corners.
void DottedBox(Surface& s, int x1, int y1, int x2, int y2, std::int32_t color) {
  s.PSet(x2, y2, color);
  for (int x = x1; x <= x2; ++x)
    if ((x - x1) % 2 == 0) {
      s.PSet(x, y1, color);
      s.PSet(x, y2, color);
    }
  for (int y = y1; y <= y2; ++y)
    if ((y - y1) % 2 == 0) {
      s.PSet(x1, y, color);
      s.PSet(x2, y, color);
    }
}

}  // namespace

void frmConfigure::BuildPresetGridsPage() {
  SurfaceWidget* page = picTabPresetGrids();
  page->surface().SetBackColor(kPageGrey);
  for (int i = 0; i < BoardStylePresetCount; ++i) {
    auto* picture = new SurfaceWidget(page);
    picPresetGrid[i] = picture;
    const int size = i == 7 ? 129 : 130;
    picture->SetSurfaceSize(size, size);
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setCursor(Qt::PointingHandCursor);
    new EventHook(*picture, [this, i, picture](QEvent& event) {
      switch (event.type()) {
        case QEvent::FocusIn:
          picPresetGrid_GotFocus(i);
          return false;
        case QEvent::MouseButtonPress:
          picture->setFocus(Qt::MouseFocusReason);
          return true;
        case QEvent::MouseButtonRelease:
          if (picture->rect().contains(static_cast<QMouseEvent&>(event).position().toPoint())) picPresetGrid_Click(i);
          return true;
        case QEvent::KeyPress: {
          const int key = static_cast<QKeyEvent&>(event).key();
          const int code = key == Qt::Key_Space ? 32 : key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : 0;
          if (code == 0) return false;
          picPresetGrid_KeyPress(i, code);
          return true;
        }
        default:
          return false;
      }
    });
  }
  // The focus box goes when the container's scroll bar takes the focus.
  new EventHook(*vsbTabContainer, [page](QEvent& event) {
    if (event.type() == QEvent::FocusIn) {
      page->surface().Clear();
      page->Refresh();
    }
    return false;
  });
  DrawPresetSamples();
}

void frmConfigure::DrawPresetSamples() {
  // The painter reads the grid, which a running search is rewriting.
  if (SearchRunning()) return;
  const PainterState saved;
  FillSampleGrid();
  ViewMask = ViewAllDigits;
  StrongLinks = 0;
  FoundCol[0] = 0;
  ExtMarginThick = 0;
  ShowToolbar = 0;
  for (int i = 0; i < BoardStylePresetCount; ++i) {
    ApplyBoardStylePreset(i);
    PaintSample(picPresetGrid[i]->surface(), main().board().texture());
    picPresetGrid[i]->Refresh();
  }
}

void frmConfigure::picPresetGrid_GotFocus(int index) {
  if (index < 0 || index >= BoardStylePresetCount) return;
  SurfaceWidget& page = *picTabPresetGrids();
  Surface& s = page.surface();
  s.Clear();
  const QWidget& picture = *picPresetGrid[index];
  const std::int32_t fore = FromQColor(page.palette().color(QPalette::WindowText));
  DottedBox(s, picture.x() - 5, picture.y() - 5, picture.x() + picture.width() + 4, picture.y() + picture.height() + 4,
            fore);
  page.Refresh();
}

void frmConfigure::picPresetGrid_KeyPress(int index, int key_ascii) {
  if (key_ascii == 32 || key_ascii == 13) picPresetGrid_Click(index);
}

void frmConfigure::picPresetGrid_Click(int index) {
  if (index < 0 || index >= BoardStylePresetCount) return;
  picPresetGrid_GotFocus(index);
  // A preset lays out and redraws the board: not while a search runs.
  if (SearchRunning()) return;
  ApplyBoardStylePreset(index);
  const std::int32_t was_updating = Updating;
  Updating = -1;
  const auto check = [](CheckBox& box, std::int32_t flag) { box.SetValue(flag != 0 ? 1 : 0); };
  check(*chk3DExposedCells, Cells3DGiven);
  check(*chk3DUnknownCells, Cells3DUnknown);
  check(*chk3DSelectedCells, Cells3DSelected);
  hsbPrimGridThick->SetValue(PrimGridThick);
  check(*chk3DPrimGrid, Grid3DPrim);
  hsbSecGridThick->SetValue(SecGridThick);
  check(*chk3DSecGrid, Grid3DSec);
  hsbThicknessExt3dBorder->SetValue(ExtBorderThick);
  hsbExtMarginThickness->SetValue(ExtMarginThick);
  Updating = was_updating;
  main().LayoutBoard();
  main().DrawBoard();
  main().ApplyMarginColor();
  picTabTableColors_Paint();
}

}  // namespace quill
