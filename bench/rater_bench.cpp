// RateGame per puzzle: each iteration rates the next puzzle of the file.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/rater.h"
#include "support/engine_state.h"
#include "support/puzzles.h"

namespace quill {
namespace {

void RatePuzzles(benchmark::State& state, const char* file) {
  const auto cases = testing::LoadPuzzles(file);
  // This check also protects the modulo below, which would divide by zero for an empty set.
  if (cases.empty()) {
    state.SkipWithError((std::string("puzzle data ") + file + " not found").c_str());
    return;
  }
  testing::ResetEngineState();
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The index wraps, so with 3 puzzles the fourth iteration rates puzzle 0 again. Loading
    // happens while the timer is paused and so stays out of the result.
    testing::LoadGrid(cases[next++ % cases.size()].puzzle, false);
    state.ResumeTiming();
    RateGame();
    benchmark::DoNotOptimize(Rating);
  }
  state.SetLabel(std::to_string(cases.size()) + " puzzles");
}

void RateGame_17clue(benchmark::State& state) { RatePuzzles(state, "17clue.txt"); }
void RateGame_top1465(benchmark::State& state) { RatePuzzles(state, "top1465.txt"); }

// With no fixed iteration count the library picks one, so a short run averages only the first
// puzzles of the file.
BENCHMARK(RateGame_17clue)->Unit(benchmark::kMillisecond);
BENCHMARK(RateGame_top1465)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill
