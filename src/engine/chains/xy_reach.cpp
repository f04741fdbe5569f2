#include "engine/chains/xy_reach.h"

namespace quill {

void XYReach::Take(CellWord bivalue_mark) {
  for (CellSet& cells : holding_) cells = {};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (!(Grid[c][r] & bivalue_mark)) continue;
      const int i = CellSet::Index(c, r);
      pair_[i] = Grid[c][r] & CellCandidates;
      for (int d = 1; d <= 9; ++d)
        if (pair_[i] & (1 << d)) holding_[d].Add(i);
    }
}

bool XYReach::CanReach(int end, int free, CellSet chain, int room, int d, int target) const {
  // The cells the chain may end on: bivalue cells off it holding d that see
  // the target, which stays off the paths too.
  chain.Add(target);
  const CellSet last = (PeersOf(target) & holding_[d]).Without(chain);
  if (!last.Any()) return false;

  // Breadth first from the chain's end, by the free digit of each cell
  // reached; each (cell, free digit) is taken once.
  CellSet frontier[10] = {}, seen[10] = {};
  frontier[free].Add(end);
  seen[free].Add(end);
  for (int step = 1; step <= room; ++step) {
    CellSet next[10] = {};
    bool grew = false;
    for (int x = 1; x <= 9; ++x) {
      if (!frontier[x].Any()) continue;
      CellSet near;
      frontier[x].ForEach([&](int i) { near |= PeersOf(i); });
      (near & holding_[x]).Without(chain).ForEach([&](int e) {
        const int y = __builtin_ctz(static_cast<unsigned>(pair_[e] & ~(1 << x)));
        if (seen[y].Has(e)) return;
        seen[y].Add(e);
        next[y].Add(e);
        grew = true;
      });
    }
    if ((next[d] & last).Any()) return true;
    if (!grew) return false;
    for (int x = 1; x <= 9; ++x) frontier[x] = next[x];
  }
  return false;
}

}  // namespace quill
