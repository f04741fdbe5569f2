#include "engine/eliminations.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill {
namespace {

using namespace testing;  // NOLINT: the case helpers

using EliminationsTest = TechniqueTest;

TEST_F(EliminationsTest, GivenValueLeavesItsNonGivenPeers) {
  Given(5, 5, 5);
  Placed(8, 5, 5);  // same row: left without candidates
  Given(5, 9, 5);   // a given is never changed, even when it repeats
  FillOpen();
  EliminateSingles(kApply, changed);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(CandidatesOf(Grid[8][5]), 0);
  EXPECT_EQ(Grid[5][9], CellGiven | Pow2[5]);
  for (const CellRef peer : Units.peers[5][5]) {
    if (!(At(peer) & CellGiven)) {
      EXPECT_FALSE(At(peer) & Pow2[5]) << int(peer.column) << int(peer.row);
    }
  }
  EXPECT_EQ(Grid[1][1], CellCandidates);
}

TEST_F(EliminationsTest, CellReducedLaterInTheWalkIsUsedInTheSameCall) {
  // [A1] = 1 reduces [B1] (later in cell order) to 2, which then leaves [C1].
  Placed(1, 1, 1);
  Put(2, 1, "12");
  Put(3, 1, "23");
  EliminateSingles(kApply, changed);
  EXPECT_EQ(Grid[2][1], Pow2[2]);
  EXPECT_EQ(Grid[3][1], Pow2[3]);
}

TEST_F(EliminationsTest, CellReducedAfterTheWalkPassedItWaitsForTheNextCall) {
  // [B1] = 1 reduces [A1], which the walk has passed, to 2.
  Put(1, 1, "12");
  Placed(2, 1, 1);
  Put(3, 1, "23");
  EliminateSingles(kApply, changed);
  EXPECT_EQ(Grid[1][1], Pow2[2]);
  EXPECT_EQ(CandidatesOf(Grid[3][1]), Pow2[2] | Pow2[3]);
}

TEST_F(EliminationsTest, NothingToRemoveLeavesChangedAlone) {
  Placed(1, 1, 1);
  Put(2, 1, "23");
  EliminateSingles(kApply, changed);
  EXPECT_EQ(changed, 0);
}

TEST_F(EliminationsTest, PairRemovesItsDigitsFromColumnAndSharedBox) {
  Put(1, 1, "37");
  Put(1, 2, "37");
  FillOpen();
  EliminateNakedPairs(kApply, changed);
  EXPECT_EQ(changed, -1);
  const CellWord pair = Pow2[3] | Pow2[7];
  for (int r = 3; r <= 9; ++r) EXPECT_FALSE(Grid[1][r] & pair) << r;
  EXPECT_FALSE(Grid[2][3] & pair);  // the box
  EXPECT_EQ(Grid[5][1], CellCandidates);  // row 1 has no pair
  EXPECT_EQ(Grid[1][1], pair);
}

TEST_F(EliminationsTest, NoPairWithoutEqualCandidates) {
  Put(1, 1, "37");
  Put(1, 5, "379");
  Put(1, 6, "3");
  FillOpen();
  EliminateNakedPairs(kApply, changed);
  EXPECT_EQ(changed, 0);
}

TEST_F(EliminationsTest, ThirdEqualPairIsEmptiedAndGivensAreNotExempt) {
  Put(1, 1, "37");
  Put(1, 4, "37");
  Put(1, 8, "37");
  Given(1, 9, 3);
  FillOpen();
  EliminateNakedPairs(kApply, changed);
  EXPECT_EQ(CandidatesOf(Grid[1][8]), 0);
  EXPECT_EQ(Grid[1][9], CellGiven);
}

}  // namespace
}  // namespace quill
