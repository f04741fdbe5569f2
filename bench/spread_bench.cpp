// The spread of RateGame over whole puzzle sets and of GenerateNewGame over
// 100 seeds: each iteration times every puzzle (or seed) once and reports
// the mean, the median, the 99th percentile and the slowest, in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/options.h"
#include "engine/random.h"
#include "engine/rater.h"
#include "support/engine_state.h"
#include "support/puzzles.h"

namespace quill {
namespace {

class Spread {
 public:
  template <class Call>
  void Time(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  void Report(benchmark::State& state) {
    if (ms_.empty()) return;
    std::sort(ms_.begin(), ms_.end());
    double sum = 0;
    for (const double ms : ms_) sum += ms;
    state.counters["mean_ms"] = sum / static_cast<double>(ms_.size());
    state.counters["median_ms"] = ms_[ms_.size() / 2];
    state.counters["p99_ms"] = ms_[ms_.size() * 99 / 100];
    state.counters["max_ms"] = ms_.back();
  }

 private:
  std::vector<double> ms_;
};

void RateWholeFile(benchmark::State& state, const char* file) {
  const auto cases = testing::LoadPuzzles(file);
  if (cases.empty()) {
    state.SkipWithError("puzzle data not found");
    return;
  }
  testing::ResetEngineState();
  Spread spread;
  for (auto _ : state) {
    for (const auto& pc : cases) {
      testing::LoadGrid(pc.puzzle, false);
      spread.Time([] { RateGame(); });
    }
  }
  spread.Report(state);
}

void RateGame_top1465_Spread(benchmark::State& state) { RateWholeFile(state, "top1465.txt"); }
void RateGame_hardest1106_Spread(benchmark::State& state) { RateWholeFile(state, "hardest1106.txt"); }

BENCHMARK(RateGame_top1465_Spread)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RateGame_hardest1106_Spread)->Unit(benchmark::kMillisecond)->Iterations(1);

// The slowest puzzles of hardest1106 alone, which decide its 99th percentile;
// small enough to run under a profiler.
void RateGame_hardest1106_Slowest(benchmark::State& state) {
  const auto cases = testing::LoadPuzzles("hardest1106.txt");
  if (cases.size() < 367) {
    state.SkipWithError("puzzle data not found");
    return;
  }
  testing::ResetEngineState();
  for (auto _ : state)
    for (const std::size_t index : {93, 45, 76, 88, 87, 80, 61, 366}) {
      testing::LoadGrid(cases[index].puzzle, false);
      RateGame();
    }
}

BENCHMARK(RateGame_hardest1106_Slowest)->Unit(benchmark::kMillisecond)->Iterations(1);

// One game a seed, seeds 1 to 100, the start values at one level.
void GenerateOverSeeds(benchmark::State& state) {
  Spread spread;
  for (auto _ : state) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
      testing::ResetEngineState();
      SetGeneratorStartValues();
      ChosenLevels = Pow2[state.range(0)];
      init_genrand(seed);
      spread.Time([] { GenerateNewGame(); });
    }
  }
  spread.Report(state);
}

BENCHMARK(GenerateOverSeeds)
    ->Name("GenerateNewGame_100Seeds")
    ->DenseRange(1, 3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace quill
