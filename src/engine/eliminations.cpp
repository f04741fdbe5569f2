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
  // The digits held by two or more cells of each unit. Removals only shrink
  // these sets, so a value outside them has no peer to leave, and the walk
  // can pass over the rest of a column at once.
  UnitDigitCounts counts;
  counts.Of(Grid);
  Words4 rows_a, rows_b;  // twice of rows 1-4 and 5-8
  for (int i = 0; i < 4; ++i) {
    rows_a[i] = counts.twice[RowUnit(1 + i)];
    rows_b[i] = counts.twice[RowUnit(5 + i)];
  }
  for (int c = 1; c <= 9; ++c) {
    const CellWord col = counts.twice[ColumnUnit(c)];
    const CellWord top = counts.twice[BoxUnit(c, 1)], middle = counts.twice[BoxUnit(c, 4)],
                   bottom = counts.twice[BoxUnit(c, 7)];
    const Words4 shared_a = rows_a | col | Words4{top, top, top, middle};
    const Words4 shared_b = rows_b | col | Words4{middle, middle, bottom, bottom};
    const CellWord shared_9 = counts.twice[RowUnit(9)] | col | bottom;
    // Rows of column c whose cell holds one candidate that a unit of it shares,
    // worked out again after every cell the walk uses, since that can leave
    // later cells of the column with one candidate.
    const auto rows_to_use = [&] {
      const Words4 hit_a = SingleValues(LoadWords4(&Grid[c][1])) & shared_a;
      const Words4 hit_b = SingleValues(LoadWords4(&Grid[c][5])) & shared_b;
      const CellWord nine = CandidatesOf(Grid[c][9]);
      const Words4 bits = ((hit_a != kNone4) & Words4{1 << 1, 1 << 2, 1 << 3, 1 << 4}) |
                          ((hit_b != kNone4) & Words4{1 << 5, 1 << 6, 1 << 7, 1 << 8});
      const bool nine_hit = nine && !(nine & (nine - 1)) && (nine & shared_9);
      return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3] | (nine_hit ? 1 << 9 : 0));
    };
    for (unsigned rows = rows_to_use(); rows;) {
      const int r = __builtin_ctz(rows);
      const CellWord value = CandidatesOf(Grid[c][r]);
      for (const CellRef peer : Units.peers[c][r]) {
        const CellWord word = At(peer);
        if ((word & value) && !(word & CellGiven))
          ActOnTarget(kApply, {peer.column, peer.row, value, 0}, changed, kNoText);
      }
      rows = rows_to_use() & ~((2u << r) - 1);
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
