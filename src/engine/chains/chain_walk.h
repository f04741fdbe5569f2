// The depth-first chain walk that remote pairs, XY-chains and singles chains
// share, the walk state, and the helpers that record an explained chain in
// FoundCol/FoundRow for the board painter.
//
// A technique plugs into the walk with an object that has
//   static constexpr NeighbourKind kNeighbours;      // cells or units
//   bool Links(const ChainWalk&, int column, int row);             // kCells
//   bool LinkInUnit(const ChainWalk&, int unit, int& column, int& row);  // kUnits
//   int mode;                      // its TechniqueMode (optional)
//   WalkStep Joined(ChainWalk&);   // join update, check condition and check
// Cell neighbours are tried in the order of Units.peers (the column from the
// top, the row from the left, then the rest of the box column by column);
// units as 0 the column, 1 the row, 2 the box. The walk itself passes over
// every cell that carries the on-chain mark, so a chain never holds a cell
// twice.
#pragma once

#include <cstdint>
#include <string>

#include "engine/grid.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "engine/ui.h"
#include "engine/units.h"

namespace quill {

// Walk state of one chain technique call; index 0 is unused, chain cells are
// 1..n and n never exceeds 81.
struct ChainWalk {
  int n = 0;
  int ChainCol[82];
  int ChainRow[82];
  int ScanState[82];  // neighbour tries made from chain cell k (peers 0..19 or units 0..2)
  int joins_to_poll = kJoinsPerPoll;

  // A join takes some tens of nanoseconds; the solver's walks look at the
  // clock once every this many.
  static constexpr int kJoinsPerPoll = 1024;
};

enum class NeighbourKind { kCells, kUnits };

// What a check tells the walk.
enum class WalkStep {
  kGoOn,      // keep walking
  kStop,      // the technique routine returns at once, marks left in place
  kEndStart,  // the walk from the current start cell ends
  kNoLonger,  // the walk goes on, but grows the current chain no further
};

// The solver's walks (mode 0) let the event loop run now and then, and end
// as a stopped routine when a stop was asked.
template <class Plugins>
bool StopAsked(ChainWalk& w, const Plugins& plugins) {
  if (--w.joins_to_poll > 0) return false;
  w.joins_to_poll = ChainWalk::kJoinsPerPoll;
  if constexpr (requires { plugins.mode; })
    return plugins.mode == kApply && Searching == -1 && PollSearch();
  return false;
}

// Grows every simple chain of at most `limit` cells from the start cell,
// which must already carry `on_chain`. Returns kStop when a check asked the
// routine to return, kEndStart when a check ended this start, else kGoOn.
template <class Plugins>
WalkStep WalkChains(ChainWalk& w, int column, int row, int limit, CellWord on_chain, Plugins& plugins) {
  w.n = 1;
  w.ChainCol[1] = column;
  w.ChainRow[1] = row;
  w.ScanState[1] = 0;
  constexpr int tries = Plugins::kNeighbours == NeighbourKind::kCells ? 20 : 3;
  for (;;) {
    bool joined = false;
    while (w.n != limit && w.ScanState[w.n] < tries) {
      const int s = w.ScanState[w.n]++;
      const int c = w.ChainCol[w.n], r = w.ChainRow[w.n];
      int nc = 0, nr = 0;
      if constexpr (Plugins::kNeighbours == NeighbourKind::kCells) {
        const CellRef peer = Units.peers[c][r][s];
        nc = peer.column;
        nr = peer.row;
        if ((Grid[nc][nr] & on_chain) || !plugins.Links(w, nc, nr)) continue;
      } else {
        if (!plugins.LinkInUnit(w, s, nc, nr) || (Grid[nc][nr] & on_chain)) continue;
      }
      Grid[nc][nr] |= on_chain;
      ++w.n;
      w.ChainCol[w.n] = nc;
      w.ChainRow[w.n] = nr;
      w.ScanState[w.n] = 0;
      joined = true;
      break;
    }
    if (joined) {
      const WalkStep step = plugins.Joined(w);
      if (step == WalkStep::kNoLonger)
        w.ScanState[w.n] = tries;
      else if (step != WalkStep::kGoOn)
        return step;
      if (StopAsked(w, plugins)) return WalkStep::kStop;
      continue;
    }
    if (w.n == 1) return WalkStep::kGoOn;
    Grid[w.ChainCol[w.n]][w.ChainRow[w.n]] &= ~on_chain;
    --w.n;
  }
}

// Copies chain cells 1..n into FoundCol/FoundRow with the kind in element 0
// and gives odd and even chain cells their highlights.
void RecordChain(const ChainWalk& w, int kind, CellWord odd_highlight, CellWord even_highlight);

// "  " and the name of chain cells first, first + step, ... up to n.
std::string ChainCellNames(const ChainWalk& w, int first = 1, int step = 1);

// The explanation shared by XY-chains and the ends check of singles chains:
// the target holds d, which one of the two chain ends must hold.
std::string EndsConflictText(int column, int row, int digit, const ChainWalk& w);

// The hint lines of the chain techniques: `line`, and for hint level 2 a CR
// and "It involves the number " with the digit. False for an explanation.
bool WriteDigitHint(Text which, const std::string& line, int digit);

}  // namespace quill
