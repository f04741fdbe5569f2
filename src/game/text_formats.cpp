/*
 * Turns the grid into text in two layouts, both built from the cell texts of CellText. GridFormat
 * measures the widest cell first and pads every column to it. SingleLineFormat collects all 81
 * texts first, because its spacing depends on whether some cell shows two digits.
 */
#include "game/text_formats.h"

#include <algorithm>
#include <vector>

namespace quill {

std::string CellText(CellWord word, CellWord filter) {
  std::string text;
  for (int d = 1; d <= 9; ++d)
    if (word & filter & Pow2[d]) text += static_cast<char>('0' + d);
  return text;
}

std::string GridFormat(const GridArray& grid, CellWord filter, char empty) {
  int width = 1;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (grid[c][r] & CellCandidates) width = std::max(width, CandidateCount(grid[c][r] & filter));

  std::string border;
  // Each block of the border matches "| " plus three padded cells: at width 1 that is "+-" and
  // three times two dashes, eight characters in both.
  for (int c = 1; c <= 9; ++c) {
    if (c % 3 == 1) border += "+-";
    border.append(width + 1, '-');
  }
  border += '+';
  border += kLineEnd;

  std::string text;
  for (int r = 1; r <= 9; ++r) {
    if (r % 3 == 1) text += border;
    for (int c = 1; c <= 9; ++c) {
      if (c % 3 == 1) text += "| ";
      std::string cell = CellText(grid[c][r], filter);
      if (cell.empty()) cell = empty;
      cell.resize(width + 1, ' ');
      text += cell;
    }
    text += '|';
    text += kLineEnd;
  }
  return text + border;
}

std::string SingleLineFormat(const GridArray& grid, CellWord viewMask) {
  std::vector<std::string> cells;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      std::string cell = CellText(grid[c][r], viewMask);
      cells.push_back(cell.empty() ? "." : cell);
    }
  const bool multiDigit = std::any_of(cells.begin(), cells.end(), [](const std::string& t) { return t.size() >= 2; });

  std::string text;
  for (const std::string& cell : cells) {
    // A dot already separates its neighbours, so the cells 12, none, 3, 4 become "12.3 4".
    if (cell != "." && !text.empty() && text.back() != '.') text += ' ';
    text += cell;
  }
  if (!multiDigit) {
    std::erase(text, ' ');
  } else if (text.find(' ') == std::string::npos) {
    // Without a space the readings would take every digit for a cell of its own.
    text.clear();
    for (const std::string& cell : cells) {
      if (!text.empty()) text += ' ';
      text += cell;
    }
  }
  return text + kLineEnd;
}

}  // namespace quill
