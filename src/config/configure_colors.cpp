// The Colors page: the twelve board colours with their swatches, the colour
// chart, the red, green and blue bars and the texture palette. The page is
// a drawing surface: the handlers draw into it and refresh it.
#include <QColor>
#include <QMouseEvent>

#include "config/board_style.h"
#include "config/configure.h"
#include "game/settings.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "window/main_window.h"
#include "window/textures.h"

namespace quill {
namespace {

// Edits the twelve entries of Colors and the three texture numbers. ColorTarget says which entry
// is being changed: choosing an option sets it, and the chart, the bars or a click on another
// swatch then write a colour into it. Each accepted edit is stored at once, shown on the page and
// followed by DrawBoard, while a running search blocks it. The bars both show and change the
// colour, so Updating is raised whenever code moves them.
constexpr std::int32_t kPageGrey = 0xC0C0C0;
// The order is that of Colors, so a caption's index is its target number. The doubled && shows as
// a single ampersand, since Qt takes a lone one as an access key mark.
constexpr const char* kTargetCaptions[12] = {
    " Given cells",     " Unknown cells",       " Selected cells",        " Given numbers",
    " Unknown numbers", " Primary grid lines",  " Secondary grid lines",  " Pencilmark grid lines",
    " Hi-lites 1",      " Hi-lites 2",          " Alerts && links",       " Exterior margins"};

// The chart: 12 hue columns and a grey one, 11 pixels wide, each of 19
// steps 10 pixels high from a pale tint through the full colour to nearly
// black; inside a 2-pixel sunken frame.
constexpr int kChartWidth = 143, kChartHeight = 190, kChartFrame = 2;
// The chart size must stay divisible by these: 143 / 13 gives cells 11 wide and 190 / 19 cells 10
// high, with no rest.
constexpr int kChartColumns = 13, kChartSteps = 19;

void DrawColorChart(Surface& chart) {
  chart.SetBackColor(kPageGrey);
  chart.Clear();
  const int cw = kChartWidth / kChartColumns, ch = kChartHeight / kChartSteps;
  for (int column = 0; column < kChartColumns; ++column) {
    for (int step = 0; step < kChartSteps; ++step) {
      // Runs from 0 in the top row to 1 in the bottom row. Row 9 gives 0.5, which means grey 128
      // in the last column and lightness 0.5, the full colour, in the others.
      const double t = static_cast<double>(step) / (kChartSteps - 1);
      QColor color;
      if (column == kChartColumns - 1) {
        const int grey = static_cast<int>(255 * (1 - t) + 0.5);
        color = QColor(grey, grey, grey);
      } else {
        // Column 0 is red at 0 degrees and column 11 magenta at 300. Stopping there avoids a
        // second red at 360. fromHslF wants the hue as 0..1, hence the division.
        const double hue = 300.0 * column / (kChartColumns - 2) / 360.0;
        color = QColor::fromHslF(static_cast<float>(hue), 1.0f, static_cast<float>(0.95 - 0.9 * t));
      }
      const int x = kChartFrame + column * cw, y = kChartFrame + step * ch;
      chart.FillBox(x, y, x + cw - 1, y + ch - 1, FromQColor(color));
    }
  }
  DrawBevel(chart, 0, kChartFrame, kChartFrame, kChartWidth, kChartFrame, kChartHeight);
}

// Red sits in the lowest byte: Rgb(255, 128, 0) is 0x0080FF. Each part must be 0..255, or it would
// spill into its neighbour.
std::int32_t Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

bool ValidTarget(int target) { return target >= 0 && target < 12; }

// The texture a textured target shows, -1 for none (also for a stored
// number outside the strip).
int TextureOf(int target) {
  const int texture = target == 0   ? GivenCellTexture
                      : target == 1 ? UnknownCellTexture
                      : target == 5 || target == 6 ? GridLineTexture
                                                    : -1;
  return texture >= 0 && texture < TextureCount ? texture : -1;
}

// Swatch i right of its option: the bevel and the colour.
void DrawSwatch(Surface& s, const QWidget& option, int l0, std::int32_t color) {
  DrawBevel(s, 0, 2, l0 + 157, 39, option.y() + 1, option.height() - 1);
  s.FillBox(l0 + 157, option.y() + 1, l0 + 195, option.y() + option.height() - 1, color);
}

// The texture of a textured target over its swatch; none for -1.
void DrawSwatchTexture(Surface& s, const QWidget& option, int l0, const Surface& strip, int texture) {
  // The texture is ANDed with what is already there, so the swatch's colour has to be drawn first;
  // white texture pixels leave it unchanged.
  if (texture >= 0)
    BitBlt(s, l0 + 157, option.y(), 39, option.height(), strip, 0, TextureTile * texture, RasterOp::SourceAnd);
}

// The chosen target among those that carry a texture (0, 1, 5, 6), -1 for none.
int ChosenTexturedTarget(const std::array<OptionButton*, 12>& options) {
  for (int target : {0, 1, 5, 6})
    if (options[target]->Value()) return target;
  return -1;
}

}  // namespace

void frmConfigure::BuildColorsPage() {
  SurfaceWidget* page = picTabTableColors();
  page->surface().SetBackColor(kPageGrey);
  for (int i = 0; i < 12; ++i) {
    optTableColors[i] = new OptionButton(kTargetCaptions[i], page);
    optTableColors[i]->resize(152, 25);
  }
  optTableColors[0]->SetValue(true);
  ColorTarget = 0;
  picColorpal = new SurfaceWidget(page);
  picColorpal->SetSurfaceSize(kChartWidth + 2 * kChartFrame, kChartHeight + 2 * kChartFrame);
  DrawColorChart(picColorpal->surface());
  picColorpal->setCursor(Qt::CrossCursor);
  for (int i = 0; i < 3; ++i) {
    hsbColor[i] = new ScrollBar(Qt::Horizontal, 0, 255, 1, 10, page);
    hsbColor[i]->resize(147, 9);
    hsbColor[i]->Change = [this] { hsbColor_Change(); };
  }
  // Attached after the bars exist, so that the SetValue above cannot reach optTableColors_Click
  // while hsbColor still holds null pointers.
  for (int i = 0; i < 12; ++i) optTableColors[i]->Click = [this, i] { optTableColors_Click(i); };
  // The hook belongs to the chart and goes with it. Subtracting the frame makes (0, 0) the first
  // coloured pixel, and a press on the frame comes out negative or past the chart's size.
  new EventHook(*picColorpal, [this](QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress) return false;
    const QPoint at = static_cast<QMouseEvent&>(event).position().toPoint();
    picColorpal_MouseDown(at.x() - kChartFrame, at.y() - kChartFrame);
    return true;
  });
  new EventHook(*page, [this](QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress) return false;
    const QPoint at = static_cast<QMouseEvent&>(event).position().toPoint();
    picTabTableColors_MouseDown(at.x(), at.y());
    return true;
  });
}

