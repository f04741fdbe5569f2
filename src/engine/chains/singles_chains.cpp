#include "engine/chains/chain_walk.h"
#include "engine/chains/chains.h"
#include "engine/chains/mutual_peers.h"
#include "engine/names.h"
#include "engine/options.h"

namespace quill {
namespace {

struct SinglesChains {
  static constexpr NeighbourKind kNeighbours = NeighbourKind::kUnits;

  int mode;
  std::int32_t& changed;
  int d = 0;

  // A unit links when it holds d in exactly two cells and in no given cell:
  // exactly one of the two holds d. The other cell joins.
  bool LinkInUnit(const ChainWalk& w, int unit, int& column, int& row) const {
    const int cn = w.ChainCol[w.n], rn = w.ChainRow[w.n];
    int holding = 0;
    for (const CellRef cell : Units.unit[Units.units[cn][rn][unit]]) {
      const int c = cell.column, r = cell.row;
      const CellWord word = Grid[c][r];
      if (!(word & Pow2[d])) continue;
      if (word & CellGiven) return false;
      ++holding;
      if (c != cn || r != rn) {
        column = c;
        row = r;
      }
    }
    return holding == 2;
  }

  WalkStep Joined(const ChainWalk& w) {
    if (w.n % 2 == 0) return CheckEnds(w) ? WalkStep::kStop : WalkStep::kGoOn;
    return CheckWrap(w);
  }

  // Ends check: the ends of an even chain are opposite, so one holds d and
  // no other cell seeing both may. The crossing (xn, y1) is left out; the
  // walk of the reversed chain visits it.
  bool CheckEnds(const ChainWalk& w) {
    auto step = [&](int c, int r) {
      if (!IsEndTarget(Grid[c][r], SinglesOnChainMark, d)) return false;
      auto describe = [&](Text which) {
        if (WriteDigitHint(which, "There's a conflict with a singles chain.", d)) return;
        MsgTitle = "Conflict with singles chain";
        Msg += EndsConflictText(c, r, d, w);
        RecordChain(w, d, CellHighlightA, CellHighlightB);
      };
      return ActOnTarget(mode, Target{c, r, Pow2[d]}, changed, describe);
    };
    return ScanMutualPeers(w.ChainCol[1], w.ChainRow[1], w.ChainCol[w.n], w.ChainRow[w.n], step,
                           PeerScan::kLeaveOutFarCrossing);
  }

  // Wrap check: the ends of an odd chain are alike; when they see each other
  // neither holds d, and so no odd-position cell does.
  WalkStep CheckWrap(const ChainWalk& w) {
    const int c1 = w.ChainCol[1], r1 = w.ChainRow[1];
    const int cn = w.ChainCol[w.n], rn = w.ChainRow[w.n];
    const bool same_box = BoxStart[c1] == BoxStart[cn] && BoxStart[r1] == BoxStart[rn];
    if (c1 != cn && r1 != rn && !same_box) return WalkStep::kGoOn;
    for (int k = 1; k <= w.n; k += 2) {
      const int c = w.ChainCol[k], r = w.ChainRow[k];
      auto describe = [&](Text which) {
        if (WriteDigitHint(which, "There's a conflict in a singles chain.", d)) return;
        MsgTitle = "Conflict in singles chain";
        Msg += "Cell " + FormatCoordinates(c, r) + " is a link in the following chain of " + Digit(d) +
               "'s which conflict with each other:" + CR + ChainCellNames(w) + CR + CR + "The " + Digit(d) +
               "'s in these links can be removed:" + CR + ChainCellNames(w, 1, 2);
        RecordChain(w, d, CellHighlightA, CellHighlightB);
      };
      if (ActOnTarget(mode, Target{c, r, Pow2[d]}, changed, describe)) return WalkStep::kStop;
    }
    // Once the start cell has lost d (mode 0), nothing more follows from it.
    return Grid[c1][r1] & Pow2[d] ? WalkStep::kGoOn : WalkStep::kEndStart;
  }
};

}  // namespace

// Singles chains: for one digit, a chain of cells joined by conjugate pairs
// (units holding the digit in exactly two cells). An even chain's ends hold
// the digit between them, so cells seeing both lose it; an odd chain whose
// ends see each other removes it from every odd-position cell.
void FindSinglesChains(int mode, std::int32_t& changed) {
  if (MaxSinglesLinks == 0) return;
  ClearBitsAllCells(SinglesOnChainMark);
  ChainWalk walk;
  SinglesChains plugins{mode, changed};
  for (int d = 1; d <= 9; ++d) {
    plugins.d = d;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        if ((Grid[c][r] & CellGiven) || !(Grid[c][r] & Pow2[d])) continue;
        Grid[c][r] |= SinglesOnChainMark;
        if (WalkChains(walk, c, r, MaxSinglesLinks, SinglesOnChainMark, plugins) == WalkStep::kStop) return;
        ClearBitsAllCells(SinglesOnChainMark);
      }
  }
}

}  // namespace quill
