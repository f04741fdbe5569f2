// Page layouts of the printed new games: square slots of one side with equal
// gaps, worked out from the extent of a page (the printer's printable area in
// its pixels, or the preview's client area in its pixels).
//
//   | Gx | S | Gx | S | Gx |     (two columns; rows alike with Gy)
#pragma once

namespace quill {

// One row of the layout table: how many boards a page holds, in how many
// columns and rows, and the board side as a factor of the page's width
// (`of_width`) or height.
struct PageLayout {
  int games_per_page;
  int columns, rows;
  double factor;
  bool of_width;
};

// The row of the Print page's games-per-page list index 0..6 (1, 2, 3, 4, 6,
// 8, 12 games); any other index gives the twelve-games row.
PageLayout PrintLayout(int list_index);
// The row of the solution pages: 24 boards in 4 columns and 6 rows.
PageLayout SolutionsLayout();

// A layout worked out for one page. Gaps are negative when the boards do not
// fit the page's other extent.
struct PageSlots {
  int side = 0;
  int gap_x = 0, gap_y = 0;
  int columns = 0, rows = 0;

  int Count() const { return columns * rows; }
  // Top-left corner of slot k (0 .. Count() - 1), slots row by row from the
  // top, left to right within a row.
  int Left(int k) const { return gap_x + k % columns * (side + gap_x); }
  int Top(int k) const { return gap_y + k / columns * (side + gap_y); }
};

// The side is the row's factor times the width or the height, and each gap
// (extent - n x side) / (n + 1) with the rounded side; each rounded to the
// nearest whole pixel, halves to even, in double precision.
PageSlots LayOutPage(const PageLayout& layout, double page_width, double page_height);

}  // namespace quill
