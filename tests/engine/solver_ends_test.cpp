// Whatever technique masks a settings file holds and whatever the board,
// every solver mode and the rater end by themselves, and a solution they
// report is one. A search is bounded by its steps (passes and polls), so one
// without end fails here instead of hanging.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/options.h"
#include "engine/rater.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "engine/units.h"
#include "support/engine_state.h"
#include "support/fake_ui.h"
#include "support/puzzles.h"
#include "support/random_boards.h"

namespace quill {
namespace {

// Well above the most a search here takes (under 90,000, counting a board
// without solution twice through the whole tree).
constexpr int kStepLimit = 250000;
int steps = 0;
void CountStep() {
  if (++steps > kStepLimit) Searching = 0;
}

// Masks as a damaged or edited settings file may hold them: any techniques
// in any levels, a technique in several levels or in none, trial and error
// or not, chain limits and the subsets' singles flag anyhow. No level holds
// the naked singles in half of them, and the solve mask lacks them in a
// quarter.
struct Masks {
  std::int32_t solve;
  std::int32_t level[6];
  std::int32_t limit;
  std::int32_t include_singles;

  void Apply() const {
    SolveMask = solve;
    for (int i = 1; i <= 5; ++i) LevelMask[i] = level[i];
    MaxSinglesLinks = MaxRPLinks = MaxXYLinks = limit;
    IncludeSingles = include_singles;
  }
};

Masks RandomMasks(std::mt19937& rng) {
  std::uniform_int_distribution<std::uint32_t> word;
  Masks m{};
  m.solve = static_cast<std::int32_t>(word(rng) & 0xFFFFE);
  if (word(rng) % 2) m.solve |= Pow2[kTrialAndError];
  if (word(rng) % 4 == 0) m.solve &= ~Pow2[kNakedSingles];
  const bool no_singles = word(rng) % 2;
  for (int i = 1; i <= 5; ++i) {
    m.level[i] = static_cast<std::int32_t>(word(rng) & word(rng) & 0xFFFFE);
    if (no_singles) m.level[i] &= ~Pow2[kNakedSingles];
  }
  m.limit = static_cast<std::int32_t>(word(rng) % 82);
  m.include_singles = word(rng) % 2 ? -1 : 0;
  return m;
}

std::string Describe(const Masks& m) {
  std::ostringstream out;
  out << std::hex << "SolveMask " << m.solve << " LevelMask";
  for (int i = 1; i <= 5; ++i) out << " " << m.level[i];
  out << std::dec << " limits " << m.limit << " IncludeSingles " << m.include_singles;
  return out.str();
}

// The board a puzzle becomes: as it is, or with a fault that leaves its
// candidates without solution.
enum class Fault { kNone, kEqualGivens, kClashingEntry, kCellWithoutCandidates, kOverfullRow, kNoPlaceInLastBox };
constexpr Fault kFaults[] = {Fault::kNone,        Fault::kEqualGivens,
                             Fault::kClashingEntry, Fault::kCellWithoutCandidates,
                             Fault::kOverfullRow, Fault::kNoPlaceInLastBox};
const char* FaultName(Fault f) {
  switch (f) {
    case Fault::kNone: return "as it is";
    case Fault::kEqualGivens: return "two equal givens in a row";
    case Fault::kClashingEntry: return "an entry repeating a given of its column";
    case Fault::kCellWithoutCandidates: return "a cell without candidates";
    case Fault::kOverfullRow: return "three cells of a row within two digits";
    case Fault::kNoPlaceInLastBox: return "a digit struck from every open cell of the lower-right box";
  }
  return "";
}

// Loads the puzzle with the fault; false when the puzzle has no room for it.
bool LoadBoard(const std::string& puzzle, Fault fault) {
  testing::LoadGrid(puzzle);
  if (fault == Fault::kNone) return true;
  if (fault == Fault::kNoPlaceInLastBox) {
    // The box the guessing reaches last, so only a look at the box itself
    // shows the dead end before the rest of the board has been tried.
    CellWord given = 0;
    for (int c = 7; c <= 9; ++c)
      for (int r = 7; r <= 9; ++r)
        if (Grid[c][r] & CellGiven) given |= CandidatesOf(Grid[c][r]);
    const CellWord free = CellCandidates & ~given;
    const CellWord digit = free & -free;
    if (!digit) return false;
    for (int c = 7; c <= 9; ++c)
      for (int r = 7; r <= 9; ++r)
        if (!(Grid[c][r] & CellGiven)) Grid[c][r] &= ~digit;
    return true;
  }
  for (int r = 1; r <= 9; ++r) {
    int given = 0, open[3] = {}, opens = 0;
    for (int c = 1; c <= 9; ++c) {
      if (Grid[c][r] & CellGiven) given = given ? given : c;
      else if (opens < 3) open[opens++] = c;
    }
    if (!given || opens < 3) continue;
    const CellWord digit = CandidatesOf(Grid[given][r]);
    switch (fault) {
      case Fault::kEqualGivens: Grid[open[0]][r] = CellGiven | digit; break;
      case Fault::kClashingEntry: {
        // The digit of a given in the open cell's column.
        for (int rr = 1; rr <= 9; ++rr)
          if (Grid[open[0]][rr] & CellGiven) {
            Grid[open[0]][r] = CandidatesOf(Grid[open[0]][rr]);
            return true;
          }
        continue;
      }
      case Fault::kCellWithoutCandidates: Grid[open[0]][r] = 0; break;
      case Fault::kOverfullRow:
        for (const int c : open) Grid[c][r] = Pow2[1] | Pow2[2];
        break;
      case Fault::kNone:
      case Fault::kNoPlaceInLastBox: break;
    }
    return true;
  }
  return false;
}

// Whether the grid is a solution that keeps every placed digit of `entry`.
bool SolutionOf(const GridArray& entry) {
  if (IsGridSolved() != -1) return false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (IsPlaced(entry[c][r]) && CandidatesOf(entry[c][r]) != CandidatesOf(Grid[c][r])) return false;
  return true;
}

// One mode on the board in Grid, checked against what the board allows:
// `count` solutions for its placed digits (0 when `dead`), all of them met
// when `complete`.
void CheckSolve(int mode, const GridArray& entry, int count, bool dead, bool complete, const std::string& solution) {
  SolutionsText.clear();
  steps = 0;
  const std::int32_t result = SolveGrid(mode);
  ASSERT_NE(result, -2) << "no end within " << kStepLimit << " steps";
  ASSERT_EQ(Searching, 0);
  if (mode <= kSolveForRating) {
    if (result == -1) {
      ASSERT_TRUE(SolutionOf(entry));
      if (count == 1) {
        EXPECT_EQ(testing::GridDigits(), solution);
      }
    }
    EXPECT_TRUE(!dead || result == 0) << result;
    EXPECT_TRUE(!complete || dead || result == -1) << result;
    return;
  }
  EXPECT_EQ(result, 0);
  const int most = std::min(dead ? 0 : count, mode == kSolveCount ? 2 : 26);
  EXPECT_LE(SolutionCount, most);
  EXPECT_TRUE(!complete || SolutionCount == most) << SolutionCount << " of " << most;
  for (std::size_t at = 0; at < SolutionsText.size(); at += 81) {
    testing::LoadGrid(SolutionsText.substr(at, 81));
    ASSERT_TRUE(SolutionOf(entry)) << SolutionsText.substr(at, 81);
  }
}

// The rater on the board in Grid, whose givens have `count` solutions.
void CheckRate(int count) {
  steps = 0;
  ASSERT_EQ(RateGame(), 0) << "no end within " << kStepLimit << " steps";
  EXPECT_EQ(SolutionCount, std::min(count, 2));
  if (count == 1) {
    EXPECT_TRUE(Rating >= 0 && Rating <= 5) << Rating;
  } else {
    EXPECT_EQ(Rating, count == 0 ? 7 : 6);
  }
}

class SolverEndsTest : public ::testing::Test {
 protected:
  void SetUp() override { ui.on_do_events = ui.on_poll = &CountStep; }
  testing::RecordingUi ui;
};

// Each board, as it is and with each fault, gets masks of its own and a mode
// picked from 0 to 4; the rater runs where the givens differ.
TEST_F(SolverEndsTest, EveryModeAndTheRaterEndWithASoundAnswerWhateverTheMasks) {
  const auto cases = testing::LoadPuzzles("known-counts.txt");
  if (cases.empty()) GTEST_SKIP() << "puzzle data not found: known-counts.txt";
  std::mt19937 rng(20190);
  // Under the sanitizers every fourth puzzle.
  const std::size_t step = testing::kSanitized ? 4 : 1;
  int boards = 0;
  for (std::size_t i = 0; i < cases.size(); i += step) {
    const testing::PuzzleCase& pc = cases[i];
    for (const Fault fault : kFaults) {
      const Masks masks = RandomMasks(rng);
      const int mode = static_cast<int>(rng() % 5);
      testing::ResetEngineState();
      if (!LoadBoard(pc.puzzle, fault)) continue;
      ++boards;
      GridArray entry;
      std::memcpy(entry, Grid, sizeof entry);
      // The over-full row and the struck digit keep solutions: the singles
      // place digits from the placed values alone, whatever the candidates say.
      const bool dead = pc.count == 0 || (fault != Fault::kNone && fault != Fault::kOverfullRow &&
                                          fault != Fault::kNoPlaceInLastBox);
      const bool complete = fault == Fault::kNone && (masks.solve & Pow2[kTrialAndError]);
      SCOPED_TRACE(pc.puzzle + ", " + FaultName(fault) + ", " + Describe(masks) + ", mode " + std::to_string(mode));
      masks.Apply();
      CheckSolve(mode, entry, pc.count, dead, complete, pc.solution);
      if (HasFatalFailure()) return;
      // The rater judges the givens alone: the other faults are the puzzle again.
      if (fault != Fault::kNone && fault != Fault::kEqualGivens) continue;
      std::memcpy(Grid, entry, sizeof entry);
      masks.Apply();
      CheckRate(fault == Fault::kEqualGivens ? 0 : pc.count);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(boards, 20);
}

// Givens that leave a 1 no place in the lower-right box: the singles would
// show it only once the guessing had tried every way to fill the rest of the
// board. With the start values, every mode the program calls and the rater
// end with no solution.
TEST_F(SolverEndsTest, GivensThatLeaveADigitNoPlaceInTheBoxGuessedLast) {
  constexpr const char* kNoPlaceForA1 =
      "......1...........................1...................1...........1.............2";
  const std::pair<int, std::int32_t> calls[] = {{kSolveApplyLogic, -1},
                                                {kSolveGame, QuickSolveMask},
                                                {kSolveForRating, -1},
                                                {kSolveCount, QuickSolveMask},
                                                {kSolveCount, -1},
                                                {kSolveList, 0x40000006}};
  for (const auto& [mode, mask] : calls) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    testing::ResetEngineState();
    testing::LoadGrid(kNoPlaceForA1);
    GridArray entry;
    std::memcpy(entry, Grid, sizeof entry);
    SolveMask = mask;
    CheckSolve(mode, entry, 0, true, true, "");
    if (HasFatalFailure()) return;
  }
  testing::ResetEngineState();
  testing::LoadGrid(kNoPlaceForA1);
  CheckRate(0);
}

}  // namespace
}  // namespace quill
