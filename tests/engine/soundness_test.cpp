// On puzzles with one solution, the techniques applied in mode 0, alone and
// together, never take a cell's true digit away nor place a wrong one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/eliminations.h"
#include "engine/intersections.h"
#include "engine/singles.h"
#include "engine/technique.h"
#include "support/engine_state.h"
#include "support/puzzles.h"

namespace quill {
namespace {

using Routine = void (*)(int, std::int32_t&);

// One parameter of the suite. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores; the routines run in the listed order in every round.
struct RoutineSet {
  const char* name;
  std::vector<Routine> routines;
};

const std::vector<Routine> kAll = {FindUnplacedLastCandidate, FindUnplacedNakedSingle, EliminateSingles,
                                   EliminateNakedPairs,       FindHiddenSingles,       FindHiddenSinglesInMarks,
                                   FindIntersections};

// GoogleTest finds this overload through the namespace of RoutineSet, so it must stay there;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const RoutineSet& set, std::ostream* out) { *out << set.name; }

class SoundnessTest : public ::testing::TestWithParam<RoutineSet> {};

TEST_P(SoundnessTest, KeepsEveryTrueDigit) {
  std::vector<testing::PuzzleCase> cases = testing::LoadPuzzles("top1465.txt", 1000);
  const auto clue17 = testing::LoadPuzzles("17clue.txt", 1500);
  if (cases.empty() || clue17.empty()) GTEST_SKIP() << "puzzle data not found: top1465.txt, 17clue.txt";
  cases.insert(cases.end(), clue17.begin(), clue17.end());
  testing::ResetEngineState();
  for (const auto& pc : cases) {
    // The stored solution can judge a removed digit only if it is the sole solution.
    ASSERT_EQ(pc.count, 1);
    testing::LoadGrid(pc.puzzle);
    // The start value -1 lets the first round run. Each round clears changed once for all its
    // routines, so a change by one of them calls for another round.
    for (std::int32_t changed = -1; changed;) {
      changed = 0;
      for (const Routine routine : GetParam().routines) {
        routine(kApply, changed);
        // Checking after each routine, not after each round, stops the test right at the call that
        // lost the digit.
        const std::string lost = testing::FirstLostDigit(pc.solution);
        ASSERT_EQ(lost, "") << pc.puzzle;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Techniques, SoundnessTest,
    ::testing::Values(RoutineSet{"UnplacedLastCandidate", {FindUnplacedLastCandidate}},
                      RoutineSet{"UnplacedNakedSingle", {FindUnplacedNakedSingle}},
                      RoutineSet{"EliminateSingles", {EliminateSingles}},
                      RoutineSet{"SinglesThenPairs", {EliminateSingles, EliminateNakedPairs}},
                      RoutineSet{"HiddenSingles", {FindHiddenSingles}},
                      RoutineSet{"SinglesThenHiddenInMarks", {EliminateSingles, FindHiddenSinglesInMarks}},
                      RoutineSet{"Intersections", {FindIntersections}}, RoutineSet{"Together", kAll}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
