/*
 * Checks that settings survive the trip from the global variables through config.sdu and back, and
 * that bad stored values are repaired on the way in. CaptureSettings turns the globals into an
 * image, WriteSettingsFile stores it, ReadSettingsFile reports a status with the number of whole
 * records, and ApplySettings sets the globals from those records. Since the globals are shared,
 * each test starts from SetSettingStartValues, and some call it again before loading so that
 * leftovers in memory cannot pass for loaded values.
 */
#include "game/settings_file.h"

#include <gtest/gtest.h>

#include "engine/grid.h"
#include "game/records.h"
#include "game/settings.h"
#include "support/temp_folder.h"

namespace quill {
namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGridModel();
    // One alert file gives the alert list a single entry, so the start value of AlertSound is 1
    // and not 0.
    folder_.Write("ring 2.alr", "x");
    SetSettingStartValues(folder_.Path());
  }

  // Writes a file from the start values with one field changed.
  void WriteWith(int record, int field, std::int32_t value) {
    // Records count from 1 and fields from 0, so record 9, field 1 is image[8][1].
    SettingsImage image = CaptureSettings(0);
    image[record - 1][field] = value;
    std::string error;
    ASSERT_TRUE(WriteSettingsFile(folder_.Path(), image, error)) << error;
  }

  void Load() {
    const LoadedSettings loaded = ReadSettingsFile(folder_.Path());
    // Passing the record count on keeps records that were not read whole from being applied.
    ApplySettings(loaded.image, loaded.records);
  }

  testing::TempFolder folder_;
};

TEST_F(SettingsFileTest, FreshStartWritesA440ByteVersion1File) {
  std::string error;
  ASSERT_TRUE(WriteSettingsFile(folder_.Path(), CaptureSettings(0), error));
  const std::string bytes = folder_.Read("config.sdu");
  // 11 records of 10 four-byte values make 110 values, or 440 bytes.
  ASSERT_EQ(bytes.size(), 440u);
  const auto values = Int32Values(bytes, 110);
  EXPECT_EQ(values[0], 1);
  // Index 75 is record 8, field 5: the start width of 5.0 inches is stored as 500 hundredths.
  EXPECT_EQ(values[7 * 10 + 5], 500);
  EXPECT_EQ(values[7 * 10 + 6], 500);
  EXPECT_EQ(values[10 * 10 + 1], 1) << "the alert choice is ring 2.alr";
}

TEST_F(SettingsFileTest, MissingAndForeignFilesChangeNothing) {
  EXPECT_EQ(ReadSettingsFile(folder_.Path()).status, LoadedSettings::kMissing);
  // The size is right, but the first value reads as 0x02020202 instead of 1, so the version alone
  // decides the refusal.
  folder_.Write("config.sdu", std::string(440, '\x02'));
  const LoadedSettings loaded = ReadSettingsFile(folder_.Path());
  EXPECT_EQ(loaded.status, LoadedSettings::kNotVersion1);
  EXPECT_EQ(loaded.records, 0);
  // Too short to hold even the four bytes of the version value.
  folder_.Write("config.sdu", "\x01\x00");
  EXPECT_EQ(ReadSettingsFile(folder_.Path()).status, LoadedSettings::kNotVersion1);
}

TEST_F(SettingsFileTest, EveryRecordRoundTripsByteForByte) {
  // Give every stored setting a value of its own that it allows.
  std::int32_t next = 1;
  // Record 0 marks a setting that is not stored. A range with lo above hi means no limits, so such
  // a setting gets a multiple of 7; the others wrap within lo..hi, so with lo 0 and hi 1 the
  // values alternate.
  for (const IntSetting& s : IntSettings()) {
    if (s.record == 0) continue;
    *s.value = s.lo > s.hi ? next * 7 : s.lo + next % (s.hi - s.lo + 1);
    ++next;
  }
  // With one alert file and no announcer or win files, these are the highest indexes the lists
  // hold; a higher one would be changed on loading and break the comparison.
  AlertSound = 1;
  AnnouncerSound = WinSound = 0;
  StrongLinks = 2;
  MaxXYLinks = 17;
  // Both sizes are whole hundredths, 250 and 75, so rounding cannot alter them.
  PrintWidth = 2.5;
  PrintTop = 0.75;
  const SettingsImage saved = CaptureSettings(2);
  std::string error;
  ASSERT_TRUE(WriteSettingsFile(folder_.Path(), saved, error));
  const std::string bytes = folder_.Read("config.sdu");

  SetSettingStartValues(folder_.Path());
  Load();
  EXPECT_EQ(CaptureSettings(2), saved);
  ASSERT_TRUE(WriteSettingsFile(folder_.Path(), CaptureSettings(2), error));
  EXPECT_EQ(folder_.Read("config.sdu"), bytes);
}

