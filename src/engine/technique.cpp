/*
 * Holds the text buffers the techniques share, with helpers that write hint lines or OR a
 * highlight bit into a whole unit.
 */
#include "engine/technique.h"

namespace quill {

std::string Msg;
std::string MsgTitle;

bool WriteHint(Text text, const std::string& line, const std::string& detail) {
  switch (text) {
    case Text::kHint1: Msg = line; return true;
    case Text::kHint2: Msg = line + CR + detail; return true;
    case Text::kExplain: break;
  }
  return false;
}

void HighlightColumn(int column, CellWord bit) {
  for (int r = 1; r <= 9; ++r) Grid[column][r] |= bit;
}

void HighlightRow(int row, CellWord bit) {
  for (int c = 1; c <= 9; ++c) Grid[c][row] |= bit;
}

void HighlightBox(int column, int row, CellWord bit) {
  // Any cell of the box will do, as BoxStart gives its first column and row.
  for (int c = BoxStart[column]; c < BoxStart[column] + 3; ++c)
    for (int r = BoxStart[row]; r < BoxStart[row] + 3; ++r) Grid[c][r] |= bit;
}

}  // namespace quill
