/*
 * Pins the values a fresh start gives the settings, the default board style, the colours derived
 * from others, the sound lists built from a folder and the layout of the stored settings.
 * SetSettingStartValues fills the globals and scans the folder for sounds, while
 * SetDefaultBoardStyle and SetMarginTextColor each change a narrower part. The globals outlive a
 * test, so each test first sets what it goes on to check.
 */
#include "game/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "engine/grid.h"
#include "support/temp_folder.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitGridModel(); }
  testing::TempFolder folder_;
};

TEST_F(SettingsTest, FreshStartWithoutSoundFiles) {
  SetSettingStartValues(folder_.Path());
  EXPECT_EQ(SolveMask, 0);
  EXPECT_EQ(AlertMask, 0);
  EXPECT_EQ(ChosenLevels, Pow2[1]);
  EXPECT_EQ(MinGivens, 17);
  EXPECT_EQ(MaxGivens, 40);
  EXPECT_EQ(RevealPattern, 5);
  EXPECT_EQ(PrimGridThick, 8);
  EXPECT_EQ(SecGridThick, 0);
  EXPECT_EQ(ExtBorderThick, 10);
  EXPECT_EQ(ExtMarginThick, 30);
  EXPECT_EQ(Rating, 6);
  EXPECT_EQ(PrintWidth, 5.0);
  EXPECT_EQ(PrintLeft, 0.0);
  // Index 0 is a filler: the loop compares levels 1 to 6.
  const std::int32_t levels[7] = {0, 6, 0x228, 0xCD0, 0xFF100, static_cast<std::int32_t>(0xFFF00000u), 0};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(LevelMask[i], levels[i]) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Volume[i], 32000);
  // Element 0 of a list is its number of files as text, so an empty list is {"0"} and the files
  // are numbered from 1.
  for (auto* list : {&AnnouncerSounds, &AlertSounds, &WinSounds})
    EXPECT_EQ(*list, std::vector<std::string>{"0"});
  EXPECT_EQ(AlertSound, 0);
  EXPECT_EQ(WinSound, 0);
}

TEST_F(SettingsTest, StartValuesResetEarlierChanges) {
  SolveMask = 0x1234;
  MainLeft = 999;
  CoordRowFirst = -1;
  SetSettingStartValues(folder_.Path());
  EXPECT_EQ(SolveMask, 0);
  EXPECT_EQ(MainLeft, 0);
  EXPECT_EQ(CoordRowFirst, 0);
}

TEST_F(SettingsTest, BoardStyleColours) {
  SetDefaultBoardStyle();
  // Colours are 0xBBGGRR, with red in the low byte, so 0x0000FF at index 10 is pure red.
  const std::int32_t expected[12] = {0x506020, 0x6B7842, 0xFDA236, 0xFFFFFF, 0xFFFFFF, 0,
                                     0,        0xFFFFFF, 0x00CCCC, 0x008888, 0x0000FF, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Colors[i], expected[i]) << i;
  EXPECT_EQ(Cells3DGiven, -1);
  EXPECT_EQ(Cells3DSelected, -1);
  EXPECT_EQ(Grid3DPrim, 0);
}

TEST_F(SettingsTest, BoardStyleLeavesOtherSettingsAndMarginTextAlone) {
  SetSettingStartValues(folder_.Path());
  ExtMarginThick = 50;
  PencilmarkLayout = 0;
  // A white margin gives black text. The default style then makes the margin black again, for
  // which the derived text would be white, so a MarginTextColor still at 0 shows that the style
  // did not derive it.
  Colors[11] = 0xFFFFFF;
  SetMarginTextColor();
  ASSERT_EQ(MarginTextColor, 0);
  SetDefaultBoardStyle();
  EXPECT_EQ(ExtMarginThick, 50);
  EXPECT_EQ(PencilmarkLayout, 0);
  EXPECT_EQ(MarginTextColor, 0) << "only SetMarginTextColor derives it";
}

