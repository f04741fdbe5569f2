/*
 * Tests puzzle generation as a whole, through GenerateNewGame over patterns, levels and seeds, and
 * in its steps: MakeRandomSolution, RemoveGivens and PartnerGroup. The engine works on globals, so
 * a test first sets RevealPattern, ChosenLevels or LevelMask, then seeds with init_genrand, then
 * generates, and reads the outcome back from Grid. The judges are kept apart from the generator:
 * BruteForce counts solutions and Images states the symmetries a second time. Tests of stopping
 * hook into the UI's event call and clear Searching there.
 */
#include "engine/generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/options.h"
#include "engine/random.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "support/brute_force.h"
#include "support/engine_state.h"
#include "support/fake_ui.h"

namespace quill {
namespace {

// The givens of the grid, row by row ('.' for a blank cell).
std::string Givens() {
  std::string text;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      const CellWord word = Grid[c][r];
      // Digit d is bit d, so the number of trailing zeros is the digit: a word holding just
      // Pow2[7] gives '7'. A given must have a candidate bit here, as __builtin_ctz is undefined
      // for 0. MakeRandomSolution leaves givens without candidates, so call this only after
      // RemoveGivens or a full generation.
      text += (word & CellGiven) ? static_cast<char>('0' + __builtin_ctz(static_cast<unsigned>(word & CellCandidates))) : '.';
    }
  return text;
}

// The solution bits of the grid as digits, row by row.
std::string Solution() {
  std::string text;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      const CellWord s = SolutionAsCandidate(Grid[c][r]);
      // Both no bit and several bits give '?', which also keeps zero away from __builtin_ctz.
      text += __builtin_popcount(static_cast<unsigned>(s)) == 1
                  ? static_cast<char>('0' + __builtin_ctz(static_cast<unsigned>(s)))
                  : '?';
    }
  return text;
}

// The search for '?' comes first, so the brute-force count sees digits only. With all 81 cells
// filled, a count of 1 means that no unit repeats a digit.
bool IsValidSolution(const std::string& s) {
  return s.find('?') == std::string::npos && testing::BruteForce::Count(s, 2) == 1;
}

// The cells a pattern's symmetry maps (column, row) to, written out apart from
// the generator's own partner table.
std::vector<std::pair<int, int>> Images(int pattern, int c, int r) {
  // Columns and rows run from 1 to 9, so 10 - c mirrors a column and c + 3 or c - 6 moves it one
  // box on, wrapping round: 2 goes to 5 and 8 to 2. One step per symmetry is enough, since the
  // steps chain over the whole board: the quarter turn takes (1,2) to (2,9), (9,8), (8,1) and
  // back. Patterns 0 and 8 fall to the default and ask for nothing.
  switch (pattern) {
    case 1: return {{10 - c, 10 - r}};                    // half turn
    case 2: return {{r, c}};                              // diagonal
    case 3: return {{r, c}, {10 - r, 10 - c}};            // both diagonals
    case 4: return {{10 - c, r}};                         // left-right mirror
    case 5: return {{10 - c, r}, {c, 10 - r}};            // both mirrors
    case 6: return {{c > 6 ? c - 6 : c + 3, r}};                   // one box to the right
    case 7: return {{c > 6 ? c - 6 : c + 3, r}, {c, r > 6 ? r - 6 : r + 3}};  // every box
    case 9: return {{r, 10 - c}};                         // quarter turn
    default: return {};
  }
}

