// Random boards for the differential tests: a random valid solution whose
// cells become givens, placed values, empty cells or candidate sets (with or
// without the true digit), and random other bits in every word.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>

#include "engine/grid.h"

namespace quill::testing {

// Fewer cases where the sanitizers slow everything down.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

class RandomBoards {
 public:
  explicit RandomBoards(std::uint32_t seed) : rng_(seed) {}

  // A random valid grid, digits 1..9 by [column 1..9][row 1..9].
  std::array<std::array<int, 10>, 10> Solution() {
    std::array<int, 9> digit, rows, cols;
    std::iota(digit.begin(), digit.end(), 1);
    std::shuffle(digit.begin(), digit.end(), rng_);
    Lines(rows);
    Lines(cols);
    const bool transpose = Chance(0.5);
    std::array<std::array<int, 10>, 10> s{};
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) {
        const int rr = rows[r], cc = cols[c];
        const int base = (rr * 3 + rr / 3 + cc) % 9;
        s[(transpose ? r : c) + 1][(transpose ? c : r) + 1] = digit[base];
      }
    return s;
  }

  // Fills Grid with a random board. `noise` 0 keeps every cell's true digit
  // among its candidates; above 0 that is the chance to lose it.
  void Fill(double given, double placed, double empty, double noise) {
    const auto s = Solution();
    for (auto& column : Grid)
      for (auto& word : column) word = 0;
    std::uniform_int_distribution<std::uint32_t> any;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        // Other bits: selection, solution, alert, highlights, colour, scratch.
        CellWord word = static_cast<CellWord>(any(rng_) & 0x7F7FFC00u);
        if (!Chance(0.15)) word &= ~CellSelected;
        const double roll = Uniform();
        const CellWord truth = Pow2[s[c][r]];
        if (roll < given) {
          word |= CellGiven | (Chance(noise) ? Pow2[Digit()] : truth);
        } else if (roll < given + placed) {
          word |= Chance(noise) ? Pow2[Digit()] : truth;
        } else if (roll < given + placed + empty) {
          // no candidate
        } else {
          CellWord marks = Chance(noise) ? 0 : truth;
          const int extra = Chance(0.3) ? 1 : static_cast<int>(Uniform() * 9);
          for (int k = 0; k < extra; ++k) marks |= Pow2[Digit()];
          word |= marks ? marks : truth;
        }
        Grid[c][r] = word;
      }
  }

  // One of several mixes, from nearly solved to sparse and noisy.
  void Next() {
    switch (static_cast<int>(Uniform() * 5)) {
      case 0: Fill(0.3, 0.2, 0.0, 0.0); break;
      case 1: Fill(0.2, 0.1, 0.02, 0.05); break;
      case 2: Fill(0.35, 0.3, 0.01, 0.0); break;
      case 3: Fill(0.1, 0.05, 0.0, 0.0); break;
      default: Fill(0.25, 0.15, 0.03, 0.2); break;
    }
  }

  bool Chance(double p) { return Uniform() < p; }
  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  int Digit() { return std::uniform_int_distribution<int>(1, 9)(rng_); }

 private:
  // A random order of the nine rows (or columns) that keeps the bands.
  void Lines(std::array<int, 9>& out) {
    std::array<int, 3> bands = {0, 1, 2};
    std::shuffle(bands.begin(), bands.end(), rng_);
    for (int b = 0; b < 3; ++b) {
      std::array<int, 3> in = {0, 1, 2};
      std::shuffle(in.begin(), in.end(), rng_);
      for (int k = 0; k < 3; ++k) out[b * 3 + k] = bands[b] * 3 + in[k];
    }
  }

  std::mt19937 rng_;
};

}  // namespace quill::testing
