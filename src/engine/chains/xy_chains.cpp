#include "engine/chains/chain_walk.h"
#include "engine/chains/chains.h"
#include "engine/chains/mutual_peers.h"
#include "engine/chains/xy_reach.h"

namespace quill {
namespace {

struct XYChains {
  static constexpr NeighbourKind kNeighbours = NeighbourKind::kCells;

  int mode;
  int min_cells;
  int max_cells;
  std::int32_t& changed;
  bool every_chain = false;     // the reference: walk every chain, skip nothing
  int d = 0;                    // the start digit
  CellWord LinkDigit[82] = {};  // 1..n: the candidate bit the next cell must hold
  bool probe = false;           // only find the shortest chain the mode would act on
  int shortest = 0;             // its number of cells, 0 while none is known
  XYReach reach = {};
  bool reach_stale = true;      // the grid changed since reach took its cells

  bool Links(const ChainWalk& w, int column, int row) const {
    const CellWord word = Grid[column][row];
    return (word & XYBivalueMark) && (word & LinkDigit[w.n]);
  }

  WalkStep Joined(const ChainWalk& w) {
    LinkDigit[w.n] = Grid[w.ChainCol[w.n]][w.ChainRow[w.n]] & CellCandidates & ~LinkDigit[w.n - 1];
    if (LinkDigit[w.n] == Pow2[d] && w.n >= min_cells) {
      const WalkStep step = probe ? Probe(w) : CheckEnds(w) ? WalkStep::kStop : WalkStep::kGoOn;
      if (step != WalkStep::kGoOn) return step;
    }
    return MayGrow(w) ? WalkStep::kGoOn : WalkStep::kNoLonger;
  }

  // Whether a longer chain than the current one could still act. Only a
  // chain the mode acts on changes anything, so the walk may leave out every
  // chain that cannot be one; a probe that found a chain needs only shorter ones.
  bool MayGrow(const ChainWalk& w) {
    if (every_chain) return true;
    const int room = (probe && shortest ? shortest - 1 : max_cells) - w.n;
    if (room <= 0) return false;
    if (reach_stale) {
      reach.Take(XYBivalueMark);
      reach_stale = false;
    }
    CellSet chain;
    for (int k = 1; k <= w.n; ++k) chain.Add(CellSet::Index(w.ChainCol[k], w.ChainRow[k]));
    const int end = CellSet::Index(w.ChainCol[w.n], w.ChainRow[w.n]);
    const int free = DigitOf(LinkDigit[w.n]);
    bool looked = false;  // `ends` found
    CellSet ends;
    for (const CellRef peer : Units.peers[w.ChainCol[1]][w.ChainRow[1]]) {
      const CellWord word = At(peer);
      if (!IsEndTarget(word, XYOnChainMark, d) || !WouldAct(word)) continue;
      if (!looked) {
        ends = reach.Ends(end, free, chain, room, d);
        looked = true;
      }
      const int target = CellSet::Index(peer.column, peer.row);
      if ((PeersOf(target) & ends).Any() && reach.CanReach(end, free, chain, room, d, target)) return true;
    }
    return false;
  }

  // Whether acting on a target with this word would change anything: an
  // alert already set stays, an explanation takes only a selected cell.
  bool WouldAct(CellWord word) const {
    switch (mode) {
      case kApply:
      case kHint1:
      case kHint2:
      case kHint3:
        return true;
      case kAlert:
        return !(word & CellAlert);
      default:
        return word & CellSelected;
    }
  }

  // Whether CheckEnds would act on a target of this chain in mode 2 to 5:
  // hints take the first target, an explanation only a selected one.
  WalkStep Probe(const ChainWalk& w) {
    if (shortest && w.n >= shortest) return WalkStep::kGoOn;
    auto acts = [&](int c, int r) { return IsEndTarget(Grid[c][r], XYOnChainMark, d) && WouldAct(Grid[c][r]); };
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
      if (mode == kApply) reach_stale = true;
      return ActOnTarget(mode, Target{c, r, Pow2[d] | XYBivalueMark}, changed, describe);
    };
    return ScanMutualPeers(w.ChainCol[1], w.ChainRow[1], w.ChainCol[w.n], w.ChainRow[w.n], step);
  }
};

// The entry pass and the start loop; a check that stops the walk ends it.
void WalkFromEveryStart(XYChains& plugins) {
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
        walk.n = 1;
        walk.ChainCol[1] = c;
        walk.ChainRow[1] = r;
        if (!plugins.MayGrow(walk)) continue;
        if (WalkChains(walk, c, r, plugins.max_cells, XYOnChainMark, plugins) == WalkStep::kStop) return;
      }
      Grid[c][r] &= ~XYOnChainMark;
    }
}

// The search of FindXYChains, or with `probe` that of ShortestXYChain.
void Search(XYChains& plugins) {
  if (plugins.max_cells < 2) return;
  WalkFromEveryStart(plugins);
  if (plugins.probe) ClearBitsAllCells(XYOnChainMark);
}

int Shortest(int mode, int max_cells, bool every_chain) {
  std::int32_t unchanged = 0;
  XYChains plugins{mode, 0, max_cells, unchanged};
  plugins.every_chain = every_chain;
  plugins.probe = true;
  Search(plugins);
  return plugins.shortest;
}

}  // namespace

// XY-chains and the XY-wing: a chain of bivalue cells, each seeing the next
// and sharing a link digit with it, that starts and ends on the same digit d.
// One end holds d, so d goes from every other cell seeing both ends. The
// XY-wing is the chain of three cells.
void FindXYChains(int mode, int min_cells, int max_cells, std::int32_t& changed) {
  XYChains plugins{mode, min_cells, max_cells, changed};
  Search(plugins);
}

int ShortestXYChain(int mode, int max_cells) { return Shortest(mode, max_cells, false); }

// Calling FindXYChains once per length walks every shorter chain again each
// time: on the grids of top1465 stuck after every technique, where no length
// has a find, that took 0.21 ms a hint on average and 24 ms at the slowest,
// against 0.006 ms and 0.38 ms for the one probing walk
// (XYChainsHint_* in bench/chains_bench.cpp).
void FindShortestXYChains(int mode, int max_cells, std::int32_t& changed) {
  if (const int n = ShortestXYChain(mode, max_cells)) FindXYChains(mode, n, n, changed);
}

void FindXYChainsEveryChain(int mode, int min_cells, int max_cells, std::int32_t& changed) {
  XYChains plugins{mode, min_cells, max_cells, changed};
  plugins.every_chain = true;
  Search(plugins);
}

void FindShortestXYChainsEveryChain(int mode, int max_cells, std::int32_t& changed) {
  if (const int n = Shortest(mode, max_cells, true)) FindXYChainsEveryChain(mode, n, n, changed);
}

}  // namespace quill
