// How long the solver works between two chances for the event loop to run
// (so for a stop to be seen): the rater's solve over the hard puzzle sets,
// and a search by guessing alone, which ends only when stopped. The
// counter longest_gap_ms is the longest wait met, the label its puzzle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/ui.h"
#include "support/engine_state.h"
#include "support/puzzles.h"

namespace quill {
namespace {

using Clock = std::chrono::steady_clock;

// Times the gaps between event-loop calls; stops the search once it has run
// for `stop_after` (never when zero).
class GapUi : public EngineUi {
 public:
  explicit GapUi(Clock::duration stop_after = {}) : stop_after_(stop_after) { InstallEngineUi(this); }
  ~GapUi() override { InstallEngineUi(nullptr); }
  void Start() { started_ = last_ = Clock::now(); }
  void DoEvents() override {
    Note();
    if (stop_after_ != Clock::duration{} && Clock::now() - started_ >= stop_after_) Searching = 0;
  }
  // Notes the gap up to now; returns the longest of the call in ms.
  double Note() {
    const auto now = Clock::now();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
    return std::chrono::duration<double, std::milli>(longest_).count();
  }
  void Reset() { longest_ = {}; }

 private:
  Clock::duration stop_after_;
  Clock::time_point started_, last_;
  Clock::duration longest_{};
};

void RaterSolveGaps(benchmark::State& state, const char* file) {
  testing::ResetEngineState();
  const auto cases = testing::LoadPuzzles(file);
  if (cases.empty()) {
    state.SkipWithError("puzzle data not found");
    return;
  }
  MaxSinglesLinks = MaxRPLinks = MaxXYLinks = 81;
  SolveMask = -1;
  GapUi ui;
  double longest = 0;
  std::string label;
  std::size_t i = 0;
  for (auto _ : state) {
    testing::LoadGrid(cases[i].puzzle);
    ui.Reset();
    ui.Start();
    benchmark::DoNotOptimize(SolveGrid(kSolveForRating));
    const double gap = ui.Note();
    if (gap > longest) {
      longest = gap;
      label = cases[i].puzzle;
    }
    i = (i + 1) % cases.size();
  }
  state.counters["longest_gap_ms"] = longest;
  state.SetLabel(label);
}

void SolveGrid2_EventGaps_hardest1106(benchmark::State& state) { RaterSolveGaps(state, "hardest1106.txt"); }
void SolveGrid2_EventGaps_top1465(benchmark::State& state) { RaterSolveGaps(state, "top1465.txt"); }

// Applying trial and error alone to an empty grid: no technique changes the
// grid, so no pass top ever comes; stopped after half a second.
void SolveGrid0_EventGaps_GuessingAlone(benchmark::State& state) {
  testing::ResetEngineState();
  SolveMask = 0x40000000;
  GapUi ui(std::chrono::milliseconds(500));
  double longest = 0;
  for (auto _ : state) {
    testing::LoadGrid(std::string(81, '.'));
    ui.Reset();
    ui.Start();
    benchmark::DoNotOptimize(SolveGrid(kSolveApplyLogic));
    longest = std::max(longest, ui.Note());
  }
  state.counters["longest_gap_ms"] = longest;
}

BENCHMARK(SolveGrid2_EventGaps_hardest1106)->Unit(benchmark::kMillisecond)->Iterations(375);
BENCHMARK(SolveGrid2_EventGaps_top1465)->Unit(benchmark::kMillisecond)->Iterations(1465);
BENCHMARK(SolveGrid0_EventGaps_GuessingAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quill
