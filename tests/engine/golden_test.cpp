// Results pinned as the engine gave them before its speed work: for samples
// of every shared puzzle set the count of SolveGrid(3) and what RateGame
// leaves (Rating, UsedMask, SolutionCount and every grid word), and for a
// seed per level and pattern the game GenerateNewGame makes. Faster code must
// give exactly these.
//
// The files under data/ were written by this test itself, run with
// QUILL_WRITE_GOLDEN set to the data folder, on the code before the change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/random.h"
#include "engine/rater.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "support/engine_state.h"
#include "support/puzzles.h"
#include "support/random_boards.h"

namespace quill {
namespace {

using testing::LoadGrid;

const std::string kGoldenDir = std::string(QUILL_SOURCE_DIR) + "/tests/engine/data/";

// Where to write the files instead of checking them, or null.
const char* WriteFolder() { return std::getenv("QUILL_WRITE_GOLDEN"); }

// FNV-1a over the 100 words of the grid.
std::uint64_t GridHash() {
  std::uint64_t h = 14695981039346656037ull;
  for (int c = 0; c <= 9; ++c)
    for (int r = 0; r <= 9; ++r) {
      const auto w = static_cast<std::uint32_t>(Grid[c][r]);
      for (int b = 0; b < 4; ++b) {
        h ^= (w >> (8 * b)) & 0xFF;
        h *= 1099511628211ull;
      }
    }
  return h;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// ----- Counting and rating the shared puzzle sets -----

struct Sample {
  const char* file;
  std::size_t every;  // every k-th puzzle of the file
};
constexpr Sample kSamples[] = {
    {"known-counts.txt", 1}, {"17clue.txt", 500}, {"top1465.txt", 10}, {"hardest1106.txt", 5}, {"serg10k.txt", 100},
};

// One line of the rating file: file, index, count of mode 3, then what
// RateGame left.
std::string RateLine(const std::string& file, std::size_t index, const std::string& puzzle) {
  LoadGrid(puzzle);
  Grid[5][5] |= CellSelected;
  SolveMask = QuickSolveMask;  // as the rater and the generator count
  SolveGrid(kSolveCount);
  const int count = SolutionCount;
  LoadGrid(puzzle, false);
  Grid[2][7] |= CellSelected;
  RateGame();
  char text[160];
  std::snprintf(text, sizeof text, "%s %zu %d %d %08x %d %016llx", file.c_str(), index, count, Rating,
                static_cast<unsigned>(UsedMask), SolutionCount, static_cast<unsigned long long>(GridHash()));
  return text;
}

class GoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetEngineState();
    SetGeneratorStartValues();
  }
};

TEST_F(GoldenTest, CountsAndRatingsOfTheSharedSetsAreAsBefore) {
  if (testing::LoadPuzzles("known-counts.txt").empty()) GTEST_SKIP() << "puzzle data not found";
  if (const char* folder = WriteFolder()) {
    std::ofstream out(std::string(folder) + "/ratings.txt");
    out << "# file index count-of-mode-3 Rating UsedMask SolutionCount grid-hash (after RateGame)\n";
    for (const Sample& s : kSamples) {
      const auto cases = testing::LoadPuzzles(s.file);
      for (std::size_t i = 0; i < cases.size(); i += s.every) out << RateLine(s.file, i, cases[i].puzzle) << "\n";
    }
    GTEST_SKIP() << "written";
  }
  const auto golden = ReadLines(kGoldenDir + "ratings.txt");
  ASSERT_GT(golden.size(), 400u);
  std::string file_loaded;
  std::vector<testing::PuzzleCase> cases;
  // Under the sanitizers a tenth of the lines, spread over every set.
  const std::size_t step = testing::kSanitized ? 10 : 1;
  for (std::size_t k = 0; k < golden.size(); k += step) {
    std::istringstream in(golden[k]);
    std::string file;
    std::size_t index;
    in >> file >> index;
    if (file != file_loaded) {
      cases = testing::LoadPuzzles(file);
      file_loaded = file;
    }
    ASSERT_LT(index, cases.size()) << golden[k];
    EXPECT_EQ(RateLine(file, index, cases[index].puzzle), golden[k]) << cases[index].puzzle;
  }
}

TEST_F(GoldenTest, CountingLeavesTheGridAndTheBackupSlot) {
  const auto cases = testing::LoadPuzzles("top1465.txt", 40);
  if (cases.empty()) GTEST_SKIP() << "puzzle data not found";
  for (const auto& pc : cases) {
    LoadGrid(pc.puzzle);
    Grid[4][6] |= CellSelected | CellHighlightA;
    SolveMask = QuickSolveMask;
    const auto before = testing::GridSnapshot::Take();
    ASSERT_EQ(SolveGrid(kSolveCount), 0);
    EXPECT_TRUE(before.Unchanged());
    EXPECT_EQ(Searching, 0);
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) ASSERT_EQ(GridHistory[kSolverBackupSlot][c][r], Grid[c][r]);
  }
}

// ----- The generator, seed by seed -----

// The givens row by row ('.' blank), the rating and the attempts it took.
std::string GenerateLine(int level, int pattern) {
  testing::ResetEngineState();
  SetGeneratorStartValues();
  if (level == 4) {
    // A Very hard game is one in tens of thousands with the start values;
    // with the techniques of level 2 moved to level 4 it comes within a few.
    LevelMask[4] |= LevelMask[2];
    LevelMask[2] = 0;
  }
  ChosenLevels = Pow2[level];
  RevealPattern = pattern;
  const std::uint32_t seed = static_cast<std::uint32_t>(1000 * level + pattern);
  init_genrand(seed);
  GamesScreened = 0;
  GenerateNewGame();
  std::string givens;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      const CellWord word = Grid[c][r];
      char ch = '.';
      if (word & CellGiven)
        for (int d = 1; d <= 9; ++d)
          if ((word & CellCandidates) == Pow2[d]) ch = static_cast<char>('0' + d);
      givens += ch;
    }
  char text[200];
  std::snprintf(text, sizeof text, "%d %d %u %s %d %d %d %016llx", level, pattern, seed, givens.c_str(), Rating,
                GamesScreened, GivenCount, static_cast<unsigned long long>(GridHash()));
  return text;
}

class GeneratorGoldenTest : public ::testing::TestWithParam<int> {};

TEST_P(GeneratorGoldenTest, SameSeedSameGameAsBefore) {
  const int level = GetParam();
  const auto golden = ReadLines(kGoldenDir + "generated.txt");
  if (const char* folder = WriteFolder()) {
    std::ofstream out(std::string(folder) + "/generated-" + std::to_string(level) + ".txt");
    for (int pattern = 0; pattern <= 9; ++pattern) out << GenerateLine(level, pattern) << "\n";
    GTEST_SKIP() << "written";
  }
  int checked = 0;
  for (const std::string& line : golden) {
    int l = 0, pattern = 0;
    std::sscanf(line.c_str(), "%d %d", &l, &pattern);
    if (l != level) continue;
    // Under the sanitizers three patterns a level.
    if (testing::kSanitized && pattern != 0 && pattern != 5 && pattern != 9) continue;
    EXPECT_EQ(GenerateLine(level, pattern), line);
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratorGoldenTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace quill
