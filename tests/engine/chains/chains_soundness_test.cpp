// Soundness of the chain and wing techniques on puzzles with one known
// solution: applied in mode 0, alone or together, none ever removes a cell's
// true digit.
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

// Checks the truth after every call; counts the calls that changed the grid,
// so a run that never exercises the techniques shows.
void CheckUntilStuck(const PuzzleCase& p, const std::vector<const Technique*>& techniques, int& finds) {
  ApplyUntilStuck(p.puzzle, techniques, [&](const Technique& t, std::int32_t changed) {
    const std::string lost = LostTruth(p.solution);
    EXPECT_EQ(lost, "") << t.name << " on " << p.puzzle;
    if (changed) ++finds;
    return lost.empty();
  });
}

// Every puzzle of both files: the whole run takes seconds, under the
// sanitizers too.
class ChainsSoundnessTest : public testing::ChainTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::vector<PuzzleCase> Puzzles() { return LoadPuzzles(GetParam()); }
};

TEST_P(ChainsSoundnessTest, EachAloneKeepsTheSolution) {
  const auto puzzles = Puzzles();
  if (puzzles.empty()) GTEST_SKIP() << GetParam() << " not found in " << QUILL_DATA_DIR;
  int finds = 0;
  for (const auto& p : puzzles)
    for (const Technique& t : kChainTechniques) CheckUntilStuck(p, {&t}, finds);
  EXPECT_GT(finds, 0);
}

TEST_P(ChainsSoundnessTest, AllTogetherKeepTheSolution) {
  const auto puzzles = Puzzles();
  if (puzzles.empty()) GTEST_SKIP() << GetParam() << " not found in " << QUILL_DATA_DIR;
  int finds = 0;
  for (const auto& p : puzzles) CheckUntilStuck(p, AllChainTechniques(), finds);
  EXPECT_GT(finds, 0);
}

// With every technique and no trial and error, the solver's passes never
// take a true digit away, and the chain and wing techniques take part.
TEST_P(ChainsSoundnessTest, SolveGridWithEveryTechniqueKeepsTheSolution) {
  const auto puzzles = Puzzles();
  if (puzzles.empty()) GTEST_SKIP() << GetParam() << " not found in " << QUILL_DATA_DIR;
  ResetEngineState();
  SolveMask = 0x7FFFE;  // techniques 1 to 18
  std::int32_t used = 0;
  for (const auto& p : puzzles) {
    LoadGrid(p.puzzle);
    SolveGrid(kSolveForRating);
    used |= UsedMask;
    ASSERT_EQ(LostTruth(p.solution), "") << p.puzzle;
  }
  EXPECT_NE(used & 0x7E000, 0) << "no chain or wing technique took part";
}

INSTANTIATE_TEST_SUITE_P(Data, ChainsSoundnessTest, ::testing::Values("top1465.txt", "hardest1106.txt"),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace quill
