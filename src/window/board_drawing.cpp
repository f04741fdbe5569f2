/*
 * Paints the layers of the board into the build surface from the global settings, Grid and the
 * CellGeometry. Grid lines have to come before cells, because the line texture is laid over the
 * whole picture and the cell backgrounds then cover it; digits come after cells, because text has
 * no background of its own. PencilmarkPosition and MarkAnchor work out where a digit goes,
 * relative to its cell. The functions keep nothing between calls but change the surface's pen
 * width, font size, fore colour and current point.
 */
#include "window/board_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "engine/grid.h"
#include "engine/technique.h"
#include "engine/util.h"
#include "game/settings.h"
#include "game/view.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "window/textures.h"
#include "window/win_animation.h"

namespace quill {
namespace {

int LowestCandidate(CellWord word) {
  for (int d = 1; d <= 9; ++d)
    if (word & Pow2[d]) return d;
  return 0;
}

// Cell background while the win animation runs, by phase; -1 leaves the cell as it is.
std::int32_t WinFill(int c, int r) {
  // Phases 1 and 3 colour square rings round the centre, entry 5 at (5, 5) down to entry 1 on the
  // rim. Phase 6 multiplies the box row by the box column: c = 4, r = 7 gives 3 * 2 = 6.
  switch (WinAnim[0]) {
    case 0: return RandomPaletteColor();
    case 1:
    case 3: return WinAnim[5 - std::max(std::abs(c - 5), std::abs(r - 5))];
    case 2: return WinAnim[c];
    case 4: return WinAnim[r];
    case 5: return (c + r) % 2 == 0 ? WinAnim[1] : WinAnim[2];
    case 6: return WinAnim[(r + 2) / 3 * ((c + 2) / 3)];
    default: return -1;
  }
}

// Texture numbers outside the strip (a damaged settings file) lay no texture.
bool ValidTexture(int texture) { return texture >= 0 && texture < TextureCount; }

// Lays tile `texture` over the cell, tiles starting at the cell's own corner.
void LayTexture(Surface& build, const Surface& strip, const CellGeometry& cells, int texture, int x, int y) {
  if (!ValidTexture(texture)) return;
  const int w = cells.width, h = cells.height;
  // The last tile is cut at the cell's edge: a cell 50 wide with tiles of, say, 32 takes 32 and
  // then 18. ANDing can only clear bits, so the background must be there first.
  for (int ty = y; ty <= y + h; ty += TextureTile)
    for (int tx = x; tx <= x + w; tx += TextureTile) {
      const int bw = std::min({TextureTile, w, x + w - tx});
      const int bh = std::min({TextureTile, h, y + h - ty});
      BitBlt(build, tx, ty, bw, bh, strip, 0, TextureTile * texture, RasterOp::SourceAnd);
    }
}

void PaintPrimaryLines(Surface& build, const CellGeometry& cells) {
  const int p = PrimGridThick, s = SecGridThick, w = cells.width, h = cells.height, b = ExtBorderThick;
  if (p <= 0) return;
  for (int c0 = 1; c0 <= 7; c0 += 3)
    for (int r0 = 1; r0 <= 7; r0 += 3) {
      const int x = cells.Left(c0), y = cells.Top(r0), bw = 3 * w + 2 * s, bh = 3 * h + 2 * s;
      if (Grid3DPrim) {
        Draw3DGridFrame(build, 0, p / 2, x, bw, y, bh);
      } else {
        build.FillBox(x - p, y - p, x + bw + p - 1, y - 1, Colors[5]);
        build.FillBox(x - p, y - p, x - 1, y + bh + p - 1, Colors[5]);
      }
    }
  // Last column and row of the grid: four thick lines, six thin ones and nine cells after the
  // border. With b = 4, p = 4, s = 2 and w = 40, x1 is 4 + 16 + 12 + 360 - 1 = 391.
  const int x1 = b + 4 * p + 6 * s + 9 * w - 1, y1 = b + 4 * p + 6 * s + 9 * h - 1;
  if (Grid3DPrim) {
    // Outer half of the rim; the frames round the boxes drew the inner half.
    Draw3DGridFrame(build, 1, p / 2, b + p / 2, 3 * p + 6 * s + 9 * w, b + p / 2, 3 * p + 6 * s + 9 * h);
  } else {
    build.FillBox(b + p, y1 - p + 1, x1, y1, Colors[5]);
    build.FillBox(x1 - p + 1, b + p, x1, y1, Colors[5]);
  }
}

void PaintSecondaryLines(Surface& build, const CellGeometry& cells) {
  const int s = SecGridThick, w = cells.width, h = cells.height;
  if (s <= 0) return;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const int x = cells.Left(c), y = cells.Top(r);
      const bool first_c = c % 3 == 1, first_r = r % 3 == 1;
      // A flat line is one run across a box, so only the box's first cell in that row draws it;
      // 3-D lines go cell by cell.
      if (first_c && !first_r && !Grid3DSec) build.FillBox(x, y - s, x + 3 * w + 2 * s - 1, y - 1, Colors[6]);
      if (!first_c && Grid3DSec) Draw3DVerticalLine(build, 0, s / 2, x - s, 0, y, h);
      if (first_r && !first_c && !Grid3DSec) build.FillBox(x - s, y, x - 1, y + 3 * h + 2 * s - 1, Colors[6]);
      if (!first_r && Grid3DSec) Draw3DHorizontalLine(build, 0, s / 2, x, w, y - s, 0);
    }
}

void PaintGridTexture(Surface& build, const Surface& strip) {
  if (!ValidTexture(GridLineTexture)) return;
  const int b = ExtBorderThick;
  for (int ty = 0; ty <= build.Height(); ty += TextureTile)
    for (int tx = 0; tx <= build.Width(); tx += TextureTile)
      BitBlt(build, b + tx, b + ty, TextureTile, TextureTile, strip, 0, TextureTile * GridLineTexture,
             RasterOp::SourceAnd);
}

// The user colour of a cell, -1 for none; indexes 12..15 (a damaged game
// file) count as none.
std::int32_t UserColor(CellWord word) {
  const int i = (word & CellColorIndex) >> CellColorShift;
  if (i >= 1 && i <= 9) return HighlightColors[i];
  if (i == 10) return Colors[8];
  if (i == 11) return Colors[9];
  return -1;
}

void PaintCell(Surface& build, const Surface& strip, const CellGeometry& cells, const CellLook& look, int c,
               int r) {
  const int x = cells.Left(c), y = cells.Top(r), w = cells.width, h = cells.height;
  const CellWord word = Grid[c][r];
  const bool given = word & CellGiven;
  // What of the selection, highlights and alert the look shows.
  const CellWord marks = look.plain ? 0 : word;
  // The first match wins: animation, selection, highlight A, highlight B, user colour, then the
  // plain background, the one case that gets a texture.
  if (look.win_animation) {
    const std::int32_t fill = WinFill(c, r);
    if (fill >= 0) build.FillBox(x, y, x + w - 1, y + h - 1, fill);
  } else if (marks & CellSelected) {
    build.FillBox(x, y, x + w - 1, y + h - 1, Colors[2]);
  } else if (marks & CellHighlightA) {
    build.FillBox(x, y, x + w - 1, y + h - 1, Colors[8]);
  } else if (marks & CellHighlightB) {
    build.FillBox(x, y, x + w - 1, y + h - 1, Colors[9]);
  } else if (const std::int32_t user = UserColor(marks); user >= 0) {
    build.FillBox(x, y, x + w - 1, y + h - 1, user);
  } else {
    build.FillBox(x, y, x + w - 1, y + h - 1, given ? Colors[0] : Colors[1]);
    LayTexture(build, strip, cells, given ? GivenCellTexture : UnknownCellTexture, x, y);
  }

  if (marks & CellSelected) {
    // DrawBevel paints outside its rectangle, so insetting by 2 puts both rings on the cell's own
    // rim: a cell at x = 100, 40 wide, gets them in columns 100, 101, 138 and 139.
    if (Cells3DSelected) DrawBevel(build, 0, 2, x + 2, w - 4, y + 2, h - 4);
  } else if (given ? Cells3DGiven : Cells3DUnknown) {
    DrawBevel(build, 1, 2, x + 2, w - 4, y + 2, h - 4);
  }

  if (marks & CellAlert) {
    // Ellipse takes the longer radius whichever way the aspect goes. A 40 x 30 cell has aspect
    // 0.75 and gets a radius of 19, one less than half the width to leave room for the thicker
    // pen.
    const int radius = std::max(std::max(w, h) / 2, 1);
    build.SetPenWidth(2);
    build.Ellipse(x + w / 2, y + h / 2, radius - 1, Colors[10], static_cast<double>(h) / w);
    // Back to 1, or the bevels of the next cells would be drawn two pixels thick.
    build.SetPenWidth(1);
  }
}

// Writes one digit centred on (ax, ay).
void WriteDigit(Surface& build, int digit, int ax, int ay) {
  const QString t = QString::number(digit);
  // Text 9 wide and 16 high centred on (20, 20) starts at (16, 12).
  build.SetCurrentPoint(ax - RoundToInt(build.TextWidth(t)) / 2, ay - RoundToInt(build.TextHeight(t)) / 2);
  build.Print(t);
}

void CandidateLines(Surface& build, const CellGeometry& cells, int n, int x, int y) {
  if (ViewMask != ViewAllDigits || !PencilmarkLines) return;
  const int w = cells.width, h = cells.height, color = Colors[7];
  if (n == 2) {
    build.Line(x, y + h, x + w, y - 1, color);
  } else if (n <= 4) {
    // Line omits its last point, so a run to x + w ends on the cell's last column.
    build.Line(x, y + h / 2, x + w, y + h / 2, color);
    build.Line(x + w / 2, y, x + w / 2, y + h, color);
  } else {
    build.Line(x, y + h / 3, x + w, y + h / 3, color);
    build.Line(x, y + 2 * h / 3, x + w, y + 2 * h / 3, color);
    build.Line(x + w / 3, y, x + w / 3, y + h, color);
    build.Line(x + 2 * w / 3, y, x + 2 * w / 3, y + h, color);
  }
}

void PaintCellDigits(Surface& build, const CellGeometry& cells, const CellLook& look, int c, int r) {
  const int x = cells.Left(c), y = cells.Top(r);
  const CellWord word = Grid[c][r];
  const bool given = word & CellGiven;
  const auto shown = [&look](int d) { return look.all_digits || (ViewMask & Pow2[d]); };
  build.SetForeColor(look.win_animation ? PaletteColor(0) : Colors[given ? 3 : 4]);
  const int n = given ? 1 : CountCandidates(c, r);
  if (n == 0) return;
  const int lowest = LowestCandidate(word);
  if (n == 1) {
    if (lowest == 0 || !shown(lowest)) return;  // a given without a candidate shows nothing
    const PencilmarkPlace place = PencilmarkPosition(cells, 1, 1, lowest);
    build.SetFontSize(place.font_size);
    WriteDigit(build, lowest, x + place.x, y + place.y);
    return;
  }
  build.SetFontSize(PencilmarkPosition(cells, n, 1, lowest).font_size);
  CandidateLines(build, cells, PencilmarkLayout != 0 ? 9 : n, x, y);
  for (int d = 1, rank = 1; d <= 9; ++d) {
    if (!(word & Pow2[d])) continue;
    if (shown(d)) {
      const PencilmarkPlace place = PencilmarkPosition(cells, n, rank, d);
      WriteDigit(build, d, x + place.x, y + place.y);
    }
    // Digits hidden by the view still take a rank, so the others keep their places: of 2, 5 and 8
    // in the free layout, the 8 stays bottom left even when shown alone.
    ++rank;
  }
}

}  // namespace

