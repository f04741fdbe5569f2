// The cells that see both ends of a chain, in the order the chain techniques
// visit them: hint level 3 selects the first target met, so the order is
// part of the behaviour.
#pragma once

#include "engine/grid.h"

namespace quill {

enum class PeerScan {
  kAll,                  // every cell seeing both ends
  kLeaveOutFarCrossing,  // the same less (xn, y1) when the ends share no line
};

// Up to 18 cells: a line of nine and a box of nine when the ends share both.
struct PeerList {
  int count = 0;
  int column[18];
  int row[18];
};

// Fills `list` with the cells to visit for the ends (x1, y1) and (xn, yn),
// two different cells.
void MutualPeerCells(int x1, int y1, int xn, int yn, PeerScan scan, PeerList& list);

// Hands each cell seeing both ends to `step(column, row)`, which returns true
// to stop; returns true when it stopped. The ends and the other chain cells
// are visited too where they lie in a scanned line: the step's target test
// passes over them by their on-chain mark.
template <class Step>
bool ScanMutualPeers(int x1, int y1, int xn, int yn, Step&& step, PeerScan scan = PeerScan::kAll) {
  PeerList list;
  MutualPeerCells(x1, y1, xn, yn, scan, list);
  for (int i = 0; i < list.count; ++i)
    if (step(list.column[i], list.row[i])) return true;
  return false;
}

// The target test of a chain whose ends must hold `digit` between them: a
// cell off the chain that holds it. The given bit is not looked at.
inline bool IsEndTarget(CellWord word, CellWord on_chain, int digit) {
  return !(word & on_chain) && (word & Pow2[digit]);
}

}  // namespace quill
