#include "window/board_painter.h"

#include <QPoint>
#include <algorithm>

#include "engine/grid.h"
#include "engine/technique.h"
#include "engine/util.h"
#include "game/settings.h"
#include "game/view.h"
#include "platform/surface.h"
#include "window/board_layout.h"

namespace quill {
namespace {

constexpr std::int32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kLightGrey = 0xC0C0C0;

// Rank of digit d among the candidates of a word (1 the lowest).
int RankOf(CellWord word, int digit) {
  return CandidateCount(word & CellCandidates & (Pow2[digit] - 1)) + 1;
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
    const QPoint p = MarkAnchor(ScreenCells(), CandidateCount(word), RankOf(word, digit), digit, PencilmarkLayout != 0);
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
  const QPoint p = MarkAnchor(ScreenCells(), count, RankOf(word, mark.digit), mark.digit, fixed);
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
  return PencilmarkPosition(ScreenCells(), count, rank, digit);
}

void PaintBoard(Surface& build, const Surface& texture, const BoardHost& host) {
  const CellGeometry cells = ScreenCells();
  CellLook look;
  look.win_animation = host.win_animation_running;
  PaintGridLines(build, texture, cells);
  PaintBorder(build, 1);
  PaintCells(build, texture, cells, look);
  if (!host.win_animation_running) {
    if (StrongLinks == 2 || (StrongLinks == 1 && ViewMask != ViewAllDigits)) DrawStrongLinks(build);
    if (FoundCol[0] > 0) DrawHintChain(build);
  }
  if (host.clock_paused) return;
  PaintDigits(build, cells, look);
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
