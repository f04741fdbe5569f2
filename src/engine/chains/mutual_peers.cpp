/*
 * Compares the columns, rows and boxes of two cells to pick one of six layouts, then appends the
 * cells seeing both to an emptied list in a fixed order.
 */
#include "engine/chains/mutual_peers.h"

#include "engine/units.h"

namespace quill {
namespace {

void Add(PeerList& list, int column, int row) {
  list.column[list.count] = column;
  list.row[list.count] = row;
  ++list.count;
}

// The nine cells of a box, column by column from the left, each from the top.
void AddBox(PeerList& list, int column, int row) {
  for (const CellRef cell : Units.unit[BoxUnit(column, row)]) Add(list, cell.column, cell.row);
}

}  // namespace

void MutualPeerCells(int x1, int y1, int xn, int yn, PeerScan scan, PeerList& list) {
  list.count = 0;
  const bool same_band = BoxStart[y1] == BoxStart[yn];
  const bool same_stack = BoxStart[x1] == BoxStart[xn];
  const bool far_crossing = scan == PeerScan::kAll;
  if (x1 == xn) {
    for (int r = 1; r <= 9; ++r) Add(list, x1, r);
    // The box repeats the three cells it shares with the column, so the list holds 18 entries for
    // 15 different cells.
    if (same_band) AddBox(list, xn, yn);
  } else if (y1 == yn) {
    for (int c = 1; c <= 9; ++c) Add(list, c, y1);
    if (same_stack) AddBox(list, xn, yn);
  } else if (same_band && same_stack) {
    AddBox(list, xn, yn);
  } else if (same_band) {
    // For ends (1,1) and (5,2) this adds (4,1), (5,1) unless left out, and (6,1); the next loop
    // adds (1,2), (2,2) and (3,2).
    for (int c = BoxStart[xn]; c < BoxStart[xn] + 3; ++c)
      if (far_crossing || c != xn) Add(list, c, y1);
    for (int c = BoxStart[x1]; c < BoxStart[x1] + 3; ++c) Add(list, c, yn);
  } else if (same_stack) {
    for (int r = BoxStart[yn]; r < BoxStart[yn] + 3; ++r) Add(list, x1, r);
    for (int r = BoxStart[y1]; r < BoxStart[y1] + 3; ++r) Add(list, xn, r);
  } else {
    Add(list, x1, yn);
    if (far_crossing) Add(list, xn, y1);
  }
}

}  // namespace quill
