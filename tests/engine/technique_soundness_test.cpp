// Every basic technique, applied in mode 0 over and over to puzzles with one
// solution, must keep each cell's true digit among its candidates. When the
// techniques are stuck, the first open cell gets its true digit, so they go
// on to meet the later, sparser states of the puzzle too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fish.h"
#include "engine/subsets.h"
#include "support/puzzles.h"
#include "support/technique_cases.h"

namespace quill {
namespace {

struct Step {
  const char* name;
  testing::SizedRoutine routine;
  int size;
};

const Step kSteps[] = {
    {"naked single", &FindNakedSubsets, 1}, {"hidden single", &FindHiddenSubsets, 1},
    {"naked pair", &FindNakedSubsets, 2},   {"hidden pair", &FindHiddenSubsets, 2},
    {"naked triple", &FindNakedSubsets, 3}, {"hidden triple", &FindHiddenSubsets, 3},
    {"naked quad", &FindNakedSubsets, 4},   {"hidden quad", &FindHiddenSubsets, 4},
    {"X-wing in columns", &FindFishInColumns, 2}, {"X-wing in rows", &FindFishInRows, 2},
    {"Swordfish in columns", &FindFishInColumns, 3}, {"Swordfish in rows", &FindFishInRows, 3},
    {"Jellyfish in columns", &FindFishInColumns, 4}, {"Jellyfish in rows", &FindFishInRows, 4},
};

struct SoundnessCase {
  const char* file;
  std::size_t sample;
  int include_singles;
};

void PrintTo(const SoundnessCase& c, std::ostream* out) { *out << c.file; }

class TechniqueSoundnessTest : public ::testing::TestWithParam<SoundnessCase> {
 protected:
  void SetUp() override { testing::ResetEngineState(); }
};

TEST_P(TechniqueSoundnessTest, ModeZeroKeepsTheSolution) {
  const SoundnessCase& p = GetParam();
  const auto cases = testing::LoadPuzzles(p.file, p.sample);
  if (cases.empty()) GTEST_SKIP() << "puzzle data " << p.file << " not found";
  IncludeSingles = p.include_singles;
  for (const auto& c : cases) {
    if (c.count != 1) continue;
    testing::LoadGrid(c.puzzle);
    // Rounds until no technique changes anything and no cell is left open.
    for (std::int32_t progress = -1; progress || testing::PlaceOneTrueDigit(c.solution);) {
      progress = 0;
      for (const Step& step : kSteps) {
        std::int32_t changed = 0;
        step.routine(kApply, changed, step.size);
        progress |= changed;
        const std::string lost = testing::FirstLostDigit(c.solution);
        ASSERT_EQ(lost, "") << step.name << " removed the true digit of " << lost << " in "
                            << c.puzzle;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, TechniqueSoundnessTest,
    ::testing::Values(SoundnessCase{"top1465.txt", 60, 0}, SoundnessCase{"top1465.txt", 60, -1},
                      SoundnessCase{"hardest1106.txt", 50, 0},
                      SoundnessCase{"hardest1106.txt", 50, -1}),
    [](const ::testing::TestParamInfo<SoundnessCase>& info) {
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      return name + (info.param.include_singles ? "_SinglesOn" : "_SinglesOff");
    });

}  // namespace
}  // namespace quill
