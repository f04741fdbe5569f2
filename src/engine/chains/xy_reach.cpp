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

template <class Reached>
bool XYReach::Walk(int end, int free, CellSet chain, int room, Reached&& reached) const {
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
    if (reached(next)) return true;
    if (!grew) return false;
    for (int x = 1; x <= 9; ++x) frontier[x] = next[x];
  }
  return false;
}

bool XYReach::CanReach(int end, int free, CellSet chain, int room, int d, int target) const {
  // The cells the chain may end on: bivalue cells off it holding d that see
  // the target, which stays off the paths too.
  chain.Add(target);
  const CellSet last = (PeersOf(target) & holding_[d]).Without(chain);
  if (!last.Any()) return false;
  return Walk(end, free, chain, room, [&](const CellSet* next) { return (next[d] & last).Any(); });
}

CellSet XYReach::Ends(int end, int free, CellSet chain, int room, int d) const {
  // Without a target kept off the paths, every path of CanReach is one here.
  CellSet ends;
  Walk(end, free, chain, room, [&](const CellSet* next) {
    ends |= next[d];
    return false;
  });
  return ends;
}

}  // namespace quill
