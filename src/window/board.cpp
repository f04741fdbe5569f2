/*
 * Paints the board in a hidden picture and copies the result to the visible one, so ApplyLayout
 * has to size both before DrawBoard runs.
 */
#include "window/board.h"

#include "game/settings.h"
#include "window/board_layout.h"
#include "window/textures.h"

namespace quill {

Board::Board(QWidget* parent) : view_(parent) {
  MakeTextureStrip(texture_);
  Surface& shown = view_.surface();
  shown.SetFontBold(true);
  shown.SetFillStyle(FillStyle::Solid);
}

void Board::ApplyLayout() {
  build_.Resize(BoardWidth, BoardHeight);
  view_.SetSurfaceSize(BoardWidth, BoardHeight);
  view_.move(BoardLeft, BoardTop);
}

void Board::DrawBoard() {
  if (host.searching && *host.searching != 0) return;
  PaintBoard(build_, texture_, host);
  BitBlt(view_.surface(), 0, 0, build_.Width(), build_.Height(), build_, 0, 0, RasterOp::SourceCopy);
  view_.Refresh();
  if (ConfigureOpen != 0 && host.configure) {
    if (host.configure->PrintsCurrentGame()) host.configure->picPrintPreview_Paint();
    if (host.configure->MaintainsAspect()) host.configure->chkAspect_Click();
  }
}

void Board::ShowBoardBanner(const std::string& text) {
  // The prefix is needed because this member hides the free function of the same name. The banner
  // goes on the visible picture only, so the next full DrawBoard paints over it.
  quill::ShowBoardBanner(view_.surface(), QString::fromStdString(text));
  view_.Refresh();
}

void Board::ShowSearchBanner(std::int32_t games_screened) {
  quill::ShowSearchBanner(view_.surface(), games_screened);
  view_.Refresh();
}

}  // namespace quill