// The XOR leaves the CellGiven bit set just where one cell of a pair is a given and its image is
// not.
bool FollowsPattern(int pattern) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      for (const auto& [x, y] : Images(pattern, c, r))
        if (((Grid[c][r] ^ Grid[x][y]) & CellGiven) != 0) return false;
  return true;
}

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetEngineState();
    SetGeneratorStartValues();
  }

  // Everything a finished puzzle must be, whatever the seed.
  void ExpectFinishedPuzzle(int pattern) {
    const std::string givens = Givens();
    int count = 0;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        const CellWord word = Grid[c][r];
        // The mask keeps bits 0 to 19. Working marks above them, such as bit 30 from RemoveGivens,
        // have to be gone from a finished puzzle.
        EXPECT_EQ(word & ~0xFFFFF, 0) << "bits 20-31 at " << c << "," << r;
        if (word & CellGiven) {
          ++count;
          EXPECT_EQ(word & CellCandidates, SolutionAsCandidate(word)) << c << "," << r;
        } else {
          // RemoveGivens leaves all nine candidates on a removed cell; the finished puzzle must
          // have them cleared.
          EXPECT_EQ(word & CellCandidates, 0) << "candidates on a blank cell " << c << "," << r;
        }
      }
    EXPECT_EQ(GivenCount, count);
    EXPECT_GE(count, MinGivens);
    EXPECT_LE(count, MaxGivens);
    EXPECT_TRUE(FollowsPattern(pattern)) << givens;
    EXPECT_EQ(testing::BruteForce::Count(givens, 2), 1) << givens;
    EXPECT_TRUE(IsValidSolution(Solution())) << Solution();
    EXPECT_TRUE(ChosenLevels & Pow2[Rating]) << "rating " << Rating;
    // LevelMask[6] holds the required techniques, but only those belonging to a level up to the
    // rating count. With Rating 1, a required technique that sits in level 4 drops out of the
    // first AND and is not missed.
    std::int32_t levels = 0;
    for (int level = 1; level <= Rating; ++level) levels |= LevelMask[level];
    EXPECT_EQ(levels & LevelMask[6] & ~UsedMask, 0) << "a required technique was not used";
    EXPECT_EQ(SearchKind, 0);
  }

  testing::RecordingUi ui;
};

struct PatternCase {
  int pattern;
  std::uint32_t seed;
  int level;  // the one chosen level; 0 keeps the start value (Easy)
};

class PatternTest : public GeneratorTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(PatternTest, UniqueSymmetricPuzzleWithinTheSettings) {
  const PatternCase& p = GetParam();
  RevealPattern = p.pattern;
  // ChosenLevels is a bit set indexed by level, so level 2 sets bit 2 and allows that rating
  // alone.
  if (p.level) ChosenLevels = Pow2[p.level];
  init_genrand(p.seed);
  // The generator changes SolveMask while it works, so a value of the caller's is put in first and
  // must be there again afterwards.
  const std::int32_t solveMask = SolveMask = 0x20E;
  ASSERT_EQ(GenerateNewGame(), -1);
  ExpectFinishedPuzzle(p.pattern);
  EXPECT_EQ(SolveMask, solveMask);
  // One banner is shown per screened game, numbered from 1. The size is asserted first because the
  // loop indexes the vector up to GamesScreened.
  ASSERT_EQ(static_cast<int>(ui.banners.size()), GamesScreened);
  for (int i = 0; i < GamesScreened; ++i) EXPECT_EQ(ui.banners[i], i + 1);
}

// Pattern 8 is left out because it hides every cell, which ExpectFinishedPuzzle would reject; it
// has its own test. Nine patterns with five cases each make 45 puzzles.
std::vector<PatternCase> EveryPatternAndSeeds() {
  std::vector<PatternCase> cases;
  for (int pattern : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
    for (std::uint32_t seed : {11u, 2024u, 777u}) cases.push_back({pattern, seed, 0});
    cases.push_back({pattern, 9u, 2});  // Medium
    cases.push_back({pattern, 9u, 5});  // Extreme
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternTest, ::testing::ValuesIn(EveryPatternAndSeeds()),
                         [](const ::testing::TestParamInfo<PatternCase>& info) {
                           // GoogleTest needs unique names. Seed 9 comes twice per pattern, so the
                           // level is added when one is set, as in Pattern3Seed9Level2.
                           return "Pattern" + std::to_string(info.param.pattern) + "Seed" +
                                  std::to_string(info.param.seed) +
                                  (info.param.level ? "Level" + std::to_string(info.param.level) : "");
                         });

struct LevelCase {
  int level;
  std::uint32_t seed;
  std::int32_t moved;  // techniques moved into the level first
};

class LevelTest : public GeneratorTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, RatingIsTheChosenLevel) {
  const LevelCase& p = GetParam();
  // The moved techniques are cleared from all five levels before being added to one, so none of
  // them counts for two levels at once. With moved at 0 both steps change nothing.
  for (int level = 1; level <= 5; ++level) LevelMask[level] &= ~p.moved;
  LevelMask[p.level] |= p.moved;
  ChosenLevels = Pow2[p.level];
  init_genrand(p.seed);
  ASSERT_EQ(GenerateNewGame(), -1);
  ExpectFinishedPuzzle(RevealPattern);
  EXPECT_EQ(Rating, p.level);
}

