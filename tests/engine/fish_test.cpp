#include "engine/fish.h"

#include <gtest/gtest.h>

#include "support/technique_cases.h"

namespace quill::testing {
namespace {

constexpr auto Columns = &FindFishInColumns;
constexpr auto Rows = &FindFishInRows;

// Fixtures. Every cell not named holds all nine candidates.
// 9 in columns B and G only in rows 3 and 8.
#define XWING_9_BG {"B*-9", "B3+9", "B8+9", "G*-9", "G3+9", "G8+9"}
// 9 in columns A, E and J only in rows {1,5}, {5,9} and {1,9}.
#define SWORDFISH_222 {"A*-9", "A1+9", "A5+9", "E*-9", "E5+9", "E9+9", "J*-9", "J1+9", "J9+9"}
// 9 in columns A, C, E and G only in rows {1,2}, {2,3}, {3,4} and {1,4}.
#define JELLYFISH_9 \
  {"A*-9", "A1+9", "A2+9", "C*-9", "C2+9", "C3+9", "E*-9", "E3+9", "E4+9", "G*-9", "G1+9", "G4+9"}
// 9 in columns A and B only in rows 2 and 6; 1 in columns A and C only in rows 4 and 8.
#define XWINGS_9_AB_1_AC \
  {"A*-9", "A2+9", "A6+9", "B*-9", "B2+9", "B6+9", "A*-1", "A4+1", "A8+1", "C*-1", "C4+1", "C8+1"}
// 4 in rows 2 and 7 only in columns C and H.
#define XWING_4_ROWS {"*2-4", "C2+4", "H2+4", "*7-4", "C7+4", "H7+4"}

constexpr const char* kXWingTargets = "A3 A8 C3 C8 D3 D8 E3 E8 F3 F8 H3 H8 J3 J8";
constexpr const char* kSwordfishTargets = "B1 B5 B9 C1 C5 C9 D1 D5 D9 F1 F5 F9 G1 G5 G9 H1 H5 H9";

const FindCase kFinds[] = {
    {"XWing", Columns, 2, 0, XWING_9_BG, kXWingTargets, "A3:12345678 B3:123456789 J8:12345678"},
    {"XWingNotInRows", Rows, 2, 0, XWING_9_BG, "", ""},
    {"XWingGivensInBaseAndCover", Columns, 2, 0,
     {"B*-9", "B3=9", "B8+9", "G*-9", "G3+9", "G8+9", "E8=9"},
     "A3 A8 C3 C8 D3 D8 E3 F3 F8 H3 H8 J3 J8", "B3:9 E8:9"},
    {"XWingEmptyCellInCover", Columns, 2, 0,
     {"B*-9", "B3+9", "B8+9", "G*-9", "G3+9", "G8+9", "D3:"},
     "A3 A8 C3 C8 D8 E3 E8 F3 F8 H3 H8 J3 J8", "D3:"},
    {"XWingWithoutTargets", Columns, 2, 0,
     {"*3-9", "*8-9", "B*-9", "B3+9", "B8+9", "G*-9", "G3+9", "G8+9"}, "", ""},
    {"BaseColumnWithoutDigit", Columns, 2, 0, {"B*-9", "B3+9", "B8+9", "G*-9"}, "", ""},
    {"Swordfish222", Columns, 3, 0, SWORDFISH_222, kSwordfishTargets, "B1:12345678 E5:123456789"},
    {"Swordfish222IsNoXWing", Columns, 2, 0, SWORDFISH_222, "", ""},
    {"SwordfishRowInOneBaseColumn", Columns, 3, 0,
     {"A*-9", "A1+9", "A5+9", "E*-9", "E1+9", "E5+9", "J*-9", "J1+9", "J9+9"}, "", ""},
    {"SwordfishBaseColumnInOneRow", Columns, 3, 0,
     {"A*-9", "A1+9", "E*-9", "E1+9", "E5+9", "E9+9", "J*-9", "J5+9", "J9+9"}, kSwordfishTargets,
     "A1:123456789 B9:12345678"},
    {"SwordfishFourRows", Columns, 3, 0,
     {"A*-9", "A1+9", "A5+9", "E*-9", "E5+9", "E9+9", "J*-9", "J1+9", "J4+9"}, "", ""},
    {"Jellyfish", Columns, 4, 0, JELLYFISH_9,
     "B1 B2 B3 B4 D1 D2 D3 D4 F1 F2 F3 F4 H1 H2 H3 H4 J1 J2 J3 J4", "J4:12345678"},
    {"XWingInRows", Rows, 2, 0, XWING_4_ROWS,
     "C1 C3 C4 C5 C6 C8 C9 H1 H3 H4 H5 H6 H8 H9", "C1:12356789 C2:123456789"},
    {"XWingInRowsNotInColumns", Columns, 2, 0, XWING_4_ROWS, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Fish, FindTest, ::testing::ValuesIn(kFinds), CaseName<FindCase>);

// Highlights of an X-wing on 9 in columns B and G, rows 3 and 8.
constexpr const char* kXWingA = "B3 B8 G3 G8";
constexpr const char* kXWingB = "B1 B2 B4 B5 B6 B7 B9 G1 G2 G4 G5 G6 G7 G9";
constexpr const char* kXWingText =
    "<previous>Cell [A3] contains a 9 which conflicts with a 2-column/2-row intersection \r"
    "Columns: BG    Rows: 38";

const TextCase kTexts[] = {
    {"XWingHint1", Columns, 2, 0, XWING_9_BG, 3, "", "There's a conflict with an X-wing.", "<title>", "",
     "", ""},
    {"XWingHint2", Columns, 2, 0, XWING_9_BG, 4, "",
     "There's a conflict with an X-wing.\rIt involves the number 9", "<title>", "", "", ""},
    {"XWingHint3", Columns, 2, 0, XWING_9_BG, 5, "", kXWingText, "Conflict with X-wing", kXWingA,
     kXWingB, "A3"},
    {"XWingExplainSelected", Columns, 2, 0, XWING_9_BG, 2, "J8",
     "<previous>Cell [J8] contains a 9 which conflicts with a 2-column/2-row intersection \r"
     "Columns: BG    Rows: 38",
     "Conflict with X-wing", kXWingA, kXWingB, "J8"},
    {"XWingSelectedNoTarget", Columns, 2, 0, XWING_9_BG, 2, "B3", "<previous>", "<title>", "", "", "B3"},
    {"XWingWithoutTargetsLeavesNoTrace", Columns, 2, 0,
     {"*3-9", "*8-9", "B*-9", "B3+9", "B8+9", "G*-9", "G3+9", "G8+9"}, 5, "", "<previous>", "<title>", "",
     "", ""},
    // The combination loop is outside the digit loop: columns A and B (on 9)
    // come before columns A and C (on 1).
    {"FirstCombinationWins", Columns, 2, 0, XWINGS_9_AB_1_AC, 5, "",
     "<previous>Cell [C2] contains a 9 which conflicts with a 2-column/2-row intersection \r"
     "Columns: AB    Rows: 26",
     "Conflict with X-wing", "A2 A6 B2 B6", "A1 A3 A4 A5 A7 A8 A9 B1 B3 B4 B5 B7 B8 B9", "C2"},
    {"SwordfishHint2", Columns, 3, 0, SWORDFISH_222, 4, "",
     "There's a conflict with a Swordfish.\rIt involves the number 9", "<title>", "", "", ""},
    {"SwordfishHint3", Columns, 3, 0, SWORDFISH_222, 5, "",
     "<previous>Cell [B1] contains a 9 which conflicts with a 3-column/3-row intersection \r"
     "Columns: AEJ    Rows: 159",
     "Conflict with Swordfish", "A1 A5 E5 E9 J1 J9",
     "A2 A3 A4 A6 A7 A8 A9 E1 E2 E3 E4 E6 E7 E8 J2 J3 J4 J5 J6 J7 J8", "B1"},
    {"JellyfishHint1", Columns, 4, 0, JELLYFISH_9, 3, "", "There's a conflict with a Jellyfish.",
     "<title>", "", "", ""},
    {"JellyfishHint3", Columns, 4, 0, JELLYFISH_9, 5, "",
     "<previous>Cell [B1] contains a 9 which conflicts with a 4-column/4-row intersection \r"
     "Columns: ACEG    Rows: 1234",
     "Conflict with Jellyfish", "A1 A2 C2 C3 E3 E4 G1 G4",
     "A3 A4 A5 A6 A7 A8 A9 C1 C4 C5 C6 C7 C8 C9 E1 E2 E5 E6 E7 E8 E9 G2 G3 G5 G6 G7 G8 G9", "B1"},
    {"XWingInRowsHint2", Rows, 2, 0, XWING_4_ROWS, 4, "",
     "There's a conflict with an X-wing.\rIt involves the number 4", "<title>", "", "", ""},
    // The row routine walks the cover columns outer, the rows inner.
    {"XWingInRowsHint3", Rows, 2, 0, XWING_4_ROWS, 5, "",
     "<previous>Cell [C1] contains a 4 which conflicts with a 2-column/2-row exclusive intersection. \r"
     "Rows: 27    Columns: CH",
     "Conflict with X-wing", "C2 C7 H2 H7",
     "A2 A7 B2 B7 D2 D7 E2 E7 F2 F7 G2 G7 J2 J7", "C1"},
};

INSTANTIATE_TEST_SUITE_P(Fish, TextTest, ::testing::ValuesIn(kTexts), CaseName<TextCase>);

}  // namespace
}  // namespace quill::testing
