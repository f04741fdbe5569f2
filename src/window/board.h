// The board of the main window: the hidden picture the board is painted in
// (picBoardBuild), the visible board (picBoard), the texture strip
// (picTexture) and the hidden print canvas (picPrint). The main window owns one, places its view, lays it out and
// asks it to draw.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "platform/surface_widget.h"
#include "window/board_painter.h"

namespace quill {

class Board {
 public:
  // The visible board becomes a child of `parent`; keep the Board as a member
  // of that window, so it never outlives it.
  explicit Board(QWidget* parent = nullptr);

  Surface& build() { return build_; }              // picBoardBuild
  SurfaceWidget& view() { return view_; }           // picBoard
  const Surface& texture() const { return texture_; }  // picTexture
  Surface& print() { return print_; }  // picPrint: white, "Arial" 12 regular, 500 x 500 at first
  BoardHost host;

  // Sizes both pictures and places the visible one from the last LayoutBoard.
  void ApplyLayout();
  // DrawBoard: nothing while a long search runs; otherwise paints the board,
  // copies it onto the visible board, shows it, and lets an open Configure
  // dialog follow.
  void DrawBoard();
  void ShowBoardBanner(const std::string& text);
  void ShowSearchBanner(std::int32_t games_screened);

 private:
  Surface build_;
  Surface texture_;
  Surface print_{500, 500};
  SurfaceWidget view_;
};

}  // namespace quill
