/*
 * Pins down which cells are reported as seeing both ends of a chain, and in what order. Each table
 * row hands two end cells to `ScanMutualPeers`, whose callback appends every visited cell to a
 * string, so order and repeats are compared together. Two further tests cover ending the scan
 * early and the check that decides whether a visited cell is a target.
 */
#include "engine/chains/mutual_peers.h"

#include <gtest/gtest.h>

#include "chain_fixture.h"

namespace quill {
namespace {

struct PeerCase {
  const char* name;
  // First end, then last end. The scan does not leave the ends out: for (3,2) and (3,8) both 32
  // and 38 are listed.
  int x1, y1, xn, yn;
  PeerScan scan;
  const char* visited;  // column and row digits of each cell, in order
};

class MutualPeersTest : public ::testing::TestWithParam<PeerCase> {
 protected:
  void SetUp() override { InitGridModel(); }
};

TEST_P(MutualPeersTest, VisitsInOrder) {
  const PeerCase& p = GetParam();
  std::string visited;
  ScanMutualPeers(p.x1, p.y1, p.xn, p.yn, [&](int c, int r) {
    visited += (visited.empty() ? "" : " ") + std::to_string(c * 10 + r);
    return false;
  }, p.scan);
  EXPECT_EQ(visited, p.visited);
}

constexpr PeerScan kAll = PeerScan::kAll;
constexpr PeerScan kLeaveOut = PeerScan::kLeaveOutFarCrossing;

// A cell in two shared units is visited twice, as 31 to 33 are in ColumnAndBox. With no shared
// band or stack only the crossings remain: (2,1) and (8,6) give 26 and 81, and `kLeaveOut` drops
// 81, the last end's column in the first end's row. Stack keeps its crossing 62 in both scans.
INSTANTIATE_TEST_SUITE_P(
    Geometry, MutualPeersTest,
    ::testing::Values(
        PeerCase{"ColumnOnly", 3, 2, 3, 8, kAll, "31 32 33 34 35 36 37 38 39"},
        PeerCase{"ColumnAndBox", 3, 2, 3, 1, kAll, "31 32 33 34 35 36 37 38 39 11 12 13 21 22 23 31 32 33"},
        PeerCase{"RowOnly", 1, 5, 9, 5, kAll, "15 25 35 45 55 65 75 85 95"},
        PeerCase{"RowAndBox", 4, 5, 6, 5, kAll, "15 25 35 45 55 65 75 85 95 44 45 46 54 55 56 64 65 66"},
        PeerCase{"BoxOnly", 7, 7, 9, 9, kAll, "77 78 79 87 88 89 97 98 99"},
        PeerCase{"Band", 2, 1, 8, 3, kAll, "71 81 91 13 23 33"},
        PeerCase{"Stack", 4, 2, 6, 9, kAll, "47 48 49 61 62 63"},
        PeerCase{"NoBandNoStack", 2, 1, 8, 6, kAll, "26 81"},
        PeerCase{"BandLeavingOut", 2, 1, 8, 3, kLeaveOut, "71 91 13 23 33"},
        PeerCase{"NoBandNoStackLeavingOut", 2, 1, 8, 6, kLeaveOut, "26"},
        PeerCase{"StackLeavingOutNothing", 4, 2, 6, 9, kLeaveOut, "47 48 49 61 62 63"},
        PeerCase{"BoxLeavingOutNothing", 7, 7, 9, 9, kLeaveOut, "77 78 79 87 88 89 97 98 99"},
        PeerCase{"ColumnLeavingOutNothing", 3, 2, 3, 8, kLeaveOut, "31 32 33 34 35 36 37 38 39"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MutualPeersStop, AStopEndsTheScanAtOnce) {
  InitGridModel();
  int visits = 0;
  EXPECT_TRUE(ScanMutualPeers(2, 1, 8, 6, [&](int, int) { return ++visits == 1; }));
  EXPECT_EQ(visits, 1);
}

TEST(MutualPeersTarget, OffTheChainAndHoldingTheDigit) {
  InitGridModel();
  constexpr CellWord on_chain = 0x40000000;
  EXPECT_TRUE(IsEndTarget(CellGiven | Pow2[4], on_chain, 4)) << "a given is not passed over";
  EXPECT_FALSE(IsEndTarget(Pow2[4] | on_chain, on_chain, 4));
  EXPECT_FALSE(IsEndTarget(Pow2[3] | Pow2[5], on_chain, 4));
}

}  // namespace
}  // namespace quill
