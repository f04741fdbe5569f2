// The basic scans against plain walks of their rules on random boards: the
// same cell words, the same Changed, and in the text modes the same Msg and
// MsgTitle, so also the same first find.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/eliminations.h"
#include "engine/intersections.h"
#include "engine/options.h"
#include "engine/singles.h"
#include "engine/subsets.h"
#include "engine/technique.h"
#include "engine/technique_table.h"
#include "support/engine_state.h"
#include "support/plain_scans.h"
#include "support/random_boards.h"

namespace quill {
namespace {

using Routine = void (*)(int mode, std::int32_t& changed);

struct ScanCase {
  std::string name;
  Routine engine;
  Routine plain;
  int modes;  // 1: mode 0 only; 6: modes 0 to 5
  int include_singles = 0;
  int boards = 4000;  // a tenth of them under the sanitizers
};

void PlainEliminateSingles(int, std::int32_t& changed) { testing::plain::EliminateSingles(changed); }
void PlainHiddenSinglesInMarks(int, std::int32_t& changed) { testing::plain::FindHiddenSinglesInMarks(changed); }

template <auto Scan, int Size>
void Sized(int mode, std::int32_t& changed) {
  Scan(mode, changed, Size);
}

void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

struct Outcome {
  GridArray grid;
  std::int32_t changed;
  std::string msg, title;
};

Outcome RunScan(Routine routine, int mode, const GridArray& board) {
  std::memcpy(Grid, board, sizeof Grid);
  Msg = "<previous>";
  MsgTitle = "<title>";
  Outcome out{};
  out.changed = 0;
  routine(mode, out.changed);
  std::memcpy(out.grid, Grid, sizeof Grid);
  out.msg = Msg;
  out.title = MsgTitle;
  return out;
}

// The first cell word that differs, as "column,row: engine vs plain".
std::string FirstDifference(const GridArray& a, const GridArray& b) {
  for (int c = 0; c <= 9; ++c)
    for (int r = 0; r <= 9; ++r)
      if (a[c][r] != b[c][r])
        return std::to_string(c) + "," + std::to_string(r) + ": " + std::to_string(a[c][r]) + " vs " +
               std::to_string(b[c][r]);
  return "";
}

std::string Board(const GridArray& g) {
  std::string text;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) text += std::to_string(g[c][r]) + " ";
    text += "\n";
  }
  return text;
}

class ScanDifferentialTest : public ::testing::TestWithParam<ScanCase> {
 protected:
  void SetUp() override {
    testing::ResetEngineState();
    IncludeSingles = GetParam().include_singles;
  }

  // Runs the case on `boards` boards that next() puts into Grid; returns how
  // many mode 0 changed.
  template <class Next>
  int Compare(int boards, Next&& next) {
    const ScanCase& sc = GetParam();
    int finds = 0;
    for (int i = 0; i < boards; ++i) {
      next();
      GridArray board;
      std::memcpy(board, Grid, sizeof board);
      for (int mode = 0; mode < sc.modes; ++mode) {
        const Outcome engine = RunScan(sc.engine, mode, board);
        const Outcome plain = RunScan(sc.plain, mode, board);
        EXPECT_EQ(FirstDifference(engine.grid, plain.grid), "") << "mode " << mode << "\n" << Board(board);
        EXPECT_EQ(engine.changed, plain.changed) << "mode " << mode << "\n" << Board(board);
        EXPECT_EQ(engine.msg, plain.msg) << "mode " << mode << "\n" << Board(board);
        EXPECT_EQ(engine.title, plain.title) << "mode " << mode << "\n" << Board(board);
        if (HasFailure()) return finds;
        if (mode == 0 && engine.changed) ++finds;
      }
    }
    return finds;
  }

  int Boards() const { return testing::kSanitized ? GetParam().boards / 10 : GetParam().boards; }

  std::uint32_t Seed() const {
    const ScanCase& sc = GetParam();
    return 0x5eed0000u + static_cast<std::uint32_t>(sc.modes) * 31u +
           static_cast<std::uint32_t>(sc.name.size());
  }
};

TEST_P(ScanDifferentialTest, MatchesThePlainWalkOnRandomBoards) {
  const int boards = Boards();
  testing::RandomBoards random(Seed());
  const int finds = Compare(boards, [&] { random.Next(); });
  // The boards must give the scans something to find, or the test proves little.
  EXPECT_GT(finds, boards / 10);
}