// Very hard puzzles are rare among random ones with the start values of
// LevelMask (seconds to a minute each); with naked pairs and intersections
// moved there the level is reached as fast as Medium and tested the same way.
std::vector<LevelCase> EveryLevelAndSeeds() {
  std::vector<LevelCase> cases;
  for (int level = 1; level <= 5; ++level)
    for (std::uint32_t seed : {5u, 8u})
      cases.push_back({level, seed, level == 4 ? (1 << kNakedPairs | 1 << kIntersections) : 0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         ::testing::ValuesIn(EveryLevelAndSeeds()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return "Level" + std::to_string(info.param.level) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

TEST_F(GeneratorTest, RequiredTechniquesOfTheLevelAreUsed) {
  ChosenLevels = Pow2[2] | Pow2[3];
  LevelMask[6] = Pow2[kIntersections] | Pow2[kNakedPairs];
  init_genrand(99);
  ASSERT_EQ(GenerateNewGame(), -1);
  ExpectFinishedPuzzle(RevealPattern);
  // ExpectFinishedPuzzle excuses required techniques above the rating; these two checks demand
  // both whatever the rating is.
  EXPECT_TRUE(UsedMask & Pow2[kIntersections]);
  EXPECT_TRUE(UsedMask & Pow2[kNakedPairs]);
}

TEST_F(GeneratorTest, RequiredTechniqueAboveTheRatingIsNotDemanded) {
  // The one accepted rating lies below the required technique, so a generator that insisted on it
  // could not finish.
  ChosenLevels = Pow2[1];
  LevelMask[6] = Pow2[kJellyfish];  // a Very hard technique
  init_genrand(99);
  ASSERT_EQ(GenerateNewGame(), -1);
  EXPECT_EQ(Rating, 1);
  EXPECT_FALSE(UsedMask & Pow2[kJellyfish]);
}

TEST_F(GeneratorTest, SameSeedSameSettingsSamePuzzle) {
  init_genrand(4242);
  ASSERT_EQ(GenerateNewGame(), -1);
  const std::string first = Givens(), solution = Solution();
  // Reseeding restarts the random stream, while the grid still holds the first game. Equal results
  // therefore also show that nothing left on the board affects the next one.
  init_genrand(4242);
  ASSERT_EQ(GenerateNewGame(), -1);
  EXPECT_EQ(Givens(), first);
  EXPECT_EQ(Solution(), solution);
}

TEST_F(GeneratorTest, PatternEightHidesEveryCell) {
  RevealPattern = 8;
  init_genrand(3);
  ASSERT_EQ(GenerateNewGame(), -1);
  EXPECT_EQ(Givens(), std::string(81, '.'));
  EXPECT_TRUE(IsValidSolution(Solution()));
  // A rating of 6 lies outside the levels 1 to 5. No puzzle is screened for this pattern, hence no
  // count and no banners, and the solution bits are all that stays in the cells.
  EXPECT_EQ(Rating, 6);
  EXPECT_EQ(GivenCount, 0);
  EXPECT_EQ(GamesScreened, 0);
  EXPECT_TRUE(ui.banners.empty());
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(Grid[c][r] & ~CellSolution, 0);
}

// Stops the search at the first solver pass of a removal, or of the rating's
// full solve (the only one with every technique), and records SearchKind there.
bool stopInRating;
// The hook takes no arguments and returns nothing, so it shares these variables with the test.
std::int32_t searchKindSeen;
void StopSearch() {
  searchKindSeen = SearchKind;
  if (!stopInRating || SolveMask == -1) Searching = 0;
}

TEST_F(GeneratorTest, StopReturnsZeroAndRestoresSolveMask) {
  for (bool inRating : {false, true}) {
    stopInRating = inRating;
    // Cleared for each round, so that the value seen in the first cannot satisfy the check in the
    // second.
    searchKindSeen = 0;
    ui.on_do_events = &StopSearch;
    SolveMask = 0x20E;
    init_genrand(8);
    EXPECT_EQ(GenerateNewGame(), 0) << inRating;
    EXPECT_EQ(searchKindSeen, 1);
    EXPECT_EQ(SolveMask, 0x20E);
    EXPECT_EQ(SearchKind, 0);
  }
}

TEST_F(GeneratorTest, RandomSolutionIsCompleteAndMarkedGiven) {
  init_genrand(17);
  MakeRandomSolution();
  EXPECT_TRUE(IsValidSolution(Solution()));
  // Apart from the solution bits each word is just CellGiven: the candidates are still empty at
  // this stage.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      EXPECT_EQ(Grid[c][r] & ~CellSolution, CellGiven) << c << "," << r;
  const std::string first = Solution();
  init_genrand(17);
  MakeRandomSolution();
  EXPECT_EQ(Solution(), first);
}

TEST_F(GeneratorTest, RemoveGivensDecidesEveryCellOnce) {
  RevealPattern = 1;
  init_genrand(23);
  // RemoveGivens works on the full solution left in Grid, so this call has to come first.
  MakeRandomSolution();
  const std::string solution = Solution();
  ASSERT_EQ(RemoveGivens(), -1);
  // Called on its own, RemoveGivens leaves its working mask behind; putting back the caller's mask
  // is up to GenerateNewGame.
  EXPECT_EQ(SolveMask, QuickSolveMask);
  EXPECT_EQ(Solution(), solution);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const CellWord word = Grid[c][r];
      // Bit 30 marks a cell as decided, whether it was kept or removed, so finding it everywhere
      // means that no cell was passed over.
      EXPECT_TRUE(word & Pow2[30]) << c << "," << r;
      if (word & CellGiven)
        EXPECT_EQ(word & CellCandidates, SolutionAsCandidate(word));
      else
        EXPECT_EQ(word & CellCandidates, CellCandidates);
    }
  EXPECT_EQ(testing::BruteForce::Count(Givens(), 2), 1);
  EXPECT_TRUE(FollowsPattern(1));
}

// The cells removed when the first uniqueness test starts: the free removals
// of the pattern plus the first group.
int removedAtFirstTest;
// A count of -1 means no test has started yet. The first call replaces it and later calls leave it
// alone, but each call clears Searching.
void CountRemovedAndStop() {
  if (removedAtFirstTest < 0) {
    removedAtFirstTest = 0;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) removedAtFirstTest += !(Grid[c][r] & CellGiven);
  }
  Searching = 0;
}

struct FreeRemovalCase {
  int pattern;
  std::set<int> removed;  // the possible counts
};

TEST_F(GeneratorTest, FreeRemovalsBeforeTheFirstTest) {
  // The counts add the free removals and the first group. For pattern 1, a pair and then the
  // centre make 2 + 1 = 3, two pairs make 4, and the centre with two pairs makes 5.
  const FreeRemovalCase cases[] = {
      {0, {4}},        // three free cells, then one
      {1, {3, 4, 5}},  // a pair (or the centre and a pair), then a group of one or two
      {2, {3, 4, 5}},  {4, {3, 4, 5}},
      {6, {6}},        // a row of three, then another
      {3, {1, 2, 4}},  // no free removals: the first group alone
      {5, {1, 2, 4}},  {7, {9}},       {9, {1, 4}},
  };
  ui.on_do_events = &CountRemovedAndStop;
  for (const FreeRemovalCase& fc : cases)
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
      RevealPattern = fc.pattern;
      init_genrand(seed);
      MakeRandomSolution();
      // Reset for each seed, or the hook would keep the count of the run before.
      removedAtFirstTest = -1;
      EXPECT_EQ(RemoveGivens(), 0);
      EXPECT_TRUE(fc.removed.count(removedAtFirstTest))
          << "pattern " << fc.pattern << " seed " << seed << ": " << removedAtFirstTest;
    }
}

// Groups are closed: every member of a group has that same group, of the
// size the pattern gives the cell.
TEST(PartnerGroupTest, GroupsAreClosed) {
  // No fixture runs for this suite, so the grid model is set up here.
  InitGridModel();
  for (int pattern = 0; pattern <= 9; ++pattern)
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        // Nine slots are enough for the largest group, one cell in each box under pattern 7.
        int columns[9], rows[9];
        const int n = PartnerGroup(pattern, c, r, columns, rows);
        ASSERT_EQ(columns[0], c);
        ASSERT_EQ(rows[0], r);
        std::set<std::pair<int, int>> group;
        for (int i = 0; i < n; ++i) group.insert({columns[i], rows[i]});
        // The set drops repeats, so equal sizes prove that no cell is listed twice. The centre
        // under a half turn maps to itself and must give 1, not 2.
        ASSERT_EQ(static_cast<int>(group.size()), n) << pattern << ": " << c << "," << r;
        for (const auto& [x, y] : group) {
          int xs[9], ys[9];
          const int m = PartnerGroup(pattern, x, y, xs, ys);
          // Each list starts with the cell asked about, so the order differs between members and
          // the groups are compared as sets.
          std::set<std::pair<int, int>> other;
          for (int i = 0; i < m; ++i) other.insert({xs[i], ys[i]});
          EXPECT_EQ(other, group) << pattern << ": " << c << "," << r;
        }
      }
}

