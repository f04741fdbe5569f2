// The board's geometry: cell size, cell edges, the board pictures' size and
// place, the font sizes of digits and candidates, and the toolbar buttons.
// LayoutBoard computes it from the client area and the line settings; the
// main window then applies it to its pictures and buttons, and the painter,
// the overlays and the mouse hit test read it.
//
// Along each axis the board picture is (P, S, B the primary, secondary and
// border thicknesses, W the cell width):
//   border B | primary P | cell | S | cell | S | cell | P | cell ... | P | border B
// so its width is 4P + 6S + 9W + 2B.
#pragma once

#include <cstdint>

#include "platform/units.h"

namespace quill {

// Results of the last layout; SetBoardLayoutStartValues gives the start values.
extern std::int32_t CellWidth;   // inside of a cell, pixels, at least 1
extern std::int32_t CellHeight;  // independent of CellWidth: cells may be rectangles
extern double DigitFontSize;     // points: givens and placed values
extern double PairFontSize;      // candidates of a cell with two
extern double QuadFontSize;      // candidates of a cell with three or four
extern double MarkFontSize;      // five or more, and every candidate of the 3 x 3 layout
extern std::int32_t BoardWidth, BoardHeight;  // picBoardBuild and picBoard
extern std::int32_t BoardLeft, BoardTop;      // picBoard in the client area; may be negative
extern std::int32_t ToolbarWidth;             // picToolbar
extern std::int32_t ToolLeft[15], ToolWidth[15];  // cmdTool 0..14, in the toolbar's pixels

// The toolbar's design: its height and the rows of cmdTool 0..11 and 12..14.
inline constexpr int ToolbarLeft = TwipsToPixels(15);
inline constexpr int ToolbarDesignHeight = TwipsToPixels(810);
inline constexpr int ToolUpperTop = TwipsToPixels(45), ToolUpperHeight = TwipsToPixels(390);
inline constexpr int ToolLowerTop = TwipsToPixels(480), ToolLowerHeight = TwipsToPixels(270);

void SetBoardLayoutStartValues();

// Lays out the board for a client area of the given pixels. The toolbar
// height counts only while ShowToolbar is set. Paints nothing.
void LayoutBoard(int client_width, int client_height, double toolbar_height);

// Left edge of column c and top edge of row r (1..9) in the board picture.
int CellLeft(int column);
int CellTop(int row);

// The cells of one drawing of the board: their size and the font sizes of
// their digits, with the line and border thicknesses of the settings. The
// screen's board uses the last layout's; the print image its own square cells.
struct CellGeometry {
  int width = 1, height = 1;
  double digit_size = 0.1, pair_size = 0.1, quad_size = 0.1, mark_size = 0.1;

  int Left(int column) const;
  int Top(int row) const;
};

// Cells of the given size with the font sizes that go with it: the smaller
// side over 1.5, 3, 4 and 5; a size that is not above 0 becomes 0.1.
CellGeometry CellsOfSize(int width, int height);
// The cells of the last LayoutBoard.
CellGeometry ScreenCells();

}  // namespace quill
