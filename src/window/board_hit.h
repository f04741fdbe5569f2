// The board's hit tests: which cell a point of the board picture is in, and
// which candidate digit a right or double click inside a cell means. Both
// follow the geometry of the last LayoutBoard and the way candidates are drawn.
#pragma once

namespace quill {

// The cell (column and row 1..9) holding the point; false on grid lines, on
// the border and outside the grid.
bool CellAtPoint(double x, double y, int& column, int& row);

// The digit a click at (x, y) in cell (column, row) picks, 0 for none. A
// double click picks by the digits on view only when one digit is shown; a
// right click also when the cell holds one candidate.
int PickCandidate(int column, int row, double x, double y, bool double_click);

}  // namespace quill
