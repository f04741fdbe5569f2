// Where XY-chains can still go: a breadth-first look over the bivalue cells
// that tells the depth-first walk when nothing beyond the current chain can
// act, so it may skip that part. The look lets a cell appear twice on one
// path, so its "maybe" may be wrong but its "no" never is, and the walk's
// results stay those of walking every chain.
#pragma once

#include <cstdint>

#include "engine/chains/cell_set.h"
#include "engine/grid.h"

namespace quill {

// The bivalue cells of one XY-chain search, taken from the grid by Take and
// again whenever the search changed a cell.
class XYReach {
 public:
  // Cells carrying `bivalue_mark`, by the digits they hold.
  void Take(CellWord bivalue_mark);

  // Whether a chain that now ends on `end` with free digit `free` (the digit
  // the next cell must hold), holding the cells of `chain`, can grow by 1 to
  // `room` cells to end on free digit d on a cell seeing `target`, without
  // passing it. Looking for one target at a time, with the target kept off
  // the paths, answered "maybe" far less often than one look for all: on
  // 5000 boards of 40 to 81 bivalue cells the slowest alert check took 8 ms
  // against 934 ms.
  bool CanReach(int end, int free, CellSet chain, int room, int d, int target) const;

  // The cells such a chain can end on with free digit d within `room` more
  // cells, whatever the target: one look that rules out every target none
  // of whose peers is among them, as CanReach would.
  CellSet Ends(int end, int free, CellSet chain, int room, int d) const;

 private:
  CellSet holding_[10];  // [digit 1..9] the bivalue cells holding it
  CellWord pair_[81];    // candidate bits of each bivalue cell

  // Breadth first from the chain's end, by the free digit of each cell
  // reached, each (cell, free digit) taken once: reached(step, next) for
  // the cells first reached at each step, by their free digit, until it
  // returns true (then so does Walk) or nothing new is reached.
  template <class Reached>
  bool Walk(int end, int free, CellSet chain, int room, Reached&& reached) const;
};

}  // namespace quill