struct RepairCase {
  const char* name;
  int record, field;
  std::int32_t stored;
  // Points at the live global, which is read after Load, so its value when the table is built does
  // not matter.
  const std::int32_t* setting;
  std::int32_t expected;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class SettingsRepairTest : public SettingsFileTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(SettingsRepairTest, LoadsAs) {
  const RepairCase& p = GetParam();
  WriteWith(p.record, p.field, p.stored);
  Load();
  EXPECT_EQ(*p.setting, p.expected);
}

// A repair is not always a clamp to the nearest limit: MaxXYLinks becomes 81 from both 82 and -1,
// and a negative volume becomes 32000. SolveMask loses bit 30, so -1 loads as 0xBFFFFFFF and that
// bit alone loads as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRepairTest,
    ::testing::Values(
        RepairCase{"StrongLinks3", 9, 1, 3, &StrongLinks, 0},
        RepairCase{"StrongLinksMinus1", 9, 1, -1, &StrongLinks, 0},
        RepairCase{"StrongLinks2", 9, 1, 2, &StrongLinks, 2},
        RepairCase{"MaxXYLinks82", 10, 8, 82, &MaxXYLinks, 81},
        RepairCase{"MaxXYLinksMinus1", 10, 8, -1, &MaxXYLinks, 81},
        RepairCase{"MaxRPLinks0", 10, 7, 0, &MaxRPLinks, 0},
        RepairCase{"LevelMask5Zero", 10, 4, 0, &LevelMask[5], static_cast<std::int32_t>(0xFF000000u)},
        RepairCase{"AlertSoundBeyondList", 11, 1, 2, &AlertSound, 1},
        RepairCase{"AlertSoundNone", 11, 1, 0, &AlertSound, 0},
        RepairCase{"PrimGridThickTooThick", 1, 1, 5000, &PrimGridThick, 8},
        RepairCase{"ExtMarginThick100", 1, 4, 100, &ExtMarginThick, 100},
        RepairCase{"ColumnFormatUnknown", 1, 8, 7, &ColumnFormat, 1},
        RepairCase{"TextureBeyondTiles", 2, 7, 13, &GivenCellTexture, 0},
        RepairCase{"VolumeNegative", 11, 7, -5, &Volume[3], 32000},
        RepairCase{"AlertMaskAsStored", 8, 1, -1, &AlertMask, -1},
        RepairCase{"SolveMaskWithoutTrialAndError", 8, 0, -1, &SolveMask, static_cast<std::int32_t>(0xBFFFFFFFu)},
        RepairCase{"SolveMaskGuessingAlone", 8, 0, 0x40000000, &SolveMask, 0},
        RepairCase{"SolveMaskAsStored", 8, 0, 0x7FFFE, &SolveMask, 0x7FFFE}),
    [](const auto& info) { return std::string(info.param.name); });

// 2.125 and 2.375 are exact in binary, so 212.5 and 237.5 are true ties: the first goes down to
// 212 and the second up to 238.
TEST_F(SettingsFileTest, PrintSizesAreHundredthsRoundedHalfToEven) {
  PrintWidth = 2.125;
  PrintHeight = 2.375;
  const SettingsImage image = CaptureSettings(0);
  EXPECT_EQ(image[7][5], 212);
  EXPECT_EQ(image[7][6], 238);
  std::string error;
  ASSERT_TRUE(WriteSettingsFile(folder_.Path(), image, error));
  Load();
  EXPECT_DOUBLE_EQ(PrintWidth, 2.12);
  EXPECT_DOUBLE_EQ(PrintHeight, 2.38);
}

TEST_F(SettingsFileTest, TruncatedFileAppliesOnlyWholeRecords) {
  ExtMarginThick = 44;  // record 1
  SolveMask = 0x1E;     // record 8
  std::string error;
  ASSERT_TRUE(WriteSettingsFile(folder_.Path(), CaptureSettings(0), error));
  const std::string bytes = folder_.Read("config.sdu");
  // 292 bytes hold seven whole records and the first three values of record 8. SolveMask is among
  // those three, yet it must keep its start value because its record is incomplete.
  folder_.Write("config.sdu", bytes.substr(0, 40 * 7 + 12));
  SetSettingStartValues(folder_.Path());
  const LoadedSettings loaded = ReadSettingsFile(folder_.Path());
  EXPECT_EQ(loaded.records, 7);
  ApplySettings(loaded.image, loaded.records);
  EXPECT_EQ(ExtMarginThick, 44);
  EXPECT_EQ(SolveMask, 0);
}

TEST_F(SettingsFileTest, WritingKeepsBytesBeyondTheRecords) {
  // The old content has version 0, so the tail is kept even when the file could not be loaded.
  folder_.Write("config.sdu", std::string(440, '\0') + "tail");
  std::string error;
  ASSERT_TRUE(WriteSettingsFile(folder_.Path(), CaptureSettings(0), error));
  const std::string bytes = folder_.Read("config.sdu");
  ASSERT_EQ(bytes.size(), 444u);
  EXPECT_EQ(bytes.substr(440), "tail");
}

TEST_F(SettingsFileTest, UnwritableFolderIsReported) {
  std::string error;
  EXPECT_FALSE(WriteSettingsFile(folder_.Path() + "no/such/folder/", CaptureSettings(0), error));
  EXPECT_NE(error.find("config.sdu"), std::string::npos);
}

}  // namespace
}  // namespace quill