struct GroupCase {
  const char* name;
  int pattern, column, row, size;
};

TEST(PartnerGroupTest, SizesByPattern) {
  // A group shrinks where images coincide. Under pattern 3, cell (1,2) has the images (2,1), (8,9)
  // and (9,8), so four cells; (2,8) lies on the other diagonal, is its own image there and pairs
  // only with (8,2).
  const GroupCase cases[] = {
      {"RandomAlone", 0, 3, 7, 1},          {"HalfTurnCentre", 1, 5, 5, 1},
      {"HalfTurn", 1, 2, 8, 2},             {"DiagonalOnDiagonal", 2, 4, 4, 1},
      {"Diagonal", 2, 1, 6, 2},             {"BothDiagonalsOnOne", 3, 3, 3, 2},
      {"BothDiagonalsOnOther", 3, 2, 8, 2}, {"BothDiagonalsCentre", 3, 5, 5, 1},
      {"BothDiagonals", 3, 1, 2, 4},        {"MirrorMiddleColumn", 4, 5, 2, 1},
      {"BothMirrorsMiddleRow", 5, 3, 5, 2}, {"BothMirrors", 5, 1, 1, 4},
      {"BoxTilingRow", 6, 5, 5, 3},         {"AllBoxTiling", 7, 9, 9, 9},
      {"NoneAlone", 8, 1, 1, 1},            {"QuarterTurnCentre", 9, 5, 5, 1},
      {"QuarterTurn", 9, 5, 1, 4},
  };
  InitGridModel();
  for (const GroupCase& g : cases) {
    int columns[9], rows[9];
    EXPECT_EQ(PartnerGroup(g.pattern, g.column, g.row, columns, rows), g.size) << g.name;
  }
}

}  // namespace
}  // namespace quill
