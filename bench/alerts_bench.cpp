// The XY-chain searches on boards full of bivalue cells: the alert check
// after an edit and a hint, each against the search that walks every chain
// (the path it replaced), in the same run. Each iteration takes the next
// board; the counters give the median, the 99th percentile and the slowest
// call in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/alerts.h"
#include "engine/chains/chains.h"
#include "engine/conflicts.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/technique.h"
#include "support/bivalue_boards.h"
#include "support/engine_state.h"

namespace quill {
namespace {

struct Board {
  GridArray cells;
};

// Seeds 1..count, the bivalue cells spread evenly over [least, most].
std::vector<Board> Boards(int count, int least, int most) {
  std::vector<Board> boards(count);
  for (int i = 0; i < count; ++i) {
    testing::BivalueBoard(static_cast<std::uint32_t>(i + 1), least + i * (most - least + 1) / count);
    std::memcpy(boards[i].cells, Grid, sizeof Grid);
  }
  return boards;
}

template <class Call>
void OverBoards(benchmark::State& state, const std::vector<Board>& boards, Call&& call) {
  std::vector<double> ms;
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(Grid, boards[i].cells, sizeof Grid);
    Msg.clear();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    call();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    i = (i + 1) % boards.size();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["slowest_ms"] = ms.back();
}

void Setup() {
  testing::ResetEngineState();
  AlertMask = Pow2[kXYChains];
}

// What CheckAlerts(1) does with XY-chains alone in AlertMask, with the
// search that walks every chain.
void AlertWalkingEveryChain() {
  FoundCol[0] = 0;
  ClearBitsAllCells(ClearForAlerts);
  Msg.clear();
  CheckGivenConflicts(kAlert);
  std::int32_t changed = 0;
  FindXYChainsEveryChain(kAlert, 0, MaxXYLinks, changed);
}

void Hint(bool every_chain) {
  std::int32_t changed = 0;
  if (every_chain)
    FindShortestXYChainsEveryChain(kHint3, MaxXYLinks, changed);
  else
    FindShortestXYChains(kHint3, MaxXYLinks, changed);
}

// 40 to 81 bivalue cells: the target, 20 ms at the 99th percentile.
void CheckAlerts1_XYChains_Bivalue40to81(benchmark::State& state) {
  Setup();
  OverBoards(state, Boards(200, 40, 81), [] { CheckAlerts(kAlert); });
}

// Boards small enough for the search that walks every chain to finish
// within seconds.
void CheckAlerts1_XYChains_Bivalue44to52(benchmark::State& state) {
  Setup();
  OverBoards(state, Boards(20, 44, 52), [] { CheckAlerts(kAlert); });
}
void CheckAlerts1_XYChainsEveryChain_Bivalue44to52(benchmark::State& state) {
  Setup();
  OverBoards(state, Boards(20, 44, 52), [] { AlertWalkingEveryChain(); });
}

// Hint level 3 from technique 15 alone, as the hint command reaches it.
void XYChainsHint3_Bivalue40to81(benchmark::State& state) {
  Setup();
  OverBoards(state, Boards(200, 40, 81), [] { Hint(false); });
}
void XYChainsHint3_Bivalue44to56(benchmark::State& state) {
  Setup();
  OverBoards(state, Boards(20, 44, 56), [] { Hint(false); });
}
void XYChainsHint3EveryChain_Bivalue44to56(benchmark::State& state) {
  Setup();
  OverBoards(state, Boards(20, 44, 56), [] { Hint(true); });
}

BENCHMARK(CheckAlerts1_XYChains_Bivalue40to81)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(CheckAlerts1_XYChains_Bivalue44to52)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(CheckAlerts1_XYChainsEveryChain_Bivalue44to52)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(XYChainsHint3_Bivalue40to81)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(XYChainsHint3_Bivalue44to56)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(XYChainsHint3EveryChain_Bivalue44to56)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace quill