void frmConfigure::SetColorScrollbars() {
  if (!ValidTarget(ColorTarget)) return;
  // The old value is put back at the end instead of 0, so a caller that had already raised
  // Updating keeps its guard.
  const std::int32_t was_updating = Updating;
  Updating = -1;
  const std::int32_t color = Colors[ColorTarget];
  // Without Updating, moving the first bar would run hsbColor_Change and store the new red with
  // the old green and blue. A colour of 0x0080FF sets the bars to 255, 128 and 0.
  hsbColor[0]->SetValue(color & 0xFF);
  hsbColor[1]->SetValue((color & 0xFF00) / 256);
  hsbColor[2]->SetValue((color & 0xFF0000) / 65536);
  Updating = was_updating;
}

void frmConfigure::optTableColors_Click(int index) {
  if (!ValidTarget(index)) return;
  ColorTarget = index;
  SetColorScrollbars();
  picTabTableColors_Paint();
}

void frmConfigure::hsbColor_Change() {
  if (Updating != 0 || !ValidTarget(ColorTarget)) return;
  if (SearchRunning()) {
    // No colour changes under a running search: the bars show the stored colour again.
    SetColorScrollbars();
    return;
  }
  Colors[ColorTarget] = Rgb(hsbColor[0]->value(), hsbColor[1]->value(), hsbColor[2]->value());
  Surface& s = picTabTableColors()->surface();
  const int l0 = optTableColors[0]->x();
  const QWidget& option = *optTableColors[ColorTarget];
  // Only the swatch of the changed target is redrawn, the colour before its texture, which spares
  // a full page repaint for every step of a bar.
  DrawSwatch(s, option, l0, Colors[ColorTarget]);
  DrawSwatchTexture(s, option, l0, main().board().texture(), TextureOf(ColorTarget));
  picTabTableColors()->Refresh();
  if (ColorTarget == 11) main().ApplyMarginColor();
  main().DrawBoard();
}

