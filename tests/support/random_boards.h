// Random boards for the differential tests: a random valid solution whose
// cells become givens, placed values, empty cells or candidate sets (with or
// without the true digit), and random other bits in every word; and play
// states of such a solution that contradict it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>

#include "engine/grid.h"
#include "engine/units.h"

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
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        CellWord word = OtherBits();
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

  // A play state that contradicts its solution: givens and placed digits of
  // a random solution, the other cells holding what their placed peers leave
  // less some wrong digits struck, then one to four faults: a true candidate
  // struck, a wrong digit placed (its peers losing it or not), or k + 1 cells
  // of one unit confined to k digits (an over-full unit), often on the digits
  // of the last one, so that several units hold the same subset.
  void Contradicting() {
    const auto s = Solution();
    for (auto& column : Grid)
      for (auto& word : column) word = 0;
    const double given = 0.25 + 0.2 * Uniform(), placed = 0.15 * Uniform(), struck = 0.6 * Uniform();
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        const double roll = Uniform();
        Grid[c][r] = OtherBits() | (roll < given ? CellGiven | Pow2[s[c][r]] : roll < given + placed ? Pow2[s[c][r]] : 0);
      }
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        if (Grid[c][r] & CellCandidates) continue;
        CellWord left = CellCandidates;
        for (const CellRef peer : Units.peers[c][r])
          if (IsPlaced(At(peer))) left &= ~(At(peer) & CellCandidates);
        for (int d = 1; d <= 9; ++d)
          if (d != s[c][r] && Chance(struck)) left &= ~Pow2[d];
        Grid[c][r] |= left;
      }
    CellWord last = 0;  // the digits of the last over-full unit
    for (int faults = 1 + static_cast<int>(Uniform() * 4); faults > 0; --faults) {
      const int c = Digit(), r = Digit();
      CellWord& word = Grid[c][r];
      if (word & CellGiven) continue;
      const double kind = Uniform();
      if (kind < 0.25) {
        if (CandidateCount(word & CellCandidates) > 1) word &= ~Pow2[s[c][r]];
      } else if (kind < 0.5) {
        const int wrong = 1 + (s[c][r] + static_cast<int>(Uniform() * 8)) % 9;
        word = (word & ~CellCandidates) | Pow2[wrong];
        if (Chance(0.5))
          for (const CellRef peer : Units.peers[c][r])
            if (!(At(peer) & CellGiven)) At(peer) &= ~Pow2[wrong];
      } else {
        last = OverFull(Units.units[c][r][static_cast<int>(Uniform() * 3)], last);
      }
    }
  }

  bool Chance(double p) { return Uniform() < p; }
  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  int Digit() { return std::uniform_int_distribution<int>(1, 9)(rng_); }

 private:
  // Random other bits: selection (seldom), solution, alert, highlights,
  // colour, scratch.
  CellWord OtherBits() {
    CellWord word = static_cast<CellWord>(std::uniform_int_distribution<std::uint32_t>()(rng_) & 0x7F7FFC00u);
    if (!Chance(0.15)) word &= ~CellSelected;
    return word;
  }

  // Confines k + 1 cells of the unit that are not given to k digits, every
  // one of them held: the digits of `last` half the time, else 1 to 4
  // random ones. Returns the digits; nothing changes when the unit has too
  // few such cells.
  CellWord OverFull(int unit, CellWord last) {
    std::array<int, 9> order;
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng_);
    std::array<int, 9> digits;
    std::iota(digits.begin(), digits.end(), 1);
    std::shuffle(digits.begin(), digits.end(), rng_);
    int k = 0;
    if (last && Chance(0.5)) {
      for (int d = 1; d <= 9; ++d)
        if (last & Pow2[d]) digits[k++] = d;
    } else {
      k = 1 + static_cast<int>(Uniform() * 4);
    }
    CellWord mask = 0;
    for (int i = 0; i < k; ++i) mask |= Pow2[digits[i]];
    int chosen = 0;
    for (int i = 0; i < 9 && chosen <= k; ++i)
      if (!(At(Units.unit[unit][order[i]]) & CellGiven)) order[chosen++] = order[i];
    if (chosen <= k) return last;
    for (int i = 0; i <= k; ++i) {
      CellWord& word = At(Units.unit[unit][order[i]]);
      CellWord held = Pow2[digits[i % k]];
      for (int j = 0; j < k; ++j)
        if (Chance(0.4)) held |= Pow2[digits[j]];
      word = (word & ~CellCandidates) | held;
    }
    return mask;
  }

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
