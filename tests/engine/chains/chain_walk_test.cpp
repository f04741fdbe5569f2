/*
 * Drives WalkChains with small plug-ins that record or count what the walk offers them, which pins
 * down its order, its cell limit, its marks and its stopping. The caller marks the start cell. The
 * walk then asks the plug-in for a link, extends the chain and reports it through Joined, whose
 * WalkStep decides whether it goes on. The last test covers RecordChain and ChainCellNames, which
 * turn a finished chain into globals, highlights and text.
 */
#include "engine/chains/chain_walk.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "engine/solver.h"
#include "support/fake_ui.h"

namespace quill {
namespace {

using namespace quill::testing;

// Two separate grid bits: the walk sets and clears the first on the cells of its current chain,
// the second is these tests' own sign that a cell may be joined.
constexpr CellWord kOnChain = 0x20000000;
constexpr CellWord kLinkable = 0x10000000;

// Links every cell that carries kLinkable and writes down each chain it is
// shown, as the names of its cells.
struct RecordingCells {
  static constexpr NeighbourKind kNeighbours = NeighbourKind::kCells;
  std::vector<std::string> chains;
  std::size_t stop_after = 0;  // 0: never stop

  bool Links(const ChainWalk&, int column, int row) const { return Grid[column][row] & kLinkable; }
  // The new cell is already the last of the chain here. Positions count from 1 to n.
  WalkStep Joined(const ChainWalk& w) {
    std::string chain;
    for (int k = 1; k <= w.n; ++k) chain += Name(w.ChainCol[k], w.ChainRow[k]);
    chains.push_back(chain);
    // The size is at least 1 after the push, so a stop_after of 0 can never match.
    return chains.size() == stop_after ? WalkStep::kStop : WalkStep::kGoOn;
  }
};

class WalkChainsTest : public testing::ChainTest {
 protected:
  void Linkable(const std::vector<std::pair<int, int>>& cells) {
    for (auto [c, r] : cells) Grid[c][r] |= kLinkable;
  }
  // Marks the start cell before the walk, as WalkChains does not do it for the caller. That mark
  // is also still there when the walk returns.
  WalkStep Walk(int column, int row, int limit, RecordingCells& plugins) {
    Grid[column][row] |= kOnChain;
    return WalkChains(walk_, column, row, limit, kOnChain, plugins);
  }
  ChainWalk walk_;
};

TEST_F(WalkChainsTest, TriesColumnThenRowThenBoxPassingOverTheOwnLines) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] |= kLinkable;
  RecordingCells plugins;
  // A limit of 2 allows one join per chain, so the record is simply the order in which neighbours
  // are tried.
  Walk(2, 2, 2, plugins);
  std::string order;
  // Cell names are four characters long, so this drops the start cell "[B2]".
  for (const auto& chain : plugins.chains) order += chain.substr(4) + " ";
  EXPECT_EQ(order,
            "[B1] [B3] [B4] [B5] [B6] [B7] [B8] [B9] "
            "[A2] [C2] [D2] [E2] [F2] [G2] [H2] [J2] "
            "[A1] [A3] [C1] [C3] ");
}

TEST_F(WalkChainsTest, ACellInTheSameBoxAndRowIsReachedOnceByTheRow) {
  Linkable({{2, 1}});
  RecordingCells plugins;
  Walk(1, 1, 81, plugins);
  EXPECT_EQ(plugins.chains, std::vector<std::string>{"[A1][B1]"});
}

// [A1], [A2] and [A3] see each other in column A, but [E3] is reached only along row 3 from [A3].
// From [A1] the walk goes down through [A2] to [E3], backs up, and then starts again with [A3].
TEST_F(WalkChainsTest, VisitsEverySimpleChainDepthFirst) {
  Linkable({{1, 2}, {1, 3}, {5, 3}});
  RecordingCells plugins;
  Walk(1, 1, 81, plugins);
  EXPECT_EQ(plugins.chains, (std::vector<std::string>{"[A1][A2]", "[A1][A2][A3]", "[A1][A2][A3][E3]",
                                                      "[A1][A3]", "[A1][A3][A2]", "[A1][A3][E3]"}));
}

TEST_F(WalkChainsTest, NoCellTwiceAndTheLimitCountsCells) {
  Linkable({{2, 1}, {3, 1}, {4, 1}, {5, 1}});
  for (int limit : {1, 2, 3, 100}) {
    RecordingCells plugins;
    Walk(1, 1, limit, plugins);
    std::size_t longest = 0;
    for (const auto& chain : plugins.chains) {
      longest = std::max(longest, chain.size() / 4);
      std::set<std::string> cells;
      for (std::size_t i = 0; i < chain.size(); i += 4) EXPECT_TRUE(cells.insert(chain.substr(i, 4)).second) << chain;
    }
    // All five cells lie in row 1, so limits 2, 3 and 100 give longest chains of 2, 3 and 5. A
    // limit of 1 leaves no room for a join, so nothing is reported and the length is 0.
    EXPECT_EQ(longest, static_cast<std::size_t>(std::min(limit, 5)) * (limit > 1)) << "limit " << limit;
    EXPECT_EQ(NamedCellsWith(kOnChain), "[A1]") << "backtracking clears the marks";
    Grid[1][1] &= ~kOnChain;
  }
}

