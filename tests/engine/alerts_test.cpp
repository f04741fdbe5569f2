/*
 * Runs CheckAlerts on a grid with one hidden single, a 1 at [A5], and reads the outcome from the
 * engine's globals and a recording UI. The fixture resets those globals first and then sets the
 * sound, volume and technique mask, so a test needs to change only the setting it is about. Alert
 * mode is judged by CellAlert marks and sounds, the hint and explain modes by Msg, MsgTitle and
 * the selected cells.
 */
#include "engine/alerts.h"

#include <gtest/gtest.h>

#include "engine/options.h"
#include "support/fake_ui.h"
#include "support/technique_cases.h"

namespace quill {
namespace {

using namespace testing;  // NOLINT: the case helpers

class AlertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    AlertSounds = {"1", "ring 2.alr"};
    AlertSound = 1;
    // The sound test expects this value in both halves of the volume word: 0x4000 gives
    // 0x40004000.
    Volume[2] = 0x4000;
    DisableAllSound = 0;
    AlertMask = Pow2[kHiddenSingles];
    HiddenOneAtA5();
    ClearGivenDigitsFromPeers();
  }
  RecordingUi ui;
};

TEST_F(AlertsTest, MarksTheTargetsAndSoundsOnce) {
  // A stale count, so that the 0 expected below can only come from the call.
  FoundCol[0] = 5;
  CheckAlerts(kAlert);
  EXPECT_TRUE(Grid[1][5] & CellAlert);
  EXPECT_EQ(FoundCol[0], 0);
  ASSERT_EQ(ui.sounds.size(), 1u);
  EXPECT_EQ(ui.sounds[0].file, "ring 2.alr");
  EXPECT_EQ(ui.sounds[0].volume_word, 0x40004000u);
  EXPECT_EQ(ui.busy_calls, (std::vector<bool>{true, false}));
}

TEST_F(AlertsTest, TwoNewAlertsSoundOnce) {
  // Digit 2 at [H2], [G8], [D4] and [B6]: [J5] is a hidden single too.
  Given(8, 2, 2);
  Given(7, 8, 2);
  Given(4, 4, 2);
  Given(2, 6, 2);
  // In the box of [J5], [G8] and [H2] rule out columns G and H, and [D4] and [B6] rule out rows 4
  // and 6, which leaves [J5] for the 2.
  CheckAlerts(kAlert);
  EXPECT_GE(CountCellsWith(CellAlert), 2);
  EXPECT_EQ(ui.sounds.size(), 1u);
}

TEST_F(AlertsTest, AlertThatWasThereBeforeDoesNotSound) {
  // Marked before the call, so the pass finds the cell again but has nothing new to announce.
  Grid[1][5] |= CellAlert;
  CheckAlerts(kAlert);
  EXPECT_TRUE(Grid[1][5] & CellAlert);
  EXPECT_TRUE(ui.sounds.empty());
}

TEST_F(AlertsTest, NoSoundWithoutAnAlertSoundOrWithSoundDisabled) {
  AlertSound = 0;
  CheckAlerts(kAlert);
  // With the old mark left in place the second call would be silent for that reason, and
  // DisableAllSound would go untested.
  ClearBitsAllCells(CellAlert);
  AlertSound = 1;
  DisableAllSound = -1;
  CheckAlerts(kAlert);
  EXPECT_TRUE(Grid[1][5] & CellAlert);
  EXPECT_TRUE(ui.sounds.empty());
}

TEST_F(AlertsTest, OnlyTechniquesOfTheAlertMaskRun) {
  AlertMask = Pow2[kNakedSingles];
  CheckAlerts(kAlert);
  EXPECT_FALSE(Grid[1][5] & CellAlert);
}

TEST_F(AlertsTest, WithoutAlertTechniquesModeOneOnlyClearsTheMarks) {
  AlertMask = 0;
  Grid[7][7] |= CellAlert | CellScratch;
  CheckAlerts(kAlert);
  EXPECT_TRUE(CellsWith(CellAlert | CellScratch).empty());
  EXPECT_TRUE(ui.busy_calls.empty());
  EXPECT_TRUE(ui.sounds.empty());
}

TEST_F(AlertsTest, WithoutAlertTechniquesModeTwoLeavesMsg) {
  AlertMask = 0;
  Grid[1][5] |= CellSelected;
  Msg = "the caller's";
  CheckAlerts(kExplain);
  EXPECT_EQ(Msg, "the caller's");
}

TEST_F(AlertsTest, HintsUseEveryTechniqueAndRestoreTheAlertMask) {
  AlertMask = 0;
  CheckAlerts(kHint1);
  EXPECT_EQ(Msg, "There's a hidden single.");
  EXPECT_EQ(AlertMask, 0);
}

TEST_F(AlertsTest, ExplanationOfTheSelectedAlert) {
  Grid[1][5] |= CellSelected;
  MsgTitle.clear();
  CheckAlerts(kExplain);
  EXPECT_EQ(Msg, "Cell [A5] is the only cell in column A that can hold the number 1.");
  EXPECT_EQ(MsgTitle, "Hidden single");
}

TEST_F(AlertsTest, LevelThreeHintSelectsOneCell) {
  CheckAlerts(kHint3);
  EXPECT_EQ(CellsWith(CellSelected), "A5");
  EXPECT_EQ(MsgTitle, "Hidden single");
}

TEST_F(AlertsTest, GivenConflictsComeBeforeEveryTechnique) {
  Given(6, 9, 7);
  Given(9, 9, 7);
  CheckAlerts(kHint1);
  EXPECT_EQ(Msg, "There's a conflict with given cells.");
  CheckAlerts(kAlert);
  EXPECT_TRUE(Grid[6][9] & CellAlert);
  EXPECT_TRUE(Grid[9][9] & CellAlert);
  EXPECT_TRUE(Grid[1][5] & CellAlert);  // mode 1 writes no text, so the techniques run too
}

TEST_F(AlertsTest, StopsAtTheFirstRoutineThatWrites) {
  // Technique 1's unplaced last candidate comes before technique 2.
  for (int r = 1; r <= 8; ++r) Given(9, r, r == 1 ? 9 : r);  // column J lacks a 1 at [J9]
  // Column J holds 9 and 2 to 8, which leaves 1 for [J9]. The fixture's hidden single at [A5] is
  // still there for a later technique.
  Grid[9][9] = CellCandidates;
  CheckAlerts(kHint1);
  EXPECT_EQ(Msg, "There's an unplaced last candidate.");
}

}  // namespace
}  // namespace quill
