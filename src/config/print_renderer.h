// The print image: the current Grid in the current board style at a fixed
// size of about 500 pixels square, whatever the window's size, for the print
// command and the print preview to stretch onto their pages. It is the
// board's drawing reduced to what belongs on paper: lines, textures, a soft
// raised border, plain cell backgrounds with their bevels and, on request,
// the digits; no selection, highlights, alert rings or overlays, and every
// digit whatever ViewMask shows.
#pragma once

namespace quill {

class Surface;

// The side s of every cell of the print image: (500 - 2B - 4P - 6S) / 9
// rounded down, B, P and S the border, primary and secondary thicknesses,
// and at least 1, so the thickest lines still give a board.
int PrintCellSide();
// The image's width and height: 4P + 6S + 9s + 2B (492 to 500 pixels unless
// the lines leave cells of less than a pixel).
int PrintImageSide();

// Sizes `picPrint` to the image side and paints the board over what it
// held; the givens, values and candidates only when `draw_numbers` is set.
// `texture` is the strip of MakeTextureStrip. The board's own layout is
// neither read nor changed.
void DrawPrintBoard(Surface& picPrint, const Surface& texture, bool draw_numbers);

}  // namespace quill
