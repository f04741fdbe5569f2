#include "engine/chains/chain_walk.h"
#include "engine/chains/chains.h"
#include "engine/names.h"
#include "engine/options.h"

namespace quill {
namespace {

struct RemotePairs {
  static constexpr NeighbourKind kNeighbours = NeighbourKind::kCells;

  int mode;
  std::int32_t& changed;
  CellWord pair = 0;  // the start cell's candidate bits

  bool Links(const ChainWalk&, int column, int row) const {
    return (Grid[column][row] & CellCandidates) == pair;
  }

  WalkStep Joined(const ChainWalk& w) {
    if (w.n % 2) return WalkStep::kGoOn;
    return CheckEnds(w) ? WalkStep::kStop : WalkStep::kGoOn;
  }

  // The ends of an even chain hold the two digits of the pair between them:
  // every other cell seeing both loses them. Marks the peers of cell 1, then
  // scans the peers of cell n. Returns true when the routine must return.
  bool CheckEnds(const ChainWalk& w) {
    const int c1 = w.ChainCol[1], r1 = w.ChainRow[1];
    for (int unit : Units.units[c1][r1]) HighlightUnit(unit, RemotePairsEndPeerMark);
    Grid[c1][r1] &= ~RemotePairsEndPeerMark;
    for (const CellRef peer : Units.peers[w.ChainCol[w.n]][w.ChainRow[w.n]]) {
      const int c = peer.column, r = peer.row;
      const CellWord word = Grid[c][r];
      if (!(word & RemotePairsEndPeerMark) || !(word & pair)) continue;
      const CellWord held = word & pair;
      auto describe = [&](Text which) {
        if (WriteDigitHint(which, "There's a conflict with a Remote Pair.", DigitOf(held))) return;
        MsgTitle = "Conflict with remote pair";
        Msg += "Cell " + FormatCoordinates(c, r) + " contains a " + Digit(DigitOf(held));
        if (held & (held - 1)) Msg += " and a " + Digit(DigitOf(held & (held - 1)));
        Msg += " which conflicts with the following chain of remote pairs:" + std::string(1, CR) + ChainCellNames(w);
        RecordChain(w, 0, CellHighlightB, CellHighlightA);
      };
      if (ActOnTarget(mode, Target{c, r, pair}, changed, describe)) return true;
    }
    ClearBitsAllCells(RemotePairsEndPeerMark);
    return false;
  }
};

}  // namespace

// Remote pairs: chains of cells holding exactly the same two candidates, each
// seeing the next, alternate between the two digits. The ends of an even
// chain hold both digits, so a cell seeing both ends loses the pair's digits.
void FindRemotePairs(int mode, std::int32_t& changed) {
  if (MaxRPLinks == 0) return;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      Grid[c][r] &= ~ScratchBits;
      if (CountCandidates(c, r) == 2) Grid[c][r] |= RemotePairsBivalueMark;
    }
  ChainWalk walk;
  RemotePairs plugins{mode, changed};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (!(Grid[c][r] & RemotePairsBivalueMark)) continue;
      plugins.pair = Grid[c][r] & CellCandidates;
      Grid[c][r] |= RemotePairsOnChainMark;
      if (WalkChains(walk, c, r, MaxRPLinks, RemotePairsOnChainMark, plugins) == WalkStep::kStop) return;
      Grid[c][r] &= ~RemotePairsOnChainMark;
    }
}

}  // namespace quill