TEST_F(SettingsTest, MarginTextColourFollowsTheMarginBrightness) {
  // The two greys differ by one step of blue and pin the limit: a sum of red, green and blue up to
  // 350 gets white text, and from 351 on black.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {0x000000, 0xFFFFFF},                         // default black margin
      {0x747575, 0xFFFFFF},                         // RGB(117, 117, 116): sum 350
      {0x757575, 0x000000},                         // RGB(117, 117, 117): sum 351
      {0xFFFFFF, 0x000000},                         // white
      {static_cast<std::int32_t>(0xFF000000u), 0xFFFFFF},  // the top byte is ignored
  };
  for (auto [margin, text] : cases) {
    Colors[11] = margin;
    SetMarginTextColor();
    EXPECT_EQ(MarginTextColor, text) << std::hex << margin;
  }
}

TEST_F(SettingsTest, HighlightColours) {
  SetSettingStartValues(folder_.Path());
  const std::int32_t expected[11] = {0,    0x8080FF, 0x80FF80, 0xFFFF80, 0xFFFF, 0xC0C0C0,
                                     0xFF, 0xFF00,   0xFF0000, 0xC0C0,   0xFFFFFF};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(HighlightColors[i], expected[i]) << i;
}

TEST_F(SettingsTest, SoundListsInNameOrderWithRing2AsAlert) {
  // Written out of order and in mixed case, as names must sort and extensions match without regard
  // to case. The .wav file belongs to none of the three lists.
  for (const char* name : {"z.alr", "a.alr", "Ring 2.ALR", "b.win", "A.win", "x.ano", "snapshot.wav"})
    folder_.Write(name, "x");
  // A folder with a matching extension must not be listed, so the alert count stays at 3.
  fs::create_directories(folder_.Path() + "folder.alr");
  SetSettingStartValues(folder_.Path());
  EXPECT_EQ(AlertSounds, (std::vector<std::string>{"3", "a.alr", "Ring 2.ALR", "z.alr"}));
  // The index is the place in the sorted list: a.alr is 1 and Ring 2.ALR is 2.
  EXPECT_EQ(AlertSound, 2);
  EXPECT_EQ(WinSounds, (std::vector<std::string>{"2", "A.win", "b.win"}));
  EXPECT_EQ(WinSound, 1);
  EXPECT_EQ(AnnouncerSounds, (std::vector<std::string>{"1", "x.ano"}));
  EXPECT_EQ(AnnouncerSound, 1);
}

TEST_F(SettingsTest, WithoutRing2TheFirstAlertIsChosen) {
  folder_.Write("b.alr", "x");
  folder_.Write("a.alr", "x");
  SetSettingStartValues(folder_.Path());
  // Falls back to the first file; 0 would mean no sound although files exist.
  EXPECT_EQ(AlertSound, 1);
}

// Two settings with one place would overwrite each other in the file, so a new setting needs a
// free record and field, or record 0 if it is not stored.
TEST_F(SettingsTest, EverySettingHasOneDistinctPlaceInTheFile) {
  std::set<std::pair<int, int>> places;
  auto add = [&](const char* name, int record, int field) {
    if (record == 0) return;
    EXPECT_TRUE(record >= 1 && record <= 11 && field >= 0 && field <= 9) << name;
    // Record 1, field 0 holds the file version, and a setting there would make the file
    // unreadable.
    EXPECT_FALSE(record == 1 && field == 0) << name << " on the version field";
    EXPECT_TRUE(places.insert({record, field}).second) << name << " shares its place";
  };
  for (const IntSetting& s : IntSettings()) add(s.name, s.record, s.field);
  // Inch settings go into the same set as the integer ones, so a clash between the two tables is
  // found too.
  for (const InchSetting& s : InchSettings()) add(s.name, s.record, s.field);
}

}  // namespace
}  // namespace quill