TEST_F(WalkChainsTest, AStopLeavesTheChainMarked) {
  Linkable({{1, 2}, {1, 3}, {5, 3}});
  RecordingCells plugins;
  // The third chain in depth-first order is [A1][A2][A3][E3]. Stopping there skips the
  // backtracking, so its four marks stay.
  plugins.stop_after = 3;
  EXPECT_EQ(Walk(1, 1, 81, plugins), WalkStep::kStop);
  EXPECT_EQ(NamedCellsWith(kOnChain), "[A1][A2][A3][E3]");
}

// Links every cell and counts the joins, as a technique of the given mode.
struct CountingCells {
  static constexpr NeighbourKind kNeighbours = NeighbourKind::kCells;
  // Together with Searching this decides whether the walk polls for events. RecordingCells has no
  // such member, so a plug-in may leave it out.
  int mode;
  long joins = 0;
  bool Links(const ChainWalk&, int, int) const { return true; }
  WalkStep Joined(const ChainWalk&) {
    ++joins;
    return WalkStep::kGoOn;
  }
};

// Stands for a stop that arrives while events are handled: the walk sees Searching at 0 after the
// poll.
void StopAtOnce() { Searching = 0; }

// Chains through every cell of the grid: a walk without end in practice.
TEST_F(WalkChainsTest, TheSolversWalkLetsTheEventLoopRunAndEndsOnAStop) {
  RecordingUi ui;
  ui.on_do_events = &StopAtOnce;
  Searching = -1;  // as inside SolveGrid
  CountingCells plugins{kApply};
  Grid[1][1] |= kOnChain;
  EXPECT_EQ(WalkChains(walk_, 1, 1, 81, kOnChain, plugins), WalkStep::kStop);
  EXPECT_EQ(ui.do_events, 1);
  // No poll comes before this many joins, and the single do_events call shows that the first poll
  // ended the walk.
  EXPECT_GE(plugins.joins, ChainWalk::kJoinsPerPoll);
}

TEST_F(WalkChainsTest, OtherWalksLetNoEventsRun) {
  RecordingUi ui;
  ui.on_do_events = &StopAtOnce;
  // Each pair meets just one of the two conditions for polling: alert mode during a search, then
  // apply mode outside one. The limit of 4 keeps these walks finite.
  for (const auto& [mode, searching] : {std::pair{kAlert, -1}, std::pair{kApply, 0}}) {
    Searching = searching;
    CountingCells plugins{mode};
    Grid[1][1] |= kOnChain;
    EXPECT_EQ(WalkChains(walk_, 1, 1, 4, kOnChain, plugins), WalkStep::kGoOn);
    // Enough joins for several polls to have fallen due, so the count of 0 below means something.
    EXPECT_GT(plugins.joins, 4 * ChainWalk::kJoinsPerPoll);
  }
  EXPECT_EQ(ui.do_events, 0);
  Searching = 0;
}

// Asks for units only and records which ones, joining nothing.
struct RecordingUnits {
  static constexpr NeighbourKind kNeighbours = NeighbourKind::kUnits;
  std::vector<int> units;
  // Returning false means no link in this unit, so the two references are left unwritten and the
  // walk moves on to the next unit.
  bool LinkInUnit(const ChainWalk&, int unit, int&, int&) {
    units.push_back(unit);
    return false;
  }
  WalkStep Joined(const ChainWalk&) { return WalkStep::kGoOn; }
};

TEST_F(WalkChainsTest, UnitsAreTriedColumnRowBox) {
  RecordingUnits plugins;
  Grid[4][4] |= kOnChain;
  EXPECT_EQ(WalkChains(walk_, 4, 4, 81, kOnChain, plugins), WalkStep::kGoOn);
  EXPECT_EQ(plugins.units, (std::vector<int>{0, 1, 2}));
}

TEST_F(WalkChainsTest, RecordChainWritesCellsCountKindAndParity) {
  ChainWalk w;
  w.n = 3;
  // Element 0 is filler, because chain positions start at 1.
  const int cols[] = {0, 1, 5, 5}, rows[] = {0, 1, 1, 9};
  for (int k = 1; k <= 3; ++k) {
    w.ChainCol[k] = cols[k];
    w.ChainRow[k] = rows[k];
  }
  FoundCol[4] = 7;
  RecordChain(w, -4, CellHighlightB, CellHighlightA);
  EXPECT_EQ(Recorded(), "3 -4:[A1][E1][E9]");
  EXPECT_EQ(FoundCol[4], 7) << "elements above n stay";
  // Odd positions, [A1] and [E9], take the first highlight passed and the even one, [E1], takes
  // the second.
  EXPECT_EQ(NamedCellsWith(CellHighlightB), "[A1][E9]");
  EXPECT_EQ(NamedCellsWith(CellHighlightA), "[E1]");
  EXPECT_EQ(ChainCellNames(w), "  [A1]  [E1]  [E9]");
  // Starting at 1 in steps of 2 names positions 1 and 3 only.
  EXPECT_EQ(ChainCellNames(w, 1, 2), "  [A1]  [E9]");
}

}  // namespace
}  // namespace quill
