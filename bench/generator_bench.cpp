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
  state.counters["screened"] =
      benchmark::Counter(static_cast<double>(screened), benchmark::Counter::kAvgIterations);
}

// Level 1 Easy .. 5 Extreme. With the start values a Very hard puzzle is one
// in tens of thousands of attempts (over a minute each): three do.
BENCHMARK(GeneratePuzzles)->Name("GenerateNewGame")->DenseRange(1, 3)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratePuzzles)->Name("GenerateNewGame")->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill
