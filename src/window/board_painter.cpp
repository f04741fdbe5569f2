#include "window/board_painter.h"

#include <QPoint>
#include <algorithm>

#include "engine/grid.h"
#include "engine/technique.h"
#include "engine/util.h"
#include "game/settings.h"
#include "game/view.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "window/board_layout.h"
#include "window/textures.h"
#include "window/win_animation.h"

namespace quill {
namespace {

constexpr std::int32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kLightGrey = 0xC0C0C0;

// The point of digit d in a cell, from its top-left pixel. With the fixed
// layout every digit has its place in a 3 x 3 arrangement; otherwise the place
// goes by the cell's number of candidates and the digit's rank among them.
QPoint MarkAnchor(int count, int rank, int digit, bool fixed_layout) {
  const int w = CellWidth, h = CellHeight;
  if (fixed_layout || count >= 5) {
    const int a = (digit - 1) % 3 * 2 + 1, b = (digit - 1) / 3 * 2 + 1;
    return {w * a / 6, h * b / 6};
  }
  switch (count) {
    case 1: return {w / 2, h / 2};
    case 2: return rank == 1 ? QPoint(5 * w / 16, 5 * h / 16) : QPoint(11 * w / 16, 11 * h / 16);
    default: return {rank % 2 ? w / 4 : 3 * w / 4, rank <= 2 ? h / 4 : 3 * h / 4};
  }
}

// Rank of digit d among the candidates of a word (1 the lowest).
int RankOf(CellWord word, int digit) {
  return CandidateCount(word & CellCandidates & (Pow2[digit] - 1)) + 1;
}

int LowestCandidate(CellWord word) {
  for (int d = 1; d <= 9; ++d)
    if (word & Pow2[d]) return d;
  return 0;
}

// Cell background while the win animation runs, by phase; -1 leaves the cell as it is.
std::int32_t WinFill(int c, int r) {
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

bool ValidTexture(int texture) { return texture >= 0 && texture < TextureCount; }

// Lays tile `texture` over the cell, tiles starting at the cell's own corner.
void LayTexture(Surface& build, const Surface& strip, int texture, int x, int y) {
  if (!ValidTexture(texture)) return;
  const int w = CellWidth, h = CellHeight;
  for (int ty = y; ty <= y + h; ty += TextureTile)
    for (int tx = x; tx <= x + w; tx += TextureTile) {
      const int bw = std::min({TextureTile, w, x + w - tx});
      const int bh = std::min({TextureTile, h, y + h - ty});
      BitBlt(build, tx, ty, bw, bh, strip, 0, TextureTile * texture, RasterOp::SourceAnd);
    }
}

void PaintPrimaryLines(Surface& build) {
  const int p = PrimGridThick, s = SecGridThick, w = CellWidth, h = CellHeight, b = ExtBorderThick;
  if (p <= 0) return;
  for (int c0 = 1; c0 <= 7; c0 += 3)
    for (int r0 = 1; r0 <= 7; r0 += 3) {
      const int x = CellLeft(c0), y = CellTop(r0), bw = 3 * w + 2 * s, bh = 3 * h + 2 * s;
      if (Grid3DPrim) {
        Draw3DGridFrame(build, 0, p / 2, x, bw, y, bh);
      } else {
        build.FillBox(x - p, y - p, x + bw + p - 1, y - 1, Colors[5]);
        build.FillBox(x - p, y - p, x - 1, y + bh + p - 1, Colors[5]);
      }
    }
  const int x1 = b + 4 * p + 6 * s + 9 * w - 1, y1 = b + 4 * p + 6 * s + 9 * h - 1;
  if (Grid3DPrim) {
    Draw3DGridFrame(build, 1, p / 2, b + p / 2, 3 * p + 6 * s + 9 * w, b + p / 2, 3 * p + 6 * s + 9 * h);
  } else {
    build.FillBox(b + p, y1 - p + 1, x1, y1, Colors[5]);
    build.FillBox(x1 - p + 1, b + p, x1, y1, Colors[5]);
  }
}

void PaintSecondaryLines(Surface& build) {
  const int s = SecGridThick, w = CellWidth, h = CellHeight;
  if (s <= 0) return;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const int x = CellLeft(c), y = CellTop(r);
      const bool first_c = c % 3 == 1, first_r = r % 3 == 1;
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

void PaintCell(Surface& build, const Surface& strip, const BoardHost& host, int c, int r) {
  const int x = CellLeft(c), y = CellTop(r), w = CellWidth, h = CellHeight;
  const CellWord word = Grid[c][r];
  const bool given = word & CellGiven;
  if (host.win_animation_running) {
    const std::int32_t fill = WinFill(c, r);
    if (fill >= 0) build.FillBox(x, y, x + w - 1, y + h - 1, fill);
  } else if (word & CellSelected) {
    build.FillBox(x, y, x + w - 1, y + h - 1, Colors[2]);
  } else if (word & CellHighlightA) {
    build.FillBox(x, y, x + w - 1, y + h - 1, Colors[8]);
  } else if (word & CellHighlightB) {
    build.FillBox(x, y, x + w - 1, y + h - 1, Colors[9]);
  } else if (const std::int32_t user = UserColor(word); user >= 0) {
    build.FillBox(x, y, x + w - 1, y + h - 1, user);
  } else {
    build.FillBox(x, y, x + w - 1, y + h - 1, given ? Colors[0] : Colors[1]);
    LayTexture(build, strip, given ? GivenCellTexture : UnknownCellTexture, x, y);
  }

  if (word & CellSelected) {
    if (Cells3DSelected) DrawBevel(build, 0, 2, x + 2, w - 4, y + 2, h - 4);
  } else if (given ? Cells3DGiven : Cells3DUnknown) {
    DrawBevel(build, 1, 2, x + 2, w - 4, y + 2, h - 4);
  }

  if (word & CellAlert) {
    const int radius = std::max(std::max(w, h) / 2, 1);
    build.SetPenWidth(2);
    build.Ellipse(x + w / 2, y + h / 2, radius - 1, Colors[10], static_cast<double>(h) / w);
    build.SetPenWidth(1);
  }
}

// Writes one digit centred on (ax, ay).
void WriteDigit(Surface& build, int digit, int ax, int ay) {
  const QString t = QString::number(digit);
  build.SetCurrentPoint(ax - RoundToInt(build.TextWidth(t)) / 2, ay - RoundToInt(build.TextHeight(t)) / 2);
  build.Print(t);
}

void CandidateLines(Surface& build, int n, int x, int y) {
  if (ViewMask != ViewAllDigits || !PencilmarkLines) return;
  const int w = CellWidth, h = CellHeight, color = Colors[7];
  if (n == 2) {
    build.Line(x, y + h, x + w, y - 1, color);
  } else if (n <= 4) {
    build.Line(x, y + h / 2, x + w, y + h / 2, color);
    build.Line(x + w / 2, y, x + w / 2, y + h, color);
  } else {
    build.Line(x, y + h / 3, x + w, y + h / 3, color);
    build.Line(x, y + 2 * h / 3, x + w, y + 2 * h / 3, color);
    build.Line(x + w / 3, y, x + w / 3, y + h, color);
    build.Line(x + 2 * w / 3, y, x + 2 * w / 3, y + h, color);
  }
}

void PaintDigits(Surface& build, const BoardHost& host, int c, int r) {
  const int x = CellLeft(c), y = CellTop(r);
  const CellWord word = Grid[c][r];
  const bool given = word & CellGiven;
  build.SetForeColor(host.win_animation_running ? PaletteColor(0) : Colors[given ? 3 : 4]);
  const int n = given ? 1 : CountCandidates(c, r);
  if (n == 0) return;
  const int lowest = LowestCandidate(word);
  if (n == 1) {
    if (lowest == 0 || !(ViewMask & Pow2[lowest])) return;  // a given without a candidate shows nothing
    const PencilmarkPlace place = PencilmarkPosition(1, 1, lowest);
    build.SetFontSize(place.font_size);
    WriteDigit(build, lowest, x + place.x, y + place.y);
    return;
  }
  build.SetFontSize(PencilmarkPosition(n, 1, lowest).font_size);
  CandidateLines(build, PencilmarkLayout != 0 ? 9 : n, x, y);
  for (int d = 1, rank = 1; d <= 9; ++d) {
    if (!(word & Pow2[d])) continue;
    if (ViewMask & Pow2[d]) {
      const PencilmarkPlace place = PencilmarkPosition(n, rank, d);
      WriteDigit(build, d, x + place.x, y + place.y);
    }
    ++rank;
  }
}

// Strong links of digit d: unit cells (column, row) in scan order, nine a unit.
void LinkUnit(Surface& build, int digit, const int (&cells)[9][2]) {
  int found = 0, a = 0, b = 0;
  for (int i = 0; i < 9 && found < 3; ++i)
    if (Grid[cells[i][0]][cells[i][1]] & Pow2[digit]) {
      if (found == 0) a = i;
      if (found == 1) b = i;
      ++found;
    }
  if (found != 2) return;
  auto anchor = [&](int i) {
    const int c = cells[i][0], r = cells[i][1];
    const CellWord word = Grid[c][r];
    const QPoint p = MarkAnchor(CandidateCount(word), RankOf(word, digit), digit, PencilmarkLayout != 0);
    return QPoint(CellLeft(c) + p.x(), CellTop(r) + p.y());
  };
  const QPoint pa = anchor(a), pb = anchor(b);
  build.PSet(pa.x(), pa.y(), Colors[10]);
  build.LineTo(pb.x(), pb.y(), Colors[10]);
}

// Dot size of a chain mark in a cell of `count` candidates.
int DotSize(int count) {
  const int r = std::max(CellWidth, CellHeight) / 2;
  const double divisor = PencilmarkLayout != 0 || count >= 5 ? 3 : count == 2 ? 2 : 2.5;
  return std::max(1, RoundToInt(r / divisor));
}

// The mark of the chain's link `f` (a digit's bit) in cell (c, r): the digit
// found, and whether the mark has a point to draw.
struct ChainMark {
  int digit = 0;
  bool has_point = false;
  QPoint point;
};

ChainMark FindMark(int c, int r, std::int32_t f) {
  ChainMark mark;
  const CellWord word = Grid[c][r];
  for (int i = 1; i <= 9; ++i)
    if ((word & Pow2[i]) && Pow2[i] == f) {
      mark.digit = i;
      break;
    }
  if (!mark.digit) return mark;
  const int count = CountCandidates(c, r);
  const bool fixed = PencilmarkLayout != 0;
  if (!fixed && count == 1) return mark;
  const QPoint p = MarkAnchor(count, RankOf(word, mark.digit), mark.digit, fixed);
  mark.has_point = true;
  mark.point = QPoint(CellLeft(c) + p.x(), CellTop(r) + p.y());
  return mark;
}

void Dot(Surface& build, const QPoint& p, int count) {
  build.Ellipse(p.x(), p.y(), DotSize(count) - 1, Colors[10],
                static_cast<double>(static_cast<float>(CellHeight) / static_cast<float>(CellWidth)));
}

// Top-left x (or y) that centres a length in a span, the length rounded first.
int Centred(int span, double length) { return RoundToInt(span - RoundToInt(length)) / 2; }

// Black frame 10 pixels wide round a white box holding the text at (x, y),
// with a light-grey shadow under the black text when asked.
void BoxedText(Surface& board, const QString& text, int x, int y, bool shadow) {
  const int tw = RoundToInt(board.TextWidth(text)), th = RoundToInt(board.TextHeight(text));
  board.FillBox(x - 10, y - 10, x + tw + 10, y + th + 10, kBlack);
  board.FillBox(x, y, x + tw, y + th, kWhite);
  if (shadow) {
    board.SetForeColor(kLightGrey);
    board.SetCurrentPoint(x, y);
    board.Print(text);
    x -= 3;
    y -= 3;
  }
  board.SetForeColor(kBlack);
  board.SetCurrentPoint(x, y);
  board.Print(text);
}

}  // namespace

PencilmarkPlace PencilmarkPosition(int count, int rank, int digit) {
  if (count <= 1) return {CellWidth / 2, CellHeight / 2, DigitFontSize};
  const bool fixed = PencilmarkLayout != 0;
  const QPoint p = MarkAnchor(count, rank, digit, fixed);
  const double size = fixed || count >= 5 ? MarkFontSize : count == 2 ? PairFontSize : QuadFontSize;
  return {p.x(), p.y(), size};
}

void PaintBoard(Surface& build, const Surface& texture, const BoardHost& host) {
  build.SetPenWidth(1);
  PaintPrimaryLines(build);
  PaintSecondaryLines(build);
  PaintGridTexture(build, texture);
  const int b = ExtBorderThick;
  DrawBevel(build, 1, b, b, build.Width() - 2 * b, b, build.Height() - 2 * b);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) PaintCell(build, texture, host, c, r);
  if (!host.win_animation_running) {
    if (StrongLinks == 2 || (StrongLinks == 1 && ViewMask != ViewAllDigits)) DrawStrongLinks(build);
    if (FoundCol[0] > 0) DrawHintChain(build);
  }
  if (host.clock_paused) return;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) PaintDigits(build, host, c, r);
}

void DrawStrongLinks(Surface& build) {
  build.SetPenWidth(2);
  for (int d = 1; d <= 9; ++d) {
    if (!(ViewMask & Pow2[d])) continue;
    int cells[9][2];
    auto put = [&cells](int i, int c, int r) {
      cells[i][0] = c;
      cells[i][1] = r;
    };
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) put(y - 1, x, y);
      LinkUnit(build, d, cells);
    }
    for (int y = 1; y <= 9; ++y) {
      for (int x = 1; x <= 9; ++x) put(x - 1, x, y);
      LinkUnit(build, d, cells);
    }
    for (int bc = 1; bc <= 7; bc += 3)
      for (int br = 1; br <= 7; br += 3) {
        for (int i = 0; i < 9; ++i) put(i, bc + i / 3, br + i % 3);  // column by column
        LinkUnit(build, d, cells);
      }
  }
  build.SetPenWidth(1);
}

