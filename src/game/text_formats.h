// The grid as text: the boxed drawing `GridFormat` (clipboard copy and the
// ".txt" text grid) and the one-line `SingleLineFormat` (clipboard copy).
// Both end every line with CR LF and are read back by the puzzle text readings.
#pragma once

#include <string>

#include "engine/grid.h"

namespace quill {

inline constexpr const char* kLineEnd = "\r\n";

// A cell's text: its candidate digits that are in `filter`, ascending, no separators.
std::string CellText(CellWord word, CellWord filter);

// Thirteen lines: border, rows 1-3, border, rows 4-6, border, rows 7-9, border.
// Cells are padded to one more than the widest cell text; a cell showing no
// digit of `filter` is written as `empty`.
// Clipboard copy: filter ViewMask, empty '.'; text grid: all digits, '0'.
std::string GridFormat(const GridArray& grid, CellWord filter, char empty);

// The cells row by row in one line; a cell showing no digit of `viewMask` is
// ".". A digit text that follows a digit gets one space before it. When no
// cell shows two digits every space is dropped (81 characters). When some do
// but no two digit texts met, every two cell texts are separated by one space
// instead, so the copy reads back cell for cell.
std::string SingleLineFormat(const GridArray& grid, CellWord viewMask);

}  // namespace quill
