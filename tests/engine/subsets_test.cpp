/*
 * Runs the searches for hidden and naked subsets of one to four cells on small boards written as
 * short edits. One table expects the target cells and the candidates left, the other the message,
 * title and cells shown for a given mode and selection. Fixtures are shared between the tables, so
 * changing one can alter what several rows expect. Separate tests call DigitList directly and look
 * at the scratch bit that FindNakedSubsets leaves in the grid.
 */
#include "engine/subsets.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill::testing {
namespace {

constexpr auto Hidden = &FindHiddenSubsets;
constexpr auto Naked = &FindNakedSubsets;

// The nine cells of some units, in cell order.
constexpr const char* kColumnA = "A1 A2 A3 A4 A5 A6 A7 A8 A9";
constexpr const char* kColumnC = "C1 C2 C3 C4 C5 C6 C7 C8 C9";
constexpr const char* kColumnD = "D1 D2 D3 D4 D5 D6 D7 D8 D9";
// Columns are lettered A to J without I, so J4 is the ninth cell of the row.
constexpr const char* kRow4 = "A4 B4 C4 D4 E4 F4 G4 H4 J4";
constexpr const char* kRow5 = "A5 B5 C5 D5 E5 F5 G5 H5 J5";
constexpr const char* kRow9 = "A9 B9 C9 D9 E9 F9 G9 H9 J9";
constexpr const char* kCenterBox = "D4 D5 D6 E4 E5 E6 F4 F5 F6";
constexpr const char* kLowerRightBox = "G7 G8 G9 H7 H8 H9 J7 J8 J9";

// Fixtures. Every cell not named holds all nine candidates.
#define HIDDEN_PAIR_A {"A*-35", "A1:358", "A2:359"}
// Edits apply from left to right: column A loses 3 and 5 before A1 and A2 get theirs back. A1 has
// only the 3, so 5 is left to A2 alone and is a hidden single inside the pair.
#define HIDDEN_PAIR_WITH_SINGLE {"A*-35", "A1:38", "A2:359"}
// Row 5 and column E keep 6 in cells outside the box, so the box is the only unit where E5 is a
// hidden single.
#define HIDDEN_SINGLE_BOX {"E5#-6", "E5:26"}
// No cell holds the whole triple: 3 is in A4 and B4, 5 in A4 and C4, 7 in B4 and C4. Two of these
// digits together always cover three cells, so the board also serves as the case without a pair.
#define HIDDEN_TRIPLE_ROW4 {"*4-357", "A4:358", "B4:379", "C4:579"}
#define HIDDEN_QUAD_J {"J*-1234", "J1:128", "J2:349", "J3:137", "J4:246"}
#define PAIRS_ROW9_AND_A {"*9-19", "D9:149", "F9:169", "A*-23", "A3:237", "A5:238"}
// 5 leaves the column, row and box of B4 and comes back only in B4 and F4, so row 4 is the only
// unit with a conflict.
#define NAKED_SINGLE_ROW4 {"B*-5", "*4-5", "B4#-5", "B4:5", "F4:25"}
#define TWO_FIVES_C {"C*-5", "*2-5", "*7-5", "C2#-5", "C7#-5", "C2:5", "C7:5"}
#define NAKED_PAIR_D {"D*-35", "D2:35", "D6:35", "D8:39"}
// B5 and E5 supply 1 and 2, H5 only the 3, so the triple exists only if a cell with one candidate
// may be a member. J5+3 puts back the one candidate the triple can remove.
#define SINGLES_TRIPLE_ROW5 {"*5-123", "B5:12", "E5:12", "H5:3", "J5+3"}
// Four cells share three digits, so each of them conflicts with the triple formed by the other
// three. All four end up empty, while the remaining cells of the box keep 456789.
#define OVERFULL_BOX {"G7:12", "G9:123", "H8:23", "J9:13"}
#define NAKED_QUAD_E {"E1:12", "E2:34", "E3:13", "E4:24"}

// After the board come the expected targets and the candidates expected afterwards. A member with
// nothing to lose is no target: in HiddenPairMemberWithoutOtherDigits A1 already holds just 3 and
// 5, so only A2, which loses its 9, is listed. A given or empty cell spoils the unit for a hidden
// pair, whereas a naked pair is still found beside an empty cell.
const FindCase kFinds[] = {
    {"HiddenPair", Hidden, 2, 0, HIDDEN_PAIR_A, "A1 A2", "A1:35 A2:35"},
    {"HiddenPairMemberWithOneDigitSinglesOff", Hidden, 2, 0, HIDDEN_PAIR_WITH_SINGLE, "", ""},
    {"HiddenPairMemberWithOneDigitSinglesOn", Hidden, 2, -1, HIDDEN_PAIR_WITH_SINGLE, "A1 A2", "A1:3 A2:35"},
    // Only -1 switches singles on for hidden subsets.
    {"HiddenPairMemberWithOneDigitSinglesOne", Hidden, 2, 1, HIDDEN_PAIR_WITH_SINGLE, "", ""},
    {"HiddenPairGivenMemberSpoilsUnit", Hidden, 2, 0, {"A*-35", "A1=3", "A2:359"}, "", ""},
    {"HiddenSingleOfAGivenIsNoTarget", Hidden, 1, 0, {"A*-6", "A1=6"}, "", ""},
    {"HiddenPairEmptyCellSpoilsUnit", Hidden, 2, 0, {"A*-35", "A1:358", "A2:359", "A9:"}, "", ""},
    {"HiddenPairMemberWithoutOtherDigits", Hidden, 2, 0, {"A*-35", "A1:35", "A2:359"}, "A2", "A1:35 A2:35"},
    {"PairDigitsInThreeCellsNoPair", Hidden, 2, 0, HIDDEN_TRIPLE_ROW4, "", ""},
    {"HiddenTriple", Hidden, 3, 0, HIDDEN_TRIPLE_ROW4, "A4 B4 C4", "A4:35 B4:37 C4:57"},
    {"HiddenQuad", Hidden, 4, 0, HIDDEN_QUAD_J, "J1 J2 J3 J4", "J1:12 J2:34 J3:13 J4:24"},
    {"HiddenSingleInBox", Hidden, 1, 0, HIDDEN_SINGLE_BOX, "E5", "E5:6"},

    {"NakedSingleAgainstRow", Naked, 1, 0, NAKED_SINGLE_ROW4, "F4", "B4:5 F4:2"},
    {"NakedSingleTwoPlacedFives", Naked, 1, 0, TWO_FIVES_C, "C2 C7", "C2: C7:"},
    {"NakedSingleGivenAndPlacedFive", Naked, 1, 0,
     {"C*-5", "*2-5", "*7-5", "C2#-5", "C7#-5", "C2=5", "C7:5"}, "C7", "C2:5 C7:"},
    {"NakedPair", Naked, 2, 0, NAKED_PAIR_D, "D8", "D2:35 D6:35 D8:9"},
    {"NakedPairUnitWithEmptyCell", Naked, 2, 0,
     {"D*-35", "D2:35", "D6:35", "D8:39", "D4:"}, "D8", "D4: D8:9"},
    {"NakedPairGivenMemberSinglesOn", Naked, 2, -1, {"D*-35", "D2=3", "D6:5", "D8:389"}, "D8", "D2:3 D8:89"},
    {"NakedPairGivenMemberSinglesOff", Naked, 2, 0, {"D*-35", "D2=3", "D6:5", "D8:389"}, "", ""},
    {"NakedTripleWithSingleSinglesOff", Naked, 3, 0, SINGLES_TRIPLE_ROW5, "", ""},
    {"NakedTripleWithSingleSinglesOn", Naked, 3, -1, SINGLES_TRIPLE_ROW5, "J5", "H5:3 J5:456789"},
    // Any value but 0 switches singles on for naked subsets.
    {"NakedTripleWithSingleSinglesOne", Naked, 3, 1, SINGLES_TRIPLE_ROW5, "J5", "J5:456789"},
    {"NakedTripleOverFullBox", Naked, 3, 0, OVERFULL_BOX, kLowerRightBox,
     "G7: G9: H8: J9: H7:456789 J8:456789"},
    {"NakedQuad", Naked, 4, 0, NAKED_QUAD_E, "E5 E6 E7 E8 E9", "E1:12 E5:56789"},
};

INSTANTIATE_TEST_SUITE_P(Subsets, FindTest, ::testing::ValuesIn(kFinds), CaseName<FindCase>);

// Explaining A1, explaining A2 and the third hint all give this text. The carriage returns break
// its lines, and the doubled spaces around the cell list are part of the match.
constexpr const char* kHiddenPairText =
    "Cells  [A1] [A2]  form a hidden pair\r in column A containing the numbers 3 and 5\r\r"
    "All other numbers should be removed from these cells.\r";

// After the board come the mode, the cell selected beforehand, text, title, member cells, unit
// cells and the cell selected at the end. Mode 3 names the pattern, 4 adds the kind of unit, and 5
// explains the first target and selects it. Mode 2 explains the selected cell; if that is no
// target, such as D2, itself a member of the naked pair, text and title are expected to stay as
// they were.
const TextCase kTexts[] = {
    {"HiddenPairHint1", Hidden, 2, 0, HIDDEN_PAIR_A, 3, "", "There's a hidden pair.", "<title>", "", "", ""},
    {"HiddenPairHint2", Hidden, 2, 0, HIDDEN_PAIR_A, 4, "",
     "There's a hidden pair.\rIt's in a column.", "<title>", "", "", ""},
    {"HiddenPairExplainFirst", Hidden, 2, 0, HIDDEN_PAIR_A, 2, "A1", kHiddenPairText, "Hidden pair",
     "A1 A2", kColumnA, "A1"},
    {"HiddenPairExplainSecond", Hidden, 2, 0, HIDDEN_PAIR_A, 2, "A2", kHiddenPairText, "Hidden pair",
     "A1 A2", kColumnA, "A2"},
    {"HiddenPairHint3SelectsFirst", Hidden, 2, 0, HIDDEN_PAIR_A, 5, "", kHiddenPairText, "Hidden pair",
     "A1 A2", kColumnA, "A1"},
    {"HiddenPairSelectedNoTarget", Hidden, 2, 0, HIDDEN_PAIR_A, 2, "A3", "<previous>", "<title>", "", "",
     "A3"},
    {"HiddenPairSelectedMemberWithoutOtherDigits", Hidden, 2, 0, {"A*-35", "A1:35", "A2:359"}, 2, "A1",
     "<previous>", "<title>", "", "", "A1"},
    {"HiddenTripleHint2", Hidden, 3, 0, HIDDEN_TRIPLE_ROW4, 4, "",
     "There's a hidden triple.\rIt's in a row.", "<title>", "", "", ""},
    {"HiddenTripleHint3", Hidden, 3, 0, HIDDEN_TRIPLE_ROW4, 5, "",
     "Cells  [A4] [B4] [C4]  form a hidden triple\r in row 4 containing the numbers 3,5 and 7\r\r"
     "All other numbers should be removed from these cells.\r",
     "Hidden triple", "A4 B4 C4", kRow4, "A4"},
    {"HiddenQuadHint3", Hidden, 4, 0, HIDDEN_QUAD_J, 5, "",
     "Cells  [J1] [J2] [J3] [J4]  form a hidden quad\r in column J containing the numbers 1,2,3 and 4\r\r"
     "All other numbers should be removed from these cells.\r",
     "Hidden quad", "J1 J2 J3 J4", "J1 J2 J3 J4 J5 J6 J7 J8 J9", "J1"},
    {"HiddenSingleHint1", Hidden, 1, 0, HIDDEN_SINGLE_BOX, 3, "", "There's a hidden single.", "<title>", "",
     "", ""},
    {"HiddenSingleHint2", Hidden, 1, 0, HIDDEN_SINGLE_BOX, 4, "",
     "There's a hidden single.\rIt's in a box.", "<title>", "", "", ""},
    // The single's explanation is added to the text already there.
    {"HiddenSingleExplainBox", Hidden, 1, 0, HIDDEN_SINGLE_BOX, 2, "E5",
     "<previous>Cell [E5] is the only cell in the center box containing the number 6\r"
     "All other numbers should be removed from this cell.\r",
     "Hidden single", "E5", kCenterBox, "E5"},
    // The lowest combination wins, whatever the units: {1,9} in row 9 before {2,3} in column A.
    {"FirstCombinationWins", Hidden, 2, 0, PAIRS_ROW9_AND_A, 5, "",
     "Cells  [D9] [F9]  form a hidden pair\r in row 9 containing the numbers 1 and 9\r\r"
     "All other numbers should be removed from these cells.\r",
     "Hidden pair", "D9 F9", kRow9, "D9"},

    {"NakedSingleExplainRow", Naked, 1, 0, NAKED_SINGLE_ROW4, 2, "F4",
     "Cell [F4] contains a 5 which conflicts with cell [B4] in the same row.\r",
     "Conflict with naked single", "B4", kRow4, "F4"},
    {"NakedSingleHint2", Naked, 1, 0, NAKED_SINGLE_ROW4, 4, "",
     "There's a conflict with a naked single.\rIt's in a row.", "<title>", "", "", ""},
    {"NakedSingleOverFullExplainFirst", Naked, 1, 0, TWO_FIVES_C, 2, "C2",
     "Cell [C2] conflicts with cell [C7] in the same column.\r", "Conflict with naked single", "C7",
     kColumnC, "C2"},
    {"NakedSingleOverFullExplainSecond", Naked, 1, 0, TWO_FIVES_C, 2, "C7",
     "Cell [C7] conflicts with cell [C2] in the same column.\r", "Conflict with naked single", "C2",
     kColumnC, "C7"},
    {"NakedPairHint1", Naked, 2, 0, NAKED_PAIR_D, 3, "", "There's a conflict with a naked pair.",
     "<title>", "", "", ""},
    {"NakedPairHint2", Naked, 2, 0, NAKED_PAIR_D, 4, "",
     "There's a conflict with a naked pair.\rIt's in a column.", "<title>", "", "", ""},
    {"NakedPairExplain", Naked, 2, 0, NAKED_PAIR_D, 2, "D8",
     "Cell [D8] contains a 3 which conflicts with cells  [D2] [D6] \r"
     "a naked pair in the same column containing the numbers 3 and 5",
     "Conflict with naked pair", "D2 D6", kColumnD, "D8"},
    {"NakedPairExplainTwoDigits", Naked, 2, 0, {"D*-35", "D2:35", "D6:35", "D8:359"}, 5, "",
     "Cell [D8] contains a 3 and 5 which conflicts with cells  [D2] [D6] \r"
     "a naked pair in the same column containing the numbers 3 and 5",
     "Conflict with naked pair", "D2 D6", kColumnD, "D8"},
    {"NakedPairSelectedMember", Naked, 2, 0, NAKED_PAIR_D, 2, "D2", "<previous>", "<title>", "", "", "D2"},
    {"NakedTripleWithSingleHint3", Naked, 3, -1, SINGLES_TRIPLE_ROW5, 5, "",
     "Cell [J5] contains a 3 which conflicts with cells  [B5] [E5] [H5] \r"
     "a naked triple in the same row containing the numbers 1,2 and 3",
     "Conflict with naked triple", "B5 E5 H5", kRow5, "J5"},
    {"NakedTripleOverFullHint2", Naked, 3, 0, OVERFULL_BOX, 4, "",
     "There's a conflict with a naked triple.\rIt's in a 3x3 box.", "<title>", "", "", ""},
    // The first target in walking order is a member of the over-full box.
    {"NakedTripleOverFullHint3", Naked, 3, 0, OVERFULL_BOX, 5, "",
     "Cell [G7] contains a 1 and 2 which conflicts with cells  [G9] [H8] [J9] \r"
     "a naked triple in the same 3x3 box containing the numbers 1,2 and 3",
     "Conflict with naked triple", "G9 H8 J9", kLowerRightBox, "G7"},
    {"NakedQuadHint1", Naked, 4, 0, NAKED_QUAD_E, 3, "", "There's a conflict with a naked quad.",
     "<title>", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Subsets, TextTest, ::testing::ValuesIn(kTexts), CaseName<TextCase>);

// The argument is a mask of digit bits. Digits come out in rising order with no space after a
// comma, and the last two are joined by a word instead.
TEST(DigitListTest, JoinsWithCommasAndAnd) {
  ResetEngineState();
  EXPECT_EQ(DigitList(Pow2[4]), "4");
  EXPECT_EQ(DigitList(Pow2[3] | Pow2[5]), "3 and 5");
  EXPECT_EQ(DigitList(Pow2[3] | Pow2[5] | Pow2[7]), "3,5 and 7");
  EXPECT_EQ(DigitList(CellCandidates), "1,2,3,4,5,6,7,8 and 9");
}

struct MarkCase {
  const char* name;
  int size;
  int include_singles;
  const char* marked;  // cells with bit 30 afterwards
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class NakedMarkTest : public ::testing::TestWithParam<MarkCase> {
 protected:
  void SetUp() override { ResetEngineState(); }
};

// The marks of the cells that may be members stay set after the call;
// stale scratch bits are cleared.
TEST_P(NakedMarkTest, MarksCellsThatMayTakePart) {
  const MarkCase& p = GetParam();
  IncludeSingles = p.include_singles;
  // Emptying all nine rows first leaves the four cells written below as the only ones that matter.
  // A1 is in no expected list, which shows that its old mark must go.
  SetMarks({"*1:", "*2:", "*3:", "*4:", "*5:", "*6:", "*7:", "*8:", "*9:"});
  CellAt("A1") = Pow2[30];                 // empty, marked by an earlier call
  CellAt("B2") = CellGiven | Pow2[4];      // a given
  CellAt("C3") = Pow2[7];                  // a placed value
  CellAt("D4") = Pow2[2] | Pow2[8];        // two candidates
  std::int32_t changed = 0;
  FindNakedSubsets(kAlert, changed, p.size);
  EXPECT_EQ(CellsWith(Pow2[30]), p.marked);
}

// B2 and C3, with one value each, are marked for pairs only with singles on, but for size 1
// whatever the setting. D4 is marked even for size 1, where two candidates are too many for a
// naked single, so the bit alone does not prove membership.
INSTANTIATE_TEST_SUITE_P(Subsets, NakedMarkTest,
                         ::testing::Values(MarkCase{"PairsSinglesOff", 2, 0, "D4"},
                                           MarkCase{"PairsSinglesOn", 2, -1, "B2 C3 D4"},
                                           MarkCase{"SinglesAlways", 1, 0, "B2 C3 D4"}),
                         CaseName<MarkCase>);

}  // namespace
}  // namespace quill::testing
