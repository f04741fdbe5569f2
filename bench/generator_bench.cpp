// GenerateNewGame per puzzle for each single level, with the start values
// (pattern 5, 17 to 40 givens) and a fixed seed.
#include <benchmark/benchmark.h>

#include "engine/generator.h"
#include "engine/options.h"
#include "engine/random.h"
#include "support/engine_state.h"

namespace quill {
namespace {

void GeneratePuzzles(benchmark::State& state) {
  testing::ResetEngineState();
  SetGeneratorStartValues();
  ChosenLevels = Pow2[state.range(0)];
  init_genrand(20261219);
  std::int64_t screened = 0;
  for (auto _ : state) {
    GamesScreened = 0;
    GenerateNewGame();
    screened += GamesScreened;
  }
  state.counters["screened"] = benchmark::Counter(static_cast<double>(screened), benchmark::Counter::kAvgIterations);
}

// Level 1 Easy .. 5 Extreme.
BENCHMARK(GeneratePuzzles)->Name("GenerateNewGame")->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill
