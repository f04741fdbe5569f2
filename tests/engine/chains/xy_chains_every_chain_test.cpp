// The XY-chain searches skip the chains that cannot act; these tests hold
// them to the searches that walk every chain, on random boards.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "chain_fixture.h"
#include "engine/alerts.h"
#include "engine/chains/chains.h"
#include "engine/conflicts.h"
#include "support/bivalue_boards.h"

namespace quill {
namespace {

using namespace quill::testing;

// A board without a solution in general: each cell holds two random digits
// with odds `pairs` in 100, else one, three or four; some cells carry an
// alert, one is selected.
void RandomBoard(std::mt19937& random, int pairs) {
  std::uniform_int_distribution<int> digit(1, 9), percent(0, 99), other(0, 2);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord word = Pow2[digit(random)];
      const int count = percent(random) < pairs ? 2 : "134"[other(random)] - '0';
      while (CandidateCount(word) < count) word |= Pow2[digit(random)];
      Grid[c][r] = word | (percent(random) < 10 ? CellAlert : 0);
    }
  Grid[digit(random)][digit(random)] |= CellSelected;
}

// A random board with at most 36 bivalue cells, so that walking every chain
// takes no time.
void SmallRandomBoard(std::mt19937& random, int pairs) {
  for (;;) {
    RandomBoard(random, pairs);
    int bivalue = 0;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) bivalue += CandidateCount(Grid[c][r]) == 2;
    if (bivalue <= 36) return;
  }
}

// One search in both forms from the same board; `search(every_chain, changed)`.
template <class Search>
void ExpectSameOutcome(Search&& search, const std::string& board) {
  const Outcome start = Outcome::Take(0);
  std::int32_t changed = 0;
  search(true, changed);
  const Outcome expected = Outcome::Take(changed);
  start.Restore();
  changed = 0;
  search(false, changed);
  EXPECT_TRUE(Outcome::Take(changed) == expected) << board;
}

class XYChainsEveryChainTest : public ChainTest {};

// The alert check after an edit, on consistent boards full of bivalue cells
// and with the chain limit at a few lengths.
TEST_F(XYChainsEveryChainTest, AlertMarksMatchOnBivalueBoards) {
  AlertMask = Pow2[kXYChains];
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    const int bivalue = 24 + static_cast<int>(seed % 25);
    MaxXYLinks = seed % 3 == 0 ? 6 : 81;
    BivalueBoard(seed, bivalue);
    const std::string board = "seed " + std::to_string(seed) + ", " + std::to_string(bivalue) + " bivalue cells";
    ExpectSameOutcome(
        [](bool every_chain, std::int32_t& changed) {
          if (!every_chain) return CheckAlerts(kAlert);
          ClearBitsAllCells(ClearForAlerts);
          CheckGivenConflicts(kAlert);
          FindXYChainsEveryChain(kAlert, 0, MaxXYLinks, changed);
        },
        board);
  }
}

// Every mode and both searches, on boards that have no solution, where
// chains cross themselves and targets lie on other chains.
TEST_F(XYChainsEveryChainTest, EveryModeMatchesOnRandomBoards) {
  std::mt19937 random(7);
  for (int k = 0; k < 120; ++k) {
    SmallRandomBoard(random, 15 + k % 25);
    const Outcome board = Outcome::Take(0);
    for (int mode : {kApply, kAlert, kExplain, kHint1, kHint2, kHint3}) {
      for (int max_cells : {81, 5}) {
        const std::string what =
            "board " + std::to_string(k) + " mode " + std::to_string(mode) + " limit " + std::to_string(max_cells);
        board.Restore();
        ExpectSameOutcome(
            [&](bool every_chain, std::int32_t& changed) {
              if (every_chain)
                FindXYChainsEveryChain(mode, 0, max_cells, changed);
              else
                FindXYChains(mode, 0, max_cells, changed);
            },
            what);
        if (mode == kApply || mode == kAlert) continue;
        board.Restore();
        ExpectSameOutcome(
            [&](bool every_chain, std::int32_t& changed) {
              if (every_chain)
                FindShortestXYChainsEveryChain(mode, max_cells, changed);
              else
                FindShortestXYChains(mode, max_cells, changed);
            },
            "shortest, " + what);
      }
    }
  }
}

// Where the walk without a cut took seconds: a hint on a board of 81
// bivalue cells gives the chain of one call per length, as the dispatcher is
// specified (each call walks only chains of its length).
TEST_F(XYChainsEveryChainTest, AHintOnAFullBivalueBoardIsTheShortestChain) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    for (int mode : {kHint1, kHint3}) {
      BivalueBoard(seed, 81);
      Msg.clear();
      ExpectSameOutcome(
          [mode](bool per_length, std::int32_t& changed) {
            if (!per_length) return FindShortestXYChains(mode, 81, changed);
            for (int i = 2; i <= 81 && Msg.empty(); ++i) FindXYChainsEveryChain(mode, i, i, changed);
          },
          "seed " + std::to_string(seed) + " mode " + std::to_string(mode));
      EXPECT_NE(Msg, "");
    }
  }
}

}  // namespace
}  // namespace quill
