// The program's files under names that are no regular file, that cannot be
// read or that are far too large: every reader refuses without waiting and
// without an exception, or takes what its format uses and reads no more.
#include "game/file_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/grid.h"
#include "engine/history.h"
#include "game/game_file.h"
#include "game/game_state.h"
#include "game/records.h"
#include "game/settings_file.h"
#include "game/stats.h"
#include "support/irregular_files.h"
#include "support/temp_folder.h"

namespace quill {
namespace {

using testing::Irregular;

// The length 4 keeps the zero byte in the text, since a plain literal would end at "x". With a
// limit of 3 the head is "x", zero, "y": the limit counts bytes and a zero does not end the text.
TEST(ReadFileHeadTest, ReadsAtMostTheLimitOfARegularFile) {
  testing::TempFolder folder;
  folder.Write("a.sdk", std::string("x\0yz", 4));
  EXPECT_EQ(ReadFileHead(folder.Path() + "a.sdk", 100), std::string("x\0yz", 4));
  EXPECT_EQ(ReadFileHead(folder.Path() + "a.sdk", 3), std::string("x\0y", 3));
  EXPECT_EQ(ReadFileHead(folder.Path() + "missing.sdk", 100), std::nullopt);
  EXPECT_EQ(ReadFileHead("", 100), std::nullopt);
}

// Offset 0 of this file is an unmapped address, so opening succeeds and the read itself fails.
// That must give nullopt, not an empty text.
TEST(ReadFileHeadTest, AFailedReadIsNoFile) {
  // A regular file by its type whose reads fail.
  EXPECT_EQ(ReadFileHead("/proc/self/mem", 100), std::nullopt);
  SetGameStateStartValues();
  EXPECT_EQ(LoadGame("/proc/self/mem"), LoadedGame::kNothing);
}

// LoadGame works on the global grid, history and game variables, so they get their start values
// before each case and no case sees what another one left.
class IrregularFileTest : public ::testing::TestWithParam<Irregular> {
 protected:
  void SetUp() override {
    InitGridModel();
    SetHistoryStartValues();
    SetGameStateStartValues();
  }
};

TEST_P(IrregularFileTest, EveryReaderRefusesWithoutWaiting) {
  // A folder holds one irregular file at a time. For the names a reader does not use, it finds no
  // file, and the expected result is the same, so all the readers can run for each name.
  for (const char* name : {kSettingsFileName, kStatsFileName, "game.sdk"}) {
    testing::TempFolder folder;
    const std::string path = folder.Path() + name;
    testing::MakeIrregular(path, GetParam());
    // The watch has to run before the first reader. Opening a pipe for reading blocks until a
    // writer opens it, and a reader that did so would otherwise hang the test.
    testing::PipeWatch watch(path);
    EXPECT_EQ(ReadFileHead(path, 100), std::nullopt) << name;
    EXPECT_EQ(ReadSettingsFile(folder.Path()).status, LoadedSettings::kMissing);
    EXPECT_EQ(ReadStatsFile(folder.Path()), StatsRecord{});
    EXPECT_EQ(LoadGame(path), LoadedGame::kNothing) << name;
    EXPECT_FALSE(watch.Stop()) << name << ": a reader waited on the pipe";
  }
}

TEST_P(IrregularFileTest, EveryWriterRefusesWithoutWaitingAndLeavesItAsItWas) {
  for (const char* name : {kSettingsFileName, kStatsFileName}) {
    testing::TempFolder folder;
    const std::string path = folder.Path() + name;
    testing::MakeIrregular(path, GetParam());
    // symlink_status looks at the link itself. Following a link that points to itself would fail
    // and give no type to compare.
    const auto type = std::filesystem::symlink_status(path).type();
    testing::PipeWatch watch(path);
    std::string error;
    // The name is turned into a string because comparing two char pointers would compare
    // addresses, not text.
    const bool written = name == std::string(kSettingsFileName)
                             ? WriteSettingsFile(folder.Path(), CaptureSettings(0), error)
                             : WriteStatsFile(folder.Path(), StatsRecord{}, error);
    EXPECT_FALSE(written) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_FALSE(watch.Stop()) << name << ": a writer waited on the pipe";
    // A writer that swapped the pipe, link or folder for a new regular file would show here as a
    // changed type.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, IrregularFileTest,
                         ::testing::Values(Irregular::kFolder, Irregular::kSelfLink, Irregular::kPipe),
                         [](const auto& info) {
                           std::string name = testing::IrregularName(info.param);
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces of the kind's name go.
                           std::erase(name, ' ');
                           return name;
                         });

// Three gigabytes that take no room on the disk.
constexpr std::uintmax_t kHuge = std::uintmax_t{3} << 30;

// The steady clock does not jump when the system time is set, so the limits below measure elapsed
// time alone.
double SecondsOf(const auto& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 110 values are eleven records of ten, so image[10][9] is the last one, a 7. The 20 statistics
// values are five entries of four: entry 4 holds values 16 to 19, and 17 % 4 is 1, which gives 9,
// 3, 9, 9.
TEST(HugeFileTest, SettingsAndStatisticsReadOnlyTheirRecords) {
  testing::TempFolder folder;
  std::string head;
  for (int i = 0; i < 110; ++i) AppendInt32LE(head, i == 0 ? 1 : 7);
  testing::MakeSparseFile(folder.Path() + kSettingsFileName, kHuge, head);
  std::string stats;
  for (int i = 0; i < 20; ++i) AppendInt32LE(stats, i % 4 == 1 ? 3 : 9);
  testing::MakeSparseFile(folder.Path() + kStatsFileName, kHuge, stats);

  LoadedSettings settings;
  StatsRecord record;
  // Both reads share half a second, which reading through twice three gigabytes would exceed.
  EXPECT_LT(SecondsOf([&] {
              settings = ReadSettingsFile(folder.Path());
              record = ReadStatsFile(folder.Path());
            }),
            0.5);
  EXPECT_EQ(settings.status, LoadedSettings::kRead);
  EXPECT_EQ(settings.records, kSettingsRecords);
  EXPECT_EQ(settings.image[10][9], 7);
  EXPECT_EQ(record[4], (StatsEntry{9, 3, 9, 9}));
}

TEST(HugeFileTest, OpenRefusesAHugeTextWithoutCellsAtOnce) {
  InitGridModel();
  SetHistoryStartValues();
  SetGameStateStartValues();
  testing::TempFolder folder;
  testing::MakeSparseFile(folder.Path() + "huge.txt", kHuge);
  // Starts as a different result, so the check below fails unless LoadGame gives kNothing.
  LoadedGame loaded = LoadedGame::kGameFile;
  EXPECT_LT(SecondsOf([&] { loaded = LoadGame(folder.Path() + "huge.txt"); }), 0.5);
  EXPECT_EQ(loaded, LoadedGame::kNothing);
}

TEST(HugeFileTest, AGameFileAtTheStartOfAHugeFileOpensAtOnce) {
  InitGridModel();
  SetHistoryStartValues();
  SetGameStateStartValues();
  auto image = std::make_unique<GameImage>();
  image->grid[1][1] = CellGiven | Pow2[4];
  // The decoder refuses a history with position 0, so count and position are both 1, the smallest
  // valid pair with a history.
  image->undoCount = image->undoPos = 1;
  image->elapsedSeconds = 77;
  testing::TempFolder folder;
  testing::MakeSparseFile(folder.Path() + "huge.sdk", kHuge, EncodeGameFile(*image));
  LoadedGame loaded = LoadedGame::kNothing;
  EXPECT_LT(SecondsOf([&] { loaded = LoadGame(folder.Path() + "huge.sdk"); }), 0.5);
  EXPECT_EQ(loaded, LoadedGame::kGameFile);
  EXPECT_EQ(Grid[1][1], CellGiven | Pow2[4]);
  EXPECT_EQ(UndoCount, 1);
  EXPECT_EQ(ElapsedSeconds, 77);
}

TEST(HugeFileTest, APuzzleAtTheStartOfALargeTextIsTaken) {
  InitGridModel();
  SetHistoryStartValues();
  SetGameStateStartValues();
  testing::TempFolder folder;
  const std::string puzzle =
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\r\n";
  // The rest of the file reads as zero bytes. They must not spoil the 81 cells in front of them,
  // whose first, a 5, becomes a given in column 1, row 1.
  testing::MakeSparseFile(folder.Path() + "list.txt", kHuge, puzzle);
  EXPECT_EQ(LoadGame(folder.Path() + "list.txt"), LoadedGame::kPuzzle);
  EXPECT_EQ(Grid[1][1], CellGiven | Pow2[5]);
}

TEST(NewFileTest, ANewFileThatCannotBeWrittenIsNotLeftEmpty) {
  testing::TempFolder folder;
  std::string settings_error, stats_error;
  bool settings = true, stats = true;
  {
    // With a limit of 0 bytes a file can be created but not filled. The inner block ends the limit
    // before the checks, and folder.Write further down needs it gone too.
    const testing::FileSizeLimit full(0);
    settings = WriteSettingsFile(folder.Path(), CaptureSettings(0), settings_error);
    stats = WriteStatsFile(folder.Path(), StatsRecord{}, stats_error);
  }
  EXPECT_FALSE(settings);
  EXPECT_FALSE(stats);
  EXPECT_NE(settings_error.find(kSettingsFileName), std::string::npos) << settings_error;
  EXPECT_NE(stats_error.find(kStatsFileName), std::string::npos) << stats_error;
  // Both writers must remove the file they created, or the next start would find an empty one.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  // An existing file stays; only its written part could change.
  folder.Write(kStatsFileName, "old");
  {
    // A writer that emptied the file on opening would lose "old" even though none of its own bytes
    // could be written.
    const testing::FileSizeLimit full(0);
    stats = WriteStatsFile(folder.Path(), StatsRecord{}, stats_error);
  }
  EXPECT_FALSE(stats);
  EXPECT_EQ(folder.Read(kStatsFileName), "old");
}

}  // namespace
}  // namespace quill
