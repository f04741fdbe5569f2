// Soundness of the chain and wing techniques on puzzles with one known
// solution: applied in mode 0, alone or together, none ever removes a cell's
// true digit, and neither does the solver with every technique.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain_fixture.h"
#include "engine/solver.h"
#include "stuck_states.h"
#include "support/engine_state.h"

namespace quill {
namespace {

using namespace quill::testing;

// Applies the techniques until they are stuck, then gives one more cell its
// true digit and goes on, so they meet the sparser states of the puzzle too.
// Checks the truth after every call; counts the calls that changed the grid,
// so a run that never exercises the techniques shows.
void CheckUntilSolved(const PuzzleCase& p, const std::vector<const Technique*>& techniques, int& finds) {
  LoadGrid(p.puzzle);
  auto check = [&](const Technique& t, std::int32_t changed) {
    const std::string lost = FirstLostDigit(p.solution);
    EXPECT_EQ(lost, "") << t.name << " on " << p.puzzle;
    if (changed) ++finds;
    return lost.empty();
  };
  while (RunUntilStuck(techniques, check) && PlaceOneTrueDigit(p.solution)) {
  }
}

// Every puzzle of both files; under the sanitizers, which make the run ten
// times slower, every fifth.
class ChainsSoundnessTest : public testing::ChainTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::vector<PuzzleCase> Puzzles() {
#ifdef QUILL_SANITIZED
    constexpr std::size_t every = 5;
#else
    constexpr std::size_t every = 1;
#endif
    std::vector<PuzzleCase> sample;
    const auto all = LoadPuzzles(GetParam());
    for (std::size_t i = 0; i < all.size(); i += every) sample.push_back(all[i]);
    return sample;
  }
};

TEST_P(ChainsSoundnessTest, EachAloneKeepsTheSolution) {
  const auto puzzles = Puzzles();
  if (puzzles.empty()) GTEST_SKIP() << GetParam() << " not found in " << QUILL_DATA_DIR;
  int finds = 0;
  for (const auto& p : puzzles)
    for (const Technique& t : kChainTechniques) CheckUntilSolved(p, {&t}, finds);
  EXPECT_GT(finds, 0);
}

TEST_P(ChainsSoundnessTest, AllTogetherKeepTheSolution) {
  const auto puzzles = Puzzles();
  if (puzzles.empty()) GTEST_SKIP() << GetParam() << " not found in " << QUILL_DATA_DIR;
  int finds = 0;
  for (const auto& p : puzzles) CheckUntilSolved(p, AllChainTechniques(), finds);
  EXPECT_GT(finds, 0);
}

// With every technique and no trial and error, the solver's passes never
// take a true digit away, and the chain and wing techniques take part. Where
// the solver is stuck one more cell gets its true digit, and it goes on.
TEST_P(ChainsSoundnessTest, SolveGridWithEveryTechniqueKeepsTheSolution) {
  const auto puzzles = Puzzles();
  if (puzzles.empty()) GTEST_SKIP() << GetParam() << " not found in " << QUILL_DATA_DIR;
  ResetEngineState();
  SolveMask = 0x7FFFE;  // techniques 1 to 18
  std::int32_t used = 0;
  for (const auto& p : puzzles) {
    LoadGrid(p.puzzle);
    do {
      const std::int32_t solved = SolveGrid(kSolveForRating);
      used |= UsedMask;
      ASSERT_EQ(FirstLostDigit(p.solution), "") << p.puzzle;
      if (solved == -1) break;
    } while (PlaceOneTrueDigit(p.solution));
  }
  EXPECT_NE(used & 0x7E000, 0) << "no chain or wing technique took part";
}

INSTANTIATE_TEST_SUITE_P(Data, ChainsSoundnessTest, ::testing::Values("top1465.txt", "hardest1106.txt"),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace quill
