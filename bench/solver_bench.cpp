// Speed of the solver over the whole shared puzzle sets, reported per puzzle
// ("per_puzzle"), with a host whose event-loop call does nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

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

// Each iteration solves every puzzle of the file once, from boards loaded
// beforehand, so only the solver is timed.
void RunOverFile(benchmark::State& state, const char* file, int mode,
                 std::int32_t (*solve)(int) = SolveGrid) {
  const auto cases = testing::LoadPuzzles(file);
  if (cases.empty()) {
    state.SkipWithError("puzzle data not found");
    return;
  }
  InitGridModel();
  SetLevels();
  SolveMask = QuickSolveMask;
  std::vector<std::array<CellWord, 100>> boards(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    testing::LoadGrid(cases[i].puzzle);
    std::memcpy(boards[i].data(), Grid, sizeof Grid);
  }
  for (auto _ : state) {
    for (const auto& board : boards) {
      std::memcpy(Grid, board.data(), sizeof Grid);
      benchmark::DoNotOptimize(solve(mode));
    }
  }
  state.counters["per_puzzle"] = benchmark::Counter(
      static_cast<double>(cases.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Mode 3 by the exact counter, against the passes it replaces ("_Reference").
void SolveGrid3_17clue(benchmark::State& state) { RunOverFile(state, "17clue.txt", kSolveCount); }
void SolveGrid3_17clue_Reference(benchmark::State& state) {
  RunOverFile(state, "17clue.txt", kSolveCount, SolveGridByPasses);
}
void SolveGrid3_top1465(benchmark::State& state) { RunOverFile(state, "top1465.txt", kSolveCount); }
void SolveGrid3_top1465_Reference(benchmark::State& state) {
  RunOverFile(state, "top1465.txt", kSolveCount, SolveGridByPasses);
}
void SolveGrid3_hardest1106(benchmark::State& state) { RunOverFile(state, "hardest1106.txt", kSolveCount); }
void SolveGrid3_hardest1106_Reference(benchmark::State& state) {
  RunOverFile(state, "hardest1106.txt", kSolveCount, SolveGridByPasses);
}
void SolveGrid1_17clue(benchmark::State& state) { RunOverFile(state, "17clue.txt", kSolveGame); }
void SolveGrid1_top1465(benchmark::State& state) { RunOverFile(state, "top1465.txt", kSolveGame); }

BENCHMARK(SolveGrid3_17clue)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(SolveGrid3_17clue_Reference)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(SolveGrid3_top1465)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(SolveGrid3_top1465_Reference)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(SolveGrid3_hardest1106)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(SolveGrid3_hardest1106_Reference)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(SolveGrid1_17clue)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(SolveGrid1_top1465)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace
}  // namespace quill

BENCHMARK_MAIN();
