#include "engine/chains/cell_set.h"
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

  // Each unit's conjugate pair of d, taken from the grid again once mode 0
  // removed a candidate: the walk asks the same units many times.
  struct Pair {
    bool links = false;  // d in exactly two cells, none of them given
    std::uint8_t first_column, first_row, second_column, second_row;  // in unit order
  };
  Pair pairs[kUnitCount] = {};
  CellSet holding = {};  // the cells holding d
  bool stale = true;

  void Take() {
    holding = {};
    for (int u = 0; u < kUnitCount; ++u) {
      Pair& pair = pairs[u];
      pair.links = false;
      int count = 0;
      bool given = false;
      for (const CellRef cell : Units.unit[u]) {
        const CellWord word = At(cell);
        if (!(word & Pow2[d])) continue;
        given |= (word & CellGiven) != 0;
        if (++count == 1) {
          pair.first_column = cell.column;
          pair.first_row = cell.row;
        } else {
          pair.second_column = cell.column;
          pair.second_row = cell.row;
        }
        holding.Add(CellSet::Index(cell.column, cell.row));
      }
      pair.links = count == 2 && !given;
    }
    stale = false;
  }

  // A unit links when it holds d in exactly two cells and in no given cell:
  // exactly one of the two holds d. The other cell joins; an end that lost d
  // in mode 0 joins the later of the two.
  bool LinkInUnit(const ChainWalk& w, int unit, int& column, int& row) {
    if (stale) Take();
    const int cn = w.ChainCol[w.n], rn = w.ChainRow[w.n];
    const Pair& pair = pairs[Units.units[cn][rn][unit]];
    if (!pair.links) return false;
    if (pair.second_column == cn && pair.second_row == rn) {
      column = pair.first_column;
      row = pair.first_row;
    } else {
      column = pair.second_column;
      row = pair.second_row;
    }
    return true;
  }

  // Whether an ends check could find a target: a cell holding d that sees
  // both ends.
  bool MaySeeBoth(const ChainWalk& w) {
    if (stale) Take();
    const int first = CellSet::Index(w.ChainCol[1], w.ChainRow[1]);
    const int last = CellSet::Index(w.ChainCol[w.n], w.ChainRow[w.n]);
    return (holding & PeersOf(first) & PeersOf(last)).Any();
  }

  bool Act(const Target& target, auto&& describe) {
    if (mode == kApply) stale = true;
    return ActOnTarget(mode, target, changed, describe);
  }

  WalkStep Joined(const ChainWalk& w) {
    if (w.n % 2 == 0) return CheckEnds(w) ? WalkStep::kStop : WalkStep::kGoOn;
    return CheckWrap(w);
  }

  // Ends check: the ends of an even chain are opposite, so one holds d and
  // no other cell seeing both may. The crossing (xn, y1) is left out; the
  // walk of the reversed chain visits it.
  bool CheckEnds(const ChainWalk& w) {
    if (!MaySeeBoth(w)) return false;
    auto step = [&](int c, int r) {
      if (!IsEndTarget(Grid[c][r], SinglesOnChainMark, d)) return false;
      auto describe = [&](Text which) {
        if (WriteDigitHint(which, "There's a conflict with a singles chain.", d)) return;
        MsgTitle = "Conflict with singles chain";
        Msg += EndsConflictText(c, r, d, w);
        RecordChain(w, d, CellHighlightA, CellHighlightB);
      };
      return Act(Target{c, r, Pow2[d]}, describe);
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
      if (Act(Target{c, r, Pow2[d]}, describe)) return WalkStep::kStop;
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
    plugins.stale = true;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        if ((Grid[c][r] & CellGiven) || !(Grid[c][r] & Pow2[d])) continue;
        Grid[c][r] |= SinglesOnChainMark;
        if (WalkChains(walk, c, r, MaxSinglesLinks, SinglesOnChainMark, plugins) == WalkStep::kStop) return;
        // Only the chain left when the walk ended carries the mark.
        for (int k = 1; k <= walk.n; ++k) Grid[walk.ChainCol[k]][walk.ChainRow[k]] &= ~SinglesOnChainMark;
      }
  }
}

}  // namespace quill
