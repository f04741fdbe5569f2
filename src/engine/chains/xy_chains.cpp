#include "engine/chains/chain_walk.h"
#include "engine/chains/chains.h"
#include "engine/chains/mutual_peers.h"

namespace quill {
namespace {

struct XYChains {
  static constexpr NeighbourKind kNeighbours = NeighbourKind::kCells;

  int mode;
  int min_cells;
  std::int32_t& changed;
  int d = 0;                    // the start digit
  CellWord LinkDigit[82] = {};  // 1..n: the candidate bit the next cell must hold
  bool probe = false;           // only find the shortest chain the mode would act on
  int shortest = 0;             // its number of cells, 0 while none is known

  bool Links(const ChainWalk& w, int column, int row) const {
    const CellWord word = Grid[column][row];
    return (word & XYBivalueMark) && (word & LinkDigit[w.n]);
  }

  WalkStep Joined(const ChainWalk& w) {
    LinkDigit[w.n] = Grid[w.ChainCol[w.n]][w.ChainRow[w.n]] & CellCandidates & ~LinkDigit[w.n - 1];
    if (LinkDigit[w.n] != Pow2[d] || w.n < min_cells) return WalkStep::kGoOn;
    if (probe) return Probe(w);
    return CheckEnds(w) ? WalkStep::kStop : WalkStep::kGoOn;
  }

  // Whether CheckEnds would act on a target of this chain in mode 2 to 5:
  // hints take the first target, an explanation only a selected one.
  WalkStep Probe(const ChainWalk& w) {
    if (shortest && w.n >= shortest) return WalkStep::kGoOn;
    const bool any = mode == kHint1 || mode == kHint2 || mode == kHint3;
    auto acts = [&](int c, int r) {
      return IsEndTarget(Grid[c][r], XYOnChainMark, d) && (any || (Grid[c][r] & CellSelected));
    };
    if (ScanMutualPeers(w.ChainCol[1], w.ChainRow[1], w.ChainCol[w.n], w.ChainRow[w.n], acts)) shortest = w.n;
    return shortest == 2 ? WalkStep::kStop : WalkStep::kGoOn;
  }

  // One of the two ends holds d, so no other cell seeing both may. A target
  // that loses d in mode 0 also loses its bivalue mark.
  bool CheckEnds(const ChainWalk& w) {
    auto step = [&](int c, int r) {
      if (!IsEndTarget(Grid[c][r], XYOnChainMark, d)) return false;
      auto describe = [&](Text which) {
        if (WriteDigitHint(which, "There's a conflict with an XY-chain.", d)) return;
        MsgTitle = w.n == 3 ? "Conflict with XY-wing (XY-chain)" : "Conflict with XY-chain";
        Msg += EndsConflictText(c, r, d, w);
        RecordChain(w, -d, CellHighlightB, CellHighlightA);
      };
      return ActOnTarget(mode, Target{c, r, Pow2[d] | XYBivalueMark}, changed, describe);
    };
    return ScanMutualPeers(w.ChainCol[1], w.ChainRow[1], w.ChainCol[w.n], w.ChainRow[w.n], step);
  }
};

// The entry pass and the start loop; a check that stops the walk ends it.
void WalkFromEveryStart(XYChains& plugins, int max_cells) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      Grid[c][r] &= ~ScratchBits;
      if (CountCandidates(c, r) == 2) Grid[c][r] |= XYBivalueMark;
    }
  ChainWalk walk;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (!(Grid[c][r] & XYBivalueMark)) continue;
      Grid[c][r] |= XYOnChainMark;
      for (int d = 1; d <= 9; ++d) {
        if (!(Grid[c][r] & Pow2[d])) continue;
        plugins.d = d;
        plugins.LinkDigit[1] = Grid[c][r] & CellCandidates & ~Pow2[d];
        if (WalkChains(walk, c, r, max_cells, XYOnChainMark, plugins) == WalkStep::kStop) return;
      }
      Grid[c][r] &= ~XYOnChainMark;
    }
}

}  // namespace

// XY-chains and the XY-wing: a chain of bivalue cells, each seeing the next
// and sharing a link digit with it, that starts and ends on the same digit d.
// One end holds d, so d goes from every other cell seeing both ends. The
// XY-wing is the chain of three cells.
void FindXYChains(int mode, int min_cells, int max_cells, std::int32_t& changed) {
  if (max_cells < 2) return;
  XYChains plugins{mode, min_cells, changed};
  WalkFromEveryStart(plugins, max_cells);
}

int ShortestXYChain(int mode, int max_cells) {
  if (max_cells < 2) return 0;
  std::int32_t unchanged = 0;
  XYChains plugins{mode, 0, unchanged};
  plugins.probe = true;
  WalkFromEveryStart(plugins, max_cells);
  ClearBitsAllCells(XYOnChainMark);
  return plugins.shortest;
}

// Calling FindXYChains once per length walks every shorter chain again each
// time: on the grids of top1465 stuck after every technique, where no length
// has a find, that took 0.21 ms a hint on average and 24 ms at the slowest,
// against 0.006 ms and 0.38 ms for the one probing walk
// (XYChainsHint_* in bench/chains_bench.cpp).
void FindShortestXYChains(int mode, int max_cells, std::int32_t& changed) {
  if (const int n = ShortestXYChain(mode, max_cells)) FindXYChains(mode, n, n, changed);
}

}  // namespace quill
