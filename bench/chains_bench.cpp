// Speed of the rater's solve with every technique, of a level-1 hint, and
// of the XY-chains' shortest-chain-first search, over the hard puzzle sets.
// Each benchmark takes every puzzle of its file once and reports the
// slowest one (its time in slowest_ms, the puzzle as the label).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "engine/alerts.h"
#include "engine/chains/chains.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "support/engine_state.h"
#include "support/puzzles.h"

namespace quill {
namespace {

constexpr int kTop1465 = 1465;    // puzzles in top1465.txt
constexpr int kHardest1106 = 375;  // puzzles in hardest1106.txt

class Slowest {
 public:
  template <class Call>
  void Time(const std::string& puzzle, Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > ms_) {
      ms_ = ms;
      puzzle_ = puzzle;
    }
  }
  void Report(benchmark::State& state) const {
    state.counters["slowest_ms"] = ms_;
    state.SetLabel(puzzle_);
  }

 private:
  double ms_ = 0;
  std::string puzzle_;
};

// The start values of every setting, and the puzzles of the file.
std::vector<testing::PuzzleCase> Load(benchmark::State& state, const char* file) {
  testing::ResetEngineState();
  auto cases = testing::LoadPuzzles(file);
  if (cases.empty()) state.SkipWithError("puzzle data not found");
  return cases;
}

// The grids on which the solver's passes with techniques 1 to 18 and no
// trial and error get stuck: a hint there runs every technique to its end.
std::vector<GridArray> StuckGrids(const std::vector<testing::PuzzleCase>& cases) {
  std::vector<GridArray> stuck(cases.size());
  const std::int32_t solve_mask = SolveMask;
  SolveMask = 0x7FFFE;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    testing::LoadGrid(cases[k].puzzle);
    SolveGrid(kSolveForRating);
    std::memcpy(stuck[k], Grid, sizeof Grid);
  }
  SolveMask = solve_mask;
  return stuck;
}

// Runs `call` once per iteration on the next grid of `grids`.
template <class Call>
void OverGrids(benchmark::State& state, const std::vector<testing::PuzzleCase>& cases,
               const std::vector<GridArray>& grids, Call&& call) {
  Slowest slowest;
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(Grid, grids[i], sizeof Grid);
    Msg.clear();
    state.ResumeTiming();
    slowest.Time(cases[i].puzzle, call);
    i = (i + 1) % cases.size();
  }
  slowest.Report(state);
}

std::vector<GridArray> StartGrids(const std::vector<testing::PuzzleCase>& cases) {
  std::vector<GridArray> start(cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    testing::LoadGrid(cases[k].puzzle);
    std::memcpy(start[k], Grid, sizeof Grid);
  }
  return start;
}

// The rater's solve: SolveGrid(2) with SolveMask -1, every technique, then
// trial and error.
void RaterSolve(benchmark::State& state, const char* file) {
  const auto cases = Load(state, file);
  if (cases.empty()) return;
  const auto grids = StartGrids(cases);
  SolveMask = -1;
  OverGrids(state, cases, grids, [] { benchmark::DoNotOptimize(SolveGrid(kSolveForRating)); });
}

void HintOnStart(benchmark::State& state, const char* file) {
  const auto cases = Load(state, file);
  if (cases.empty()) return;
  OverGrids(state, cases, StartGrids(cases), [] { CheckAlerts(kHint1); });
}

void HintWhenStuck(benchmark::State& state, const char* file) {
  const auto cases = Load(state, file);
  if (cases.empty()) return;
  OverGrids(state, cases, StuckGrids(cases), [] { CheckAlerts(kHint1); });
}

// Technique 15 alone, as a hint on a stuck grid, where no chain has a target
// and so every length is tried: one walk per length from 2 to 81 (rejected),
// against the one walk of FindShortestXYChains.
void XYChainsHint(benchmark::State& state, bool per_length) {
  const auto cases = Load(state, "top1465.txt");
  if (cases.empty()) return;
  OverGrids(state, cases, StuckGrids(cases), [per_length] {
    std::int32_t changed = 0;
    if (!per_length) return FindShortestXYChains(kHint1, 81, changed);
    for (int i = 2; i <= 81 && Msg.empty(); ++i) FindXYChains(kHint1, i, i, changed);
  });
}

void SolveGrid2_Rater_top1465(benchmark::State& state) { RaterSolve(state, "top1465.txt"); }
void SolveGrid2_Rater_hardest1106(benchmark::State& state) { RaterSolve(state, "hardest1106.txt"); }
void CheckAlerts3_Start_hardest1106(benchmark::State& state) { HintOnStart(state, "hardest1106.txt"); }
void CheckAlerts3_Stuck_hardest1106(benchmark::State& state) { HintWhenStuck(state, "hardest1106.txt"); }
void CheckAlerts3_Stuck_top1465(benchmark::State& state) { HintWhenStuck(state, "top1465.txt"); }
void XYChainsHint_OneWalkPerLength_top1465(benchmark::State& state) { XYChainsHint(state, true); }
void XYChainsHint_ShortestWalk_top1465(benchmark::State& state) { XYChainsHint(state, false); }

BENCHMARK(SolveGrid2_Rater_top1465)->Unit(benchmark::kMillisecond)->Iterations(kTop1465);
BENCHMARK(SolveGrid2_Rater_hardest1106)->Unit(benchmark::kMillisecond)->Iterations(kHardest1106);
BENCHMARK(CheckAlerts3_Start_hardest1106)->Unit(benchmark::kMillisecond)->Iterations(kHardest1106);
BENCHMARK(CheckAlerts3_Stuck_hardest1106)->Unit(benchmark::kMillisecond)->Iterations(kHardest1106);
BENCHMARK(CheckAlerts3_Stuck_top1465)->Unit(benchmark::kMillisecond)->Iterations(kTop1465);
BENCHMARK(XYChainsHint_OneWalkPerLength_top1465)->Unit(benchmark::kMillisecond)->Iterations(kTop1465);
BENCHMARK(XYChainsHint_ShortestWalk_top1465)->Unit(benchmark::kMillisecond)->Iterations(kTop1465);

}  // namespace
}  // namespace quill