void DrawHintChain(Surface& build) {
  build.SetFillStyle(FillStyle::Solid);
  build.SetFillColor(Colors[10]);
  build.SetPenWidth(2);
  const int n = FoundCol[0], kind = FoundRow[0];
  if (kind == 0) {
    auto centre = [](int k) {
      return QPoint(RoundToInt(CellLeft(FoundCol[k]) + CellWidth / 2.0),
                    RoundToInt(CellTop(FoundRow[k]) + CellHeight / 2.0));
    };
    build.PSet(centre(1).x(), centre(1).y(), Colors[10]);
    for (int k = 1; k <= n; ++k) build.LineTo(centre(k).x(), centre(k).y(), Colors[10]);
  } else {
    const int d = std::abs(kind);
    std::int32_t f = kind < 0 ? Grid[FoundCol[1]][FoundRow[1]] & CellCandidates & ~Pow2[d] : Pow2[d];
    bool started = false;  // whether the chain has set the current point
    for (int k = 1; k <= n; ++k) {
      const int c = FoundCol[k], r = FoundRow[k];
      const int count = CountCandidates(c, r);
      if (k >= 2) {
        const ChainMark entry = FindMark(c, r, f);
        if (entry.digit) {
          if (entry.has_point) {
            // A chain whose first cells had no mark starts here rather than
            // from wherever the last drawing left the current point.
            if (started)
              build.LineTo(entry.point.x(), entry.point.y(), Colors[10]);
            else
              build.PSet(entry.point.x(), entry.point.y(), Colors[10]);
            started = true;
            Dot(build, entry.point, count);
          }
          if (kind < 0) f = Grid[c][r] & CellCandidates & ~Pow2[entry.digit];
        }
      }
      if (k < n) {
        const ChainMark exit = FindMark(c, r, f);
        if (exit.has_point) {
          build.PSet(exit.point.x(), exit.point.y(), Colors[10]);
          started = true;
          Dot(build, exit.point, count);
        }
      }
    }
  }
  build.SetFillStyle(FillStyle::Transparent);
  build.SetPenWidth(1);
}

void ShowBoardBanner(Surface& board, const QString& text) {
  board.SetFontSize(1.1 * DigitFontSize);
  const int x = Centred(board.Width(), board.TextWidth(text));
  const int y = Centred(board.Height(), board.TextHeight(text));
  BoxedText(board, text, x, y, true);
}

void ShowSearchBanner(Surface& board, std::int32_t games_screened) {
  Msg = " Searching ";
  QString text = QString::fromStdString(Msg);
  board.SetFontSize(DigitFontSize * 1.1);
  const double h = board.TextHeight(text);
  const int x = Centred(board.Width(), board.TextWidth(text));
  const int y = Centred(board.Height(), h);
  BoxedText(board, text, x, y, true);

  Msg = " # of games screened: " + std::to_string(games_screened) + " ";
  text = QString::fromStdString(Msg);
  board.SetFontSize(MarkFontSize);
  BoxedText(board, text, Centred(board.Width(), board.TextWidth(text)), RoundToInt(y - 3 + h + 14), false);
}

}  // namespace quill
