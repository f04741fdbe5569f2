/*
 * Checks how a win changes the solving statistics, in memory and in stats.sdu. ApplyWin updates
 * one entry; EnterWin picks the entry by rating, applies the win to the session figures and to the
 * totals in the file, and reports a failed write through its error text. ReadStatsFile fills
 * missing bytes with zeros and clears figures that no win could have made, so that damage does not
 * feed into later averages. The session figures are global, so tests that check them call
 * ResetStatsSession first.
 */
#include "game/stats.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/records.h"
#include "support/temp_folder.h"

namespace quill {
namespace {

TEST(StatsTest, UpdateRuleRoundsTheAverageHalfToEven) {
  StatsEntry e;
  // An entry is Played, Solved, BestTime, AvgTime. Each average builds on the rounded one before
  // it: (250 x 2 + 251) / 3 = 250.33 gives 250, while the three times themselves would average
  // 250.67.
  const std::pair<double, StatsEntry> wins[] = {
      {300, {0, 1, 300, 300}},
      {201, {0, 2, 201, 250}},  // 250.5
      {251, {0, 3, 201, 250}},  // 250.33
  };
  for (const auto& [seconds, expected] : wins) {
    ApplyWin(e, seconds);
    EXPECT_EQ(e, expected) << seconds;
  }
}

// A best time of 0 stands for none, so a win in 0 seconds counts as solved but sets no record.
TEST(StatsTest, ZeroSecondWinLeavesNoBestTime) {
  StatsEntry e;
  ApplyWin(e, 0);
  EXPECT_EQ(e, (StatsEntry{0, 1, 0, 0}));
}

TEST(StatsTest, DamagedFiguresNeitherOverflowNorGoNegative) {
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  // Solved is already at the limit and must stay there instead of wrapping to a negative count.
  StatsEntry big{5, max, 10, max};
  ApplyWin(big, 100);
  EXPECT_EQ(big.Solved, max);
  EXPECT_EQ(big.AvgTime, max - 1) << "((max-1) * max + 100) / max, in 64 bits";
  EXPECT_EQ(big.Played, 5);

  // A negative count is taken as no wins, so the old average of 999 has no weight and the new win
  // counts as the first.
  StatsEntry negative{0, -7, 0, 999};
  ApplyWin(negative, 60);
  EXPECT_EQ(negative, (StatsEntry{0, 1, 60, 60}));
}

TEST(StatsTest, ImpossibleSolveTimesCountAsZero) {
  // In C++, converting NaN or 1e300 to a 32-bit integer is undefined, so such times must be caught
  // before the conversion.
  for (double seconds : {std::numeric_limits<double>::quiet_NaN(), -5.0, 1e300}) {
    StatsEntry e;
    ApplyWin(e, seconds);
    EXPECT_EQ(e.Solved, 1);
    EXPECT_GE(e.AvgTime, 0) << seconds;
  }
}

TEST(StatsTest, FirstWinCreatesTheFile) {
  testing::TempFolder folder;
  ResetStatsSession();
  std::string error;
  ASSERT_TRUE(EnterWin(3, 95, folder.Path(), error)) << error;
  const std::string bytes = folder.Read("stats.sdu");
  // Five ratings with four 32-bit values each make 80 bytes. Rating 3 is entry 2, so its values
  // start at index 8, and Played at that index stays 0.
  ASSERT_EQ(bytes.size(), 80u);
  std::vector<std::int32_t> expected(20, 0);
  expected[2 * 4 + 1] = 1;
  expected[2 * 4 + 2] = 95;
  expected[2 * 4 + 3] = 95;
  EXPECT_EQ(Int32Values(bytes, 20), expected);
  EXPECT_EQ(StatsSession[2], (StatsEntry{0, 1, 95, 95}));
  EXPECT_EQ(StatsAll[2], StatsSession[2]);
}

TEST(StatsTest, ShortFileReadsAsZerosAndKeepsItsTail) {
  testing::TempFolder folder;
  // The fifth byte is the low byte of Solved; the three missing ones are 0.
  folder.Write("stats.sdu", std::string("\x07\x00\x00\x00\x02", 5));
  StatsRecord record = ReadStatsFile(folder.Path());
  EXPECT_EQ(record[0], (StatsEntry{7, 2, 0, 0}));
  // The 16 zeros fill entry 0. In entry 1 the bytes 2C 01 are the low half of the best time,
  // 0x012C = 300, and the absent average reads as 0. The explicit length is needed because the
  // literal contains zero bytes.
  folder.Write("stats.sdu", std::string(16, '\0') + std::string("\x03\x00\x00\x00\x05\x00\x00\x00\x2C\x01", 10));
  EXPECT_EQ(ReadStatsFile(folder.Path())[1], (StatsEntry{3, 5, 300, 0}));

  folder.Write("stats.sdu", std::string(80, '\0') + "more");
  std::string error;
  ASSERT_TRUE(EnterWin(1, 10, folder.Path(), error));
  const std::string bytes = folder.Read("stats.sdu");
  EXPECT_EQ(bytes.size(), 84u);
  EXPECT_EQ(bytes.substr(80), "more");
}

// A figure no win can give (negative, or a time without a win) would stay
// for ever: the update rule keeps a negative best time and average.
TEST(StatsTest, EntriesNoWinCanMakeReadAsNone) {
  const std::pair<StatsEntry, StatsEntry> cases[] = {
      {{0, 3, -1, 50}, {0, 0, 0, 0}},  // a best time of -1
      {{2, 3, 40, -50}, {2, 0, 0, 0}},  // a negative average; Played is kept as read
      {{0, -2, 0, 0}, {0, 0, 0, 0}},
      {{0, 0, 40, 40}, {0, 0, 0, 0}},  // times without a win
      {{0, 0, 0, 7}, {0, 0, 0, 0}},
      {{9, 3, 40, 50}, {9, 3, 40, 50}},
      {{-4, 0, 0, 0}, {-4, 0, 0, 0}},
      {{0, 2, 0, 30}, {0, 2, 0, 30}},  // a win in 0 s, then one in 60 s
  };
  testing::TempFolder folder;
  for (const auto& [stored, read] : cases) {
    StatsRecord record{};
    record[4] = stored;
    std::string error;
    ASSERT_TRUE(WriteStatsFile(folder.Path(), record, error));
    EXPECT_EQ(ReadStatsFile(folder.Path())[4], read) << stored.Solved << " " << stored.BestTime;
  }

  StatsRecord damaged{};
  // Without the clearing on reading, -1 would remain the best time and the four old wins would
  // weigh on the average; instead the new win counts as the first.
  damaged[0] = {0, 4, -1, -20};
  std::string error;
  ASSERT_TRUE(WriteStatsFile(folder.Path(), damaged, error));
  ASSERT_TRUE(EnterWin(1, 60, folder.Path(), error));
  EXPECT_EQ(ReadStatsFile(folder.Path())[0], (StatsEntry{0, 1, 60, 60}));
}

TEST(StatsTest, WinsOfOtherRunsAreKept) {
  testing::TempFolder folder;
  ResetStatsSession();
  std::string error;
  StatsRecord other{};
  other[0] = {0, 4, 50, 80};
  ASSERT_TRUE(WriteStatsFile(folder.Path(), other, error));
  ASSERT_TRUE(EnterWin(1, 60, folder.Path(), error));
  // The file gains the win on top of the stored figures: (80 x 4 + 60) / 5 = 76, and the best time
  // of 50 stands. The session holds this one win alone.
  EXPECT_EQ(ReadStatsFile(folder.Path())[0], (StatsEntry{0, 5, 50, 76}));
  EXPECT_EQ(StatsSession[0], (StatsEntry{0, 1, 60, 60}));
}

TEST(StatsTest, UnratedGamesAndUnwritableFolders) {
  testing::TempFolder folder;
  ResetStatsSession();
  std::string error;
  // Entries exist for ratings 1 to 5, so a win at 6 has nowhere to go; that is a success which
  // records nothing.
  EXPECT_TRUE(EnterWin(6, 60, folder.Path(), error));
  EXPECT_EQ(StatsSession, StatsRecord{});
  EXPECT_FALSE(EnterWin(2, 60, folder.Path() + "missing/", error));
  EXPECT_NE(error.find("stats.sdu"), std::string::npos);
}

}  // namespace
}  // namespace quill
