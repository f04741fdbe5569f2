/*
 * Computes where the board and toolbar go and how large the digits are, and keeps the results in
 * globals. A layout fixes the cell size first; the board's size, its place and the font sizes then
 * follow from it. Cell edges are not stored but worked out on request from the current cell size
 * and line settings, so changed line thicknesses call for a new layout.
 */
#include "window/board_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/util.h"
#include "game/settings.h"

namespace quill {

std::int32_t CellWidth, CellHeight;
double DigitFontSize, PairFontSize, QuadFontSize, MarkFontSize;
std::int32_t BoardWidth, BoardHeight, BoardLeft, BoardTop;
std::int32_t ToolbarWidth;
std::int32_t ToolLeft[15], ToolWidth[15];

namespace {

// The edge of cell `index` along one axis with cells `size` pixels long.
int CellEdge(int index, int size) {
  // Primary lines precede cells 1, 4 and 7. For cell 4 this gives 2 primary lines, 2 secondary
  // ones and 3 whole cells before the edge.
  const int primaries = (index + 2) / 3;
  return ExtBorderThick + primaries * PrimGridThick + (index - primaries) * SecGridThick +
         (index - 1) * size;
}

void SetFontSizes() {
  const CellGeometry cells = CellsOfSize(CellWidth, CellHeight);
  DigitFontSize = cells.digit_size;
  PairFontSize = cells.pair_size;
  QuadFontSize = cells.quad_size;
  MarkFontSize = cells.mark_size;
}

// Twelve buttons across the strip, at least 40 pixels each, up to 6 pixels
// apart; the three wide buttons below span four upper buttons each.
void LayoutToolbar(int client_width) {
  ToolbarWidth = std::max(client_width - 2, 0);  // a widget cannot be narrower than nothing
  const int v = ToolbarWidth;
  int w = std::max(v / 12, 40);
  int g = 0;
  // Trades button width for gap, a pixel each: a 600-pixel strip starts at w = 50 and ends at w =
  // 44, g = 6, with x0 = 3. Below 480 pixels w stays 40 and x0 goes negative.
  while (w > 40 && g < 6) {
    --w;
    ++g;
  }
  const int x0 = RoundToInt((v - 12 * w - 11 * g) / 2.0);
  for (int i = 0; i < 12; ++i) {
    ToolWidth[i] = w;
    ToolLeft[i] = x0 + i * (w + g);
  }
  for (int i = 0; i < 3; ++i) {
    ToolWidth[12 + i] = 4 * w + 3 * g;
    ToolLeft[12 + i] = ToolLeft[4 * i];
  }
}

}  // namespace

void SetBoardLayoutStartValues() {
  CellWidth = CellHeight = 1;
  SetFontSizes();
  BoardWidth = BoardHeight = BoardLeft = BoardTop = ToolbarWidth = 0;
  std::fill(std::begin(ToolLeft), std::end(ToolLeft), 0);
  std::fill(std::begin(ToolWidth), std::end(ToolWidth), 0);
}

void LayoutBoard(int client_width, int client_height, double toolbar_height) {
  const int t = ShowToolbar != 0 ? RoundToInt(toolbar_height) : 0;
  const int lines = 4 * PrimGridThick + 6 * SecGridThick;
  const int frame = 2 * (ExtMarginThick + ExtBorderThick);
  CellHeight = static_cast<std::int32_t>(std::floor((client_height - lines - frame - t) / 9.0));
  CellWidth = static_cast<std::int32_t>(std::floor((client_width - lines - frame) / 9.0));
  // A client area smaller than the lines gives zero or less, and cells must keep one pixel because
  // sizes are divided by them.
  CellHeight = std::max(CellHeight, 1);
  CellWidth = std::max(CellWidth, 1);

  BoardWidth = lines + 9 * CellWidth + 2 * ExtBorderThick;
  BoardHeight = lines + 9 * CellHeight + 2 * ExtBorderThick;
  BoardLeft = (client_width - BoardWidth) / 2;
  // Adding t before halving centres the board in the space below the toolbar.
  BoardTop = (client_height - BoardHeight + t) / 2;

  SetFontSizes();
  LayoutToolbar(client_width);
}

int CellLeft(int column) { return CellEdge(column, CellWidth); }
int CellTop(int row) { return CellEdge(row, CellHeight); }

int CellGeometry::Left(int column) const { return CellEdge(column, width); }
int CellGeometry::Top(int row) const { return CellEdge(row, height); }

CellGeometry CellsOfSize(int width, int height) {
  CellGeometry cells;
  cells.width = width;
  cells.height = height;
  const double m = std::min(width, height);
  double* sizes[] = {&cells.digit_size, &cells.pair_size, &cells.quad_size, &cells.mark_size};
  const double divisors[] = {1.5, 3, 4, 5};
  for (int i = 0; i < 4; ++i) *sizes[i] = m / divisors[i] > 0 ? m / divisors[i] : 0.1;
  return cells;
}

CellGeometry ScreenCells() {
  CellGeometry cells;
  cells.width = CellWidth;
  cells.height = CellHeight;
  cells.digit_size = DigitFontSize;
  cells.pair_size = PairFontSize;
  cells.quad_size = QuadFontSize;
  cells.mark_size = MarkFontSize;
  return cells;
}

}  // namespace quill
