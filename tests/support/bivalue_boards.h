// Consistent boards full of bivalue cells, where XY-chains abound: a random
// solved grid, every cell placed, and a second, false candidate added to
// some of the cells.
#pragma once

#include <random>

#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/random.h"
#include "engine/units.h"

namespace quill::testing {

// `bivalue` cells (0..81) of the solution of seed `seed` get one false
// candidate each; the others hold their digit alone. No cell is a given.
inline void BivalueBoard(std::uint32_t seed, int bivalue) {
  init_genrand(seed);
  MakeRandomSolution();
  int order[81];
  for (int i = 0; i < 81; ++i) order[i] = i;
  std::mt19937 random(seed);
  for (int i = 80; i > 0; --i) std::swap(order[i], order[std::uniform_int_distribution<int>(0, i)(random)]);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = SolutionAsCandidate(Grid[c][r]);
  for (int k = 0; k < bivalue; ++k) {
    CellWord& word = Grid[order[k] / 9 + 1][order[k] % 9 + 1];
    const int shift = std::uniform_int_distribution<int>(1, 8)(random);
    word |= Pow2[(DigitOf(word) - 1 + shift) % 9 + 1];
  }
}

}  // namespace quill::testing
