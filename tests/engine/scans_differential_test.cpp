// The basic scans against plain walks of their rules on random boards: the
// same cell words, the same Changed, and in the text modes the same Msg and
// MsgTitle, so also the same first find.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/eliminations.h"
#include "engine/intersections.h"
#include "engine/singles.h"
#include "engine/technique.h"
#include "support/engine_state.h"
#include "support/plain_scans.h"
#include "support/random_boards.h"

namespace quill {
namespace {

using Routine = void (*)(int mode, std::int32_t& changed);

struct ScanCase {
  const char* name;
  Routine engine;
  Routine plain;
  int modes;  // 1: mode 0 only; 6: modes 0 to 5
};

void PlainEliminateSingles(int, std::int32_t& changed) { testing::plain::EliminateSingles(changed); }
void PlainHiddenSinglesInMarks(int, std::int32_t& changed) { testing::plain::FindHiddenSinglesInMarks(changed); }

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
  void SetUp() override { testing::ResetEngineState(); }
};

TEST_P(ScanDifferentialTest, MatchesThePlainWalkOnRandomBoards) {
  const ScanCase& sc = GetParam();
  const int boards = testing::kSanitized ? 400 : 4000;
  testing::RandomBoards random(0x5eed0000u + static_cast<std::uint32_t>(sc.modes) * 31u +
                               static_cast<std::uint32_t>(std::string(sc.name).size()));
  int finds = 0;
  for (int i = 0; i < boards; ++i) {
    random.Next();
    GridArray board;
    std::memcpy(board, Grid, sizeof board);
    for (int mode = 0; mode < sc.modes; ++mode) {
      const Outcome engine = RunScan(sc.engine, mode, board);
      const Outcome plain = RunScan(sc.plain, mode, board);
      ASSERT_EQ(FirstDifference(engine.grid, plain.grid), "") << "mode " << mode << "\n" << Board(board);
      ASSERT_EQ(engine.changed, plain.changed) << "mode " << mode << "\n" << Board(board);
      ASSERT_EQ(engine.msg, plain.msg) << "mode " << mode << "\n" << Board(board);
      ASSERT_EQ(engine.title, plain.title) << "mode " << mode << "\n" << Board(board);
      if (mode == 0 && engine.changed) ++finds;
    }
  }
  // The boards must give the scans something to find, or the test proves little.
  EXPECT_GT(finds, boards / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, ScanDifferentialTest,
    ::testing::Values(ScanCase{"EliminateSingles", EliminateSingles, PlainEliminateSingles, 1},
                      ScanCase{"FindHiddenSinglesInMarks", FindHiddenSinglesInMarks, PlainHiddenSinglesInMarks, 1},
                      ScanCase{"FindHiddenSingles", FindHiddenSingles, testing::plain::FindHiddenSingles, 6},
                      ScanCase{"FindIntersections", FindIntersections, testing::plain::FindIntersections, 6},
                      ScanCase{"FindUnplacedNakedSingle", FindUnplacedNakedSingle,
                               testing::plain::FindUnplacedNakedSingle, 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
