#include "engine/eliminations.h"

#include "engine/technique.h"
#include "engine/units.h"

namespace quill {
namespace {

constexpr auto kNoText = [](Text) {};

}  // namespace

// Naked single: walks the cells in cell order and, for each cell holding one
// candidate when the walk reaches it, removes that digit from the non-given
// cells of its column, row and box.
void EliminateSingles(int mode, std::int32_t& changed) {
  (void)mode;  // solver only: always applies
  // The digits held by two or more cells of each unit [0..26]. Removals only
  // shrink these sets, so a value outside them has no peer to leave.
  UnitDigitCounts counts;
  counts.Of(Grid);
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      const CellWord value = CandidatesOf(Grid[c][r]);
      if (!value || (value & (value - 1))) continue;
      const auto& units = Units.units[c][r];
      if (!((counts.twice[units[0]] | counts.twice[units[1]] | counts.twice[units[2]]) & value)) continue;
      for (const CellRef peer : Units.peers[c][r]) {
        const CellWord word = At(peer);
        if ((word & value) && !(word & CellGiven))
          ActOnTarget(kApply, {peer.column, peer.row, value, 0}, changed, kNoText);
      }
    }
  }
}

// Naked pair: walks the cells in cell order and, for each cell P holding two
// candidates, finds the cells of its column, row and box holding exactly the
// same two; removes both digits from every other cell of that unit, givens too.
void EliminateNakedPairs(int mode, std::int32_t& changed) {
  (void)mode;  // solver only: always applies
  for (const CellRef p : Units.order) {
    const CellWord pair = CandidatesOf(At(p));
    if (CandidateCount(pair) != 2) continue;
    for (const int u : Units.units[p.column][p.row]) {
      for (const CellRef q : Units.unit[u]) {
        if (q == p || CandidatesOf(At(q)) != pair) continue;
        for (const CellRef x : Units.unit[u]) {
          if (x == p || x == q) continue;
          if (At(x) & pair) ActOnTarget(kApply, {x.column, x.row, pair, 0}, changed, kNoText);
        }
      }
    }
  }
}

}  // namespace quill
