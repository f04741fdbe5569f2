/*
 * Checks FindHingeWings on small grids where a hinge cell of N digits and N-1 two-digit wings
 * share one digit. One of those cells must hold that digit, so it can go from any other cell that
 * sees them all. The tests run the search by mode and size, then read the marks, candidates and
 * texts it leaves. They cover where the wings may lie, which wing is preferred, and how size and
 * direction change the wording.
 */
#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "engine/chains/chains.h"

namespace quill {
namespace {

using namespace quill::testing;

class HingeWingsTest : public testing::ChainTest {
 protected:
  void Run(int mode, int size) { FindHingeWings(mode, changed, size); }
};

// If [A1] is 2 then [A2] is 1, and if it is 3 then [A3] is 1, so a 1 lies in one of the three.
// They share both column A and the box, hence [A7] loses its 1 through the column and [C2] through
// the box.
TEST_F(HingeWingsTest, WingsInTheHingesColumnInsideItsBoxReachColumnThenBox) {
  Board("456789", "A1=123 A2=12 A3=13 A7=156 C2=157");
  Run(kAlert, 3);
  EXPECT_EQ(NamedCellsWith(CellAlert), "[A7][C2]");
  Run(kHint1, 3);
  EXPECT_EQ(Msg, "There's a conflict with an XYZ-Wing.");
  Run(kApply, 3);
  EXPECT_EQ(changed, -1);
  EXPECT_EQ(Grid[1][7] & CellCandidates, DigitsOf("56"));
  EXPECT_EQ(Grid[3][2] & CellCandidates, DigitsOf("57"));
  // The search's working marks must be gone from the grid afterwards.
  EXPECT_EQ(NamedCellsWith(HingeWingMark), "");
}

struct RegionCase {
  const char* name;
  const char* cells;   // on a grid of 4..9 everywhere else
  const char* alerts;  // by FindHingeWings(1, size 3)
};

class HingeWingsRegionTest : public HingeWingsTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(HingeWingsRegionTest, Alerts) {
  testing::Board("456789", GetParam().cells);
  Run(kAlert, 3);
  EXPECT_EQ(NamedCellsWith(CellAlert), GetParam().alerts);
}

// The region follows from where the wings lie. With [A8] on the line and [B2] in the box, [A5]
// misses [B2] and [C3] misses [A8], so only [A3] sees all three cells. With [A2] and [B3] both in
// the box, [C3] qualifies and [A5] does not. A given may be a target but not a hinge.
INSTANTIATE_TEST_SUITE_P(
    Regions, HingeWingsRegionTest,
    ::testing::Values(
        RegionCase{"NeitherFlagColumnThenBox", "A1=123 A2=12 A3=13 A7=156 C2=157", "[A7][C2]"},
        RegionCase{"BothFlagsTheColumnInTheBox", "A1=123 A8=12 B2=13 A3=156 A5=156 C3=156", "[A3]"},
        RegionCase{"LineWingBeforeBoxWing", "A1=123 A8=12 B2=12 A2=13 A5=156", "[A5]"},
        RegionCase{"BoxFlagTheBox", "A1=123 A2=12 B3=13 A5=156 C3=156", "[C3]"},
        RegionCase{"DigitWithoutAllWings", "A1=123 A2=12 A7=156", ""},
        RegionCase{"GivenNeverAHinge", "!A1=123 A2=12 A3=13 A7=156", ""},
        RegionCase{"GivenTarget", "A1=123 A2=12 A3=13 !A9=1", "[A9]"},
        RegionCase{"BothPassesMarkOnce", "A1=123 A2=12 B1=13 B2=156", "[B2]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HingeWingsTest, AWingOnTheLineIsTakenBeforeOneInTheBox) {
  // Both [A8] and [B2] could be the wing for 2. Only with [A8] does [A5] see the whole pattern,
  // since [B2] lies outside column A.
  Board("456789", "A1=123 A8=12 B2=12 A2=13 A5=156");
  Run(kHint3, 3);
  EXPECT_EQ(Explanation::Now(),
            (Explanation{"[A5]", "XYZ-Wing",
                         "Cell [A5] contains a 1 which conflicts with:|     hinge cell [A1] and |     wing cells [A8] [A2] ",
                         "0 0:", "[A1]", "[A2][A8]"}))
      << "a count of 0: nothing to draw";
  // The wings are stored from element 1 in order of their second digit, as column and row: 18 is
  // [A8] for the 2, 12 is [A2] for the 3. The highlights above read in cell order instead.
  EXPECT_EQ(FoundCol[1] * 10 + FoundRow[1], 18);
  EXPECT_EQ(FoundCol[2] * 10 + FoundRow[2], 12);
}

TEST_F(HingeWingsTest, ADigitWithoutAllItsWingsIsGivenUp) {
  // [A2] serves the 2, but no cell {1,3} exists for the 3.
  Board("456789", "A1=123 A2=12 A7=156");
  const auto before = GridSnapshot::Take();
  Run(kAlert, 3);
  EXPECT_TRUE(before.Unchanged()) << "the wing found loses its mark again";
}

TEST_F(HingeWingsTest, ANineDigitHingeNeedsEightWings) {
  FillGrid("23456789");
  Put(5, 5, "123456789");
  const int rows[] = {1, 2, 3, 7, 8, 9};
  // Gives the column wings 12 to 17. With 18 at [D4] and 19 at [F6] in the box, digits 2 to 9 have
  // one wing each, and [E4] sees all of them and the hinge.
  for (int i = 0; i < 6; ++i) Put(5, rows[i], std::string("1") + static_cast<char>('2' + i));
  Put(4, 4, "18");
  Put(6, 6, "19");
  Put(5, 4, "123");
  Run(kHint2, 9);
  EXPECT_EQ(Lines(Msg), "There's a conflict with a Hinge-Wing.||The hinge cell is [E5]");
  Run(kApply, 9);
  EXPECT_EQ(Grid[5][4] & CellCandidates, DigitsOf("23"));
  // The wing for 9 becomes a second one for 2, so 9 has none. The target needs its 1 back and
  // changed its 0, as the run before altered both.
  Put(6, 6, "12");
  Put(5, 4, "123");
  changed = 0;
  Run(kApply, 9);
  EXPECT_EQ(changed, 0) << "one wing short";
}

TEST_F(HingeWingsTest, TheSameTargetFromBothPassesIsMarkedOnce) {
  Board("456789", "A1=123 A2=12 B1=13 B2=156");
  Run(kApply, 3);
  EXPECT_EQ(Grid[2][2] & CellCandidates, DigitsOf("56"));
}

struct TextCase {
  const char* name;
  int size;
  bool in_row;  // wings on the hinge's row outside its box, else on its column
  int mode;
  const char* msg;
};

class HingeWingsTextTest : public HingeWingsTest, public ::testing::WithParamInterface<TextCase> {};

// Wings outside the hinge's box, on its column or on its row.
TEST_P(HingeWingsTextTest, Hints) {
  const TextCase& p = GetParam();
  // Starting at cell 4 puts the wings outside the hinge's box. Size 6 fills cells 4 to 8; size 7
  // would reach cell 9, which the target takes.
  HingeOnLine(p.size, p.in_row, 4);
  // The first two hint levels write Msg only, so the title must survive them.
  MsgTitle = "kept";
  Run(p.mode, p.size);
  EXPECT_EQ(Lines(Msg), p.msg);
  EXPECT_EQ(MsgTitle, "kept");
}

// Wings on the column give "a conflict with" the pattern, wings on the row only "There's a". Sizes
// 3 and 4 have names of their own, larger ones are a Hinge-Wing, and the second hint adds the
// hinge cell.
INSTANTIATE_TEST_SUITE_P(
    Texts, HingeWingsTextTest,
    ::testing::Values(
        TextCase{"XYZColumn", 3, false, kHint1, "There's a conflict with an XYZ-Wing."},
        TextCase{"XYZRow", 3, true, kHint1, "There's an XYZ-Wing."},
        TextCase{"WXYZColumn", 4, false, kHint1, "There's a conflict with a WXYZ-Wing."},
        TextCase{"WXYZRow", 4, true, kHint2, "There's a WXYZ-Wing.||The hinge cell is [A1]"},
        TextCase{"HingeColumn", 5, false, kHint2, "There's a conflict with a Hinge-Wing.||The hinge cell is [A1]"},
        TextCase{"HingeRow", 6, true, kHint1, "There's a Hinge-Wing."}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
  const char* name;
  int size;
  const char* title;
};

class HingeWingsTitleTest : public HingeWingsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(HingeWingsTitleTest, Explains) {
  const TitleCase& p = GetParam();
  HingeOnLine(p.size, false, 2);
  // Explain mode works on the selected cell, here the target in row 9. Wings from row 2 leave that
  // row free up to size 8.
  Grid[1][9] |= CellSelected;
  Msg = "replaced";
  Run(kExplain, p.size);
  EXPECT_EQ(MsgTitle, p.title);
  // The first 38 characters end at "conflicts"; what follows lists the cells and so varies with
  // the size.
  EXPECT_EQ(Lines(Msg).substr(0, 38), "Cell [A9] contains a 1 which conflicts");
}

INSTANTIATE_TEST_SUITE_P(Titles, HingeWingsTitleTest,
                         ::testing::Values(TitleCase{"Three", 3, "XYZ-Wing"}, TitleCase{"Four", 4, "WXYZ-Wing"},
                                           TitleCase{"Seven", 7, "Hinge-Wing"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