void frmConfigure::picColorpal_MouseDown(int x, int y) {
  if (x < 0 || y < 0 || x >= kChartWidth || y >= kChartHeight) return;  // the frame
  if (!ValidTarget(ColorTarget) || SearchRunning()) return;
  // The colour is read back from the drawn chart, so the frame is added again. A press at (60, 95)
  // falls in column 5, row 9.
  Colors[ColorTarget] = picColorpal->surface().Point(x + kChartFrame, y + kChartFrame);
  SetColorScrollbars();
  if (ColorTarget == 11) main().ApplyMarginColor();
  picTabTableColors_Paint();
  main().DrawBoard();
}

void frmConfigure::picTabTableColors_MouseDown(int x, int y) {
  const int cl = picColorpal->x(), ct = picColorpal->y(), cw = picColorpal->width();
  const int l0 = optTableColors[0]->x();
  // The palette's area is 144 x 96 pixels, from cl + 2 and ct + 239, and must match where
  // picTabTableColors_Paint draws it.
  if (cl + 1 < x && x < cl + cw - 1 && ct + 238 < y && y < ct + 335) {
    const int chosen = ChosenTexturedTarget(optTableColors);
    // With a target that carries no texture the palette is not drawn, so a press there does
    // nothing.
    if (chosen < 0 || SearchRunning()) return;
    // Three tiles of 48 x 24 a row, four rows. A press at cl + 100, ct + 290 is in row 2, column
    // 2, which gives texture 8; the last tile is 11.
    const int texture = 3 * ((y - ct - 239) / 24) + (x - cl - 2) / 48;
    if (chosen == 0) {
      GivenCellTexture = texture;
    } else if (chosen == 1) {
      UnknownCellTexture = texture;
    } else {
      // Targets 5 and 6, the primary and secondary grid lines, share this one texture.
      GridLineTexture = texture;
    }
  } else {
    // From here on the press is tested against the swatches, which cover x l0 + 157 to l0 + 195.
    if (x <= l0 + 156 || x >= l0 + 196) return;
    int source = -1;
    for (int i = 0; i < 12 && source < 0; ++i) {
      const QWidget& option = *optTableColors[i];
      if (option.y() < y && y < option.y() + option.height()) source = i;
    }
    if (source < 0 || !ValidTarget(ColorTarget) || SearchRunning()) return;
    // A press on a swatch copies its colour into the chosen target; it does not choose that
    // swatch's target.
    Colors[ColorTarget] = Colors[source];
    if (ColorTarget == 11) main().ApplyMarginColor();
    SetColorScrollbars();
  }
  picTabTableColors_Paint();
  main().DrawBoard();
}

void frmConfigure::picTabTableColors_Paint() {
  SurfaceWidget& page = *picTabTableColors();
  Surface& s = page.surface();
  s.SetBackColor(kPageGrey);
  s.Clear();
  const int l0 = optTableColors[0]->x();
  // All colours go down before the textures, which are combined with them.
  for (int i = 0; i < 12; ++i) DrawSwatch(s, *optTableColors[i], l0, Colors[i]);
  const Surface& strip = main().board().texture();
  for (int target : {0, 1, 5, 6}) DrawSwatchTexture(s, *optTableColors[target], l0, strip, TextureOf(target));
  if (ChosenTexturedTarget(optTableColors) >= 0) {
    const int cl = picColorpal->x(), ct = picColorpal->y();
    DrawBevel(s, 0, 2, cl + 2, 144, ct + 239, 96);
    // Tile k goes to column k % 3 and row k / 3, the reverse of the sum in
    // picTabTableColors_MouseDown. A plain copy is used, as no target colour lies underneath.
    for (int k = 0; k < 12; ++k)
      BitBlt(s, cl + 2 + 48 * (k % 3), ct + 239 + 24 * (k / 3), 48, 24, strip, 0, TextureTile * k,
             RasterOp::SourceCopy);
  }
  page.Refresh();
}

}  // namespace quill
