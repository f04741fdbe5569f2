// Grids where the chain and wing techniques have work: a puzzle from the
// shared data with singles applied, and the techniques applied in turn until
// the grid is stuck.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/chains/chains.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/technique.h"
#include "support/puzzles.h"

namespace quill::testing {

struct Technique {
  const char* name;
  std::function<void(std::int32_t&)> apply;
};

// The chain and wing techniques in the solver's order of technique numbers.
inline const Technique kChainTechniques[] = {
      {"XY-wing", [](std::int32_t& c) { FindXYChains(kApply, 3, 3, c); }},
      {"remote pairs", [](std::int32_t& c) { FindRemotePairs(kApply, c); }},
      {"XY-chains", [](std::int32_t& c) { FindXYChains(kApply, 0, MaxXYLinks, c); }},
      {"XYZ-wing", [](std::int32_t& c) { FindHingeWings(kApply, c, 3); }},
      {"WXYZ- and hinge-wings", [](std::int32_t& c) {
         for (int size = 4; size <= 9 && !c; ++size) FindHingeWings(kApply, c, size);
       }},
      {"singles chains", [](std::int32_t& c) { FindSinglesChains(kApply, c); }},
};

// Singles to a standstill: the digit of a cell holding one candidate goes
// from its peers, and a digit held by one cell of a unit is placed there.
inline void ApplySingles() {
  for (bool again = true; again;) {
    again = false;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        const CellWord word = Grid[c][r] & CellCandidates;
        if (CandidateCount(word) != 1) continue;
        for (int pc = 1; pc <= 9; ++pc)
          for (int pr = 1; pr <= 9; ++pr)
            if ((pc != c || pr != r) && SeeEachOther(c, r, pc, pr) && (Grid[pc][pr] & word)) {
              Grid[pc][pr] &= ~word;
              again = true;
            }
      }
    for (int unit = 0; unit < 27; ++unit)
      for (int d = 1; d <= 9; ++d) {
        int holders = 0, hc = 0, hr = 0;
        for (int i = 0; i < 9; ++i) {
          const int c = unit < 9 ? unit + 1 : unit < 18 ? i + 1 : (unit - 18) / 3 * 3 + 1 + i / 3;
          const int r = unit < 9 ? i + 1 : unit < 18 ? unit - 8 : (unit - 18) % 3 * 3 + 1 + i % 3;
          if (Grid[c][r] & Pow2[d]) ++holders, hc = c, hr = r;
        }
        if (holders == 1 && (Grid[hc][hr] & CellCandidates) != Pow2[d]) {
          Grid[hc][hr] = (Grid[hc][hr] & ~CellCandidates) | Pow2[d];
          again = true;
        }
      }
  }
}

// Applies the techniques in turn, singles before each call, until none
// changes the grid. `after(technique, changed)` runs after every call; it
// returns false to end the run, and then so does this.
template <class After>
bool RunUntilStuck(const std::vector<const Technique*>& techniques, After&& after) {
  for (bool progress = true; progress;) {
    progress = false;
    for (const Technique* t : techniques) {
      ApplySingles();
      std::int32_t changed = 0;
      t->apply(changed);
      if (!after(*t, changed)) return false;
      if (changed) progress = true;
    }
  }
  return true;
}

// The puzzle with its candidates taken to where the techniques are stuck.
template <class After>
void ApplyUntilStuck(const std::string& puzzle, const std::vector<const Technique*>& techniques, After&& after) {
  LoadGrid(puzzle);
  RunUntilStuck(techniques, after);
}

// Every chain and wing technique, in the solver's order.
inline std::vector<const Technique*> AllChainTechniques() {
  std::vector<const Technique*> all;
  for (const Technique& t : kChainTechniques) all.push_back(&t);
  return all;
}

}  // namespace quill::testing