QPoint MarkAnchor(const CellGeometry& cells, int count, int rank, int digit, bool fixed_layout) {
  const int w = cells.width, h = cells.height;
  if (fixed_layout || count >= 5) {
    // Centres of a 3 x 3 grid, at odd sixths: digit 6 in a 60 x 60 cell gives a = 5, b = 3 and so
    // (50, 30).
    const int a = (digit - 1) % 3 * 2 + 1, b = (digit - 1) / 3 * 2 + 1;
    return {w * a / 6, h * b / 6};
  }
  switch (count) {
    case 1: return {w / 2, h / 2};
    case 2: return rank == 1 ? QPoint(5 * w / 16, 5 * h / 16) : QPoint(11 * w / 16, 11 * h / 16);
    default: return {rank % 2 ? w / 4 : 3 * w / 4, rank <= 2 ? h / 4 : 3 * h / 4};
  }
}

PencilmarkPlace PencilmarkPosition(const CellGeometry& cells, int count, int rank, int digit) {
  // Comes before the fixed layout, which would put a lone digit in its 3 x 3 slot instead of the
  // middle.
  if (count <= 1) return {cells.width / 2, cells.height / 2, cells.digit_size};
  const bool fixed = PencilmarkLayout != 0;
  const QPoint p = MarkAnchor(cells, count, rank, digit, fixed);
  const double size = fixed || count >= 5 ? cells.mark_size : count == 2 ? cells.pair_size : cells.quad_size;
  return {p.x(), p.y(), size};
}

void PaintGridLines(Surface& build, const Surface& strip, const CellGeometry& cells) {
  build.SetPenWidth(1);
  PaintPrimaryLines(build, cells);
  PaintSecondaryLines(build, cells);
  PaintGridTexture(build, strip);
}

void PaintBorder(Surface& build, int style) {
  const int b = ExtBorderThick;
  // The last of the b rings falls on column 0 and column Width() - 1, so the border fills its
  // margin exactly.
  DrawBevel(build, style, b, b, build.Width() - 2 * b, b, build.Height() - 2 * b);
}

void PaintCells(Surface& build, const Surface& strip, const CellGeometry& cells, const CellLook& look) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) PaintCell(build, strip, cells, look, c, r);
}

void PaintDigits(Surface& build, const CellGeometry& cells, const CellLook& look) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) PaintCellDigits(build, cells, look, c, r);
}

}  // namespace quill