// Wrong entries, struck true candidates and over-full units, where a scan's
// finds can empty cells and change which units still qualify.
TEST_P(ScanDifferentialTest, MatchesThePlainWalkOnContradictingPlayStates) {
  const int boards = Boards();
  testing::RandomBoards random(Seed() ^ 0xc0ffee);
  const int finds = Compare(boards, [&] { random.Contradicting(); });
  EXPECT_GT(finds, boards / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Basic, ScanDifferentialTest,
    ::testing::Values(ScanCase{"EliminateSingles", EliminateSingles, PlainEliminateSingles, 1},
                      ScanCase{"FindHiddenSinglesInMarks", FindHiddenSinglesInMarks, PlainHiddenSinglesInMarks, 1},
                      ScanCase{"FindHiddenSingles", FindHiddenSingles, testing::plain::FindHiddenSingles, 6},
                      ScanCase{"FindIntersections", FindIntersections, testing::plain::FindIntersections, 6},
                      ScanCase{"FindUnplacedNakedSingle", FindUnplacedNakedSingle,
                               testing::plain::FindUnplacedNakedSingle, 6}),
    [](const auto& info) { return info.param.name; });

template <auto Scan>
constexpr std::array<Routine, 4> BySize() {
  return {Sized<Scan, 1>, Sized<Scan, 2>, Sized<Scan, 3>, Sized<Scan, 4>};
}

// The subset scans of every size, with single-digit members left out (0) or
// taken in (-1).
std::vector<ScanCase> SubsetCases() {
  struct Scan {
    const char* name;
    std::array<Routine, 4> engine, plain;
  };
  const Scan scans[] = {
      {"FindHiddenSubsets", BySize<FindHiddenSubsets>(), BySize<testing::plain::FindHiddenSubsets>()},
      {"FindNakedSubsets", BySize<FindNakedSubsets>(), BySize<testing::plain::FindNakedSubsets>()},
  };
  std::vector<ScanCase> cases;
  for (const int singles : {0, -1})
    for (const Scan& scan : scans)
      for (int size = 1; size <= 4; ++size)
        cases.push_back({scan.name + std::to_string(size) + (singles ? "WithSingles" : ""),
                         scan.engine[size - 1], scan.plain[size - 1], 6, singles, 1000});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Subsets, ScanDifferentialTest, ::testing::ValuesIn(SubsetCases()),
                         [](const auto& info) { return info.param.name; });

// A play state of a puzzle of hardest1106 in which two true digits are struck
// (E4 holds 7 and 9, its digit is 6; G8 holds 3 and 4, its digit is 1), row
// by row: "g" and the digit of a given, else the candidates. Naked triples
// find 3, 5 and 8 over-full in column F, whose members lose them, so the
// column no longer qualifies; row 3, the next unit for those digits, must
// still be examined (A3 loses them there), and E3 ends as 8.
constexpr const char* kStruckPlayState =
    "167|67|179|269|25689|g4|13568|1237|35|1468|14|g2|19|g3|5689|1456|1457|17|1468|g5|3|g7|68|68|246|14|g9|"
    "5|167|g4|13|79|g2|19|g8|17|127|g9|g8|g5|47|13|234|1237|g6|g3|17|167|1469|4678|189|145|125|145|246|g8|"
    "1|34|256|36|g7|g9|35|47|347|7|g8|49|5|34|g6|2|9|26|g5|2346|g1|7|34|34|g8";

void LoadCellWords(const std::string& words) {
  std::memset(Grid, 0, sizeof Grid);
  std::istringstream in(words);
  std::string word;
  for (int i = 0; i < 81 && std::getline(in, word, '|'); ++i)
    for (const char ch : word) Grid[i % 9 + 1][i / 9 + 1] |= ch == 'g' ? CellGiven : Pow2[ch - '0'];
}

TEST(NakedSubsetsTest, AnOverFullUnitLeavesTheNextUnitToBeExamined) {
  testing::ResetEngineState();
  IncludeSingles = -1;
  for (const int technique : {kNakedTriples, kNakedQuads}) {
    LoadCellWords(kStruckPlayState);
    GridArray board;
    std::memcpy(board, Grid, sizeof board);
    const Outcome plain = RunScan(technique == kNakedTriples ? Sized<testing::plain::FindNakedSubsets, 3>
                                                             : Sized<testing::plain::FindNakedSubsets, 4>,
                                  kApply, board);
    std::memcpy(Grid, board, sizeof Grid);
    std::int32_t changed = 0;
    RunSolverTechnique(technique, 0, changed);
    EXPECT_EQ(FirstDifference(Grid, plain.grid), "") << "technique " << technique;
    EXPECT_EQ(changed, -1);
    if (technique == kNakedTriples) {
      EXPECT_EQ(Grid[5][3] & CellCandidates, Pow2[8]);  // E3
    }
  }
}

}  // namespace
}  // namespace quill
