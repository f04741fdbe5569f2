/*
 * Paints the board into a surface sized from one computed cell side, so the image and its cell
 * geometry agree whatever the line thicknesses.
 */
#include "config/print_renderer.h"

#include <algorithm>
#include <cmath>

#include "game/settings.h"
#include "platform/surface.h"
#include "window/board_drawing.h"

namespace quill {
namespace {

constexpr int kPrintSide = 500;
constexpr int kSoftRaised = 2;  // the border's bevel style on paper

}  // namespace

int PrintCellSide() {
  // With border 2, primary 2 and secondary 1 the lines take 4 + 8 + 6 = 18 pixels: cells get
  // floor(482 / 9) = 53, and the image side is 18 + 477 = 495.
  const int lines = 2 * ExtBorderThick + 4 * PrimGridThick + 6 * SecGridThick;
  const int side = static_cast<int>(std::floor((kPrintSide - lines) / 9.0));
  return std::max(side, 1);
}

int PrintImageSide() {
  return 4 * PrimGridThick + 6 * SecGridThick + 9 * PrintCellSide() + 2 * ExtBorderThick;
}

void DrawPrintBoard(Surface& picPrint, const Surface& texture, bool draw_numbers) {
  const int side = PrintImageSide();
  picPrint.Resize(side, side);
  const CellGeometry cells = CellsOfSize(PrintCellSide(), PrintCellSide());
  CellLook look;
  look.plain = true;
  look.all_digits = true;
  PaintGridLines(picPrint, texture, cells);
  PaintBorder(picPrint, kSoftRaised);
  PaintCells(picPrint, texture, cells, look);
  // Digits go on last, over the painted cell backgrounds.
  if (draw_numbers) PaintDigits(picPrint, cells, look);
}

}  // namespace quill
