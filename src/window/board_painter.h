// The board painter and its overlays. Each routine draws on the surfaces it
// is given, so the main window's board, the print image and the Configure
// pages can share them; the geometry comes from the last LayoutBoard.
#pragma once

#include <QString>
#include <cstdint>

#include "window/board_drawing.h"

namespace quill {

class Surface;

// The Configure dialog, as the board asks it to follow each drawing.
class BoardFollower {
 public:
  virtual ~BoardFollower() = default;
  virtual bool PrintsCurrentGame() const = 0;  // the Print page's " Current game" is chosen
  virtual void picPrintPreview_Paint() = 0;
  virtual bool MaintainsAspect() const = 0;    // " Maintain aspect" is ticked
  virtual void chkAspect_Click() = 0;
};

// What the painter reads of the main window and the engine; the main window sets it.
struct BoardHost {
  const std::int32_t* searching = nullptr;  // the engine's Searching; none reads as 0
  bool win_animation_running = false;       // tmrGameWon is enabled
  bool clock_paused = false;                // the Pause item reads "Resume"
  BoardFollower* configure = nullptr;       // asked while ConfigureOpen is set
};

// The place of a cell's digit on the screen's board (see the cells' own
// PencilmarkPosition).
PencilmarkPlace PencilmarkPosition(int count, int rank, int digit);

// Steps of the drawing before the copy to the visible board: lines, grid-line
// texture, border, cells, overlays and digits, all into `build` (the size of
// the board). `texture` is the strip of MakeTextureStrip.
void PaintBoard(Surface& build, const Surface& texture, const BoardHost& host);

// The strong links of the digits on view: a line between the marks of a digit
// held by exactly two cells of a column, row or box.
void DrawStrongLinks(Surface& build);
// The chain of ChainRecord: a line through the cell centres of a remote-pair
// chain, or from mark to mark of the linking digits with a dot on each.
void DrawHintChain(Surface& build);

// A short message in large type, boxed and framed, over the middle of the
// visible board; the next drawing of the board removes it.
void ShowBoardBanner(Surface& board, const QString& text);
// The generator's progress banner: " Searching " and below it the number of
// games screened, drawn straight onto the visible board.
void ShowSearchBanner(Surface& board, std::int32_t games_screened);

}  // namespace quill
