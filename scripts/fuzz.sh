#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan on) and
# runs each for a bounded time: FUZZ_SECONDS each, 20 by default.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILL_FUZZ=ON -DQUILL_TESTS=OFF -DQUILL_BENCH=OFF -DQUILL_FUZZ_SECONDS="${FUZZ_SECONDS:-20}" >/dev/null
cmake --build "$build" --target fuzz_puzzle_text fuzz_game_file fuzz_settings_stats
cd "$build" && ctest -L fuzz --output-on-failure
