// Speed of the solver over the shared puzzle sets, per puzzle, with a host
// whose event-loop call does nothing.
#include <benchmark/benchmark.h>

#include "engine/grid.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "support/puzzles.h"

namespace quill {
namespace {

// The start values of the technique levels (Easy .. Extreme).
void SetLevels() {
  LevelMask[1] = 0x6;
  LevelMask[2] = 0x228;
  LevelMask[3] = 0xCD0;
  LevelMask[4] = 0xFF100;
  LevelMask[5] = static_cast<std::int32_t>(0xFFF00000u);
}

void RunOverFile(benchmark::State& state, const char* file, int mode) {
  const auto cases = testing::LoadPuzzles(file);
  if (cases.empty()) {
    state.SkipWithError("puzzle data not found");
    return;
  }
  InitGridModel();
  SetLevels();
  SolveMask = QuickSolveMask;
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::LoadGrid(cases[i].puzzle);
    i = (i + 1) % cases.size();
    state.ResumeTiming();
    benchmark::DoNotOptimize(SolveGrid(mode));
  }
}

void SolveGrid3_17clue(benchmark::State& state) { RunOverFile(state, "17clue.txt", kSolveCount); }
void SolveGrid3_top1465(benchmark::State& state) { RunOverFile(state, "top1465.txt", kSolveCount); }
void SolveGrid1_17clue(benchmark::State& state) { RunOverFile(state, "17clue.txt", kSolveGame); }
void SolveGrid1_top1465(benchmark::State& state) { RunOverFile(state, "top1465.txt", kSolveGame); }

BENCHMARK(SolveGrid3_17clue)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolveGrid3_top1465)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolveGrid1_17clue)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolveGrid1_top1465)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quill

BENCHMARK_MAIN();
