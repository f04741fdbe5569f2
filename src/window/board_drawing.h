// The drawing steps of a board that the screen's board and the print image
// share: grid lines with their texture, the border, the cells and the
// digits. Each takes the surface, the texture strip and the cells to draw
// with, so the two differ only in what they pass.
#pragma once

#include <QPoint>

#include "window/board_layout.h"

namespace quill {

class Surface;

// What the cells show besides their given bit and digits.
struct CellLook {
  // Backgrounds by the given bit alone, with their textures: no selection,
  // highlights, user colours, sunken selected cells or alert rings.
  bool plain = false;
  // The win animation's backgrounds by phase, and every digit in black.
  bool win_animation = false;
  // Every digit of a cell, whatever ViewMask shows (the candidate lines still
  // follow ViewMask).
  bool all_digits = false;
};

// The point of digit d in a cell, from its top-left pixel: with the fixed
// layout (or five candidates or more) in a 3 x 3 arrangement, otherwise by
// the cell's candidate count and the digit's rank among them (1 the lowest).
QPoint MarkAnchor(const CellGeometry& cells, int count, int rank, int digit, bool fixed_layout);

// Where the text of a digit is centred, from the cell's top-left pixel, and its size.
struct PencilmarkPlace {
  int x, y;
  double font_size;
};

// The place of a cell's digit: `count` the cell's candidates over all nine
// digits whatever ViewMask shows, `rank` the digit's rank among them (1 the
// lowest). A given cell or a cell of one candidate is centred at the digit size.
PencilmarkPlace PencilmarkPosition(const CellGeometry& cells, int count, int rank, int digit);

// Primary and secondary lines, plain or 3-D, then the grid-line texture.
// Sets the pen width to 1.
void PaintGridLines(Surface& build, const Surface& strip, const CellGeometry& cells);
// The border round the whole picture, ExtBorderThick wide, in bevel `style`.
void PaintBorder(Surface& build, int style);
// Backgrounds, textures, bevels and alert rings of the 81 cells.
void PaintCells(Surface& build, const Surface& strip, const CellGeometry& cells, const CellLook& look);
// Givens, values and candidates of the 81 cells, with the candidate lines.
void PaintDigits(Surface& build, const CellGeometry& cells, const CellLook& look);

}  // namespace quill
