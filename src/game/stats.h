// Per-difficulty statistics of won games: this run's and the file "stats.sdu",
// one record of five entries (Easy .. Extreme) of four 32-bit integers.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

struct StatsEntry {
  std::int32_t Played = 0;    // never changed by the program; kept as read
  std::int32_t Solved = 0;
  std::int32_t BestTime = 0;  // seconds; 0 = none yet
  std::int32_t AvgTime = 0;   // seconds
  bool operator==(const StatsEntry&) const = default;
};

// Entry r - 1 holds difficulty r (1 Easy .. 5 Extreme).
using StatsRecord = std::array<StatsEntry, 5>;

inline constexpr const char* kStatsFileName = "stats.sdu";

extern StatsRecord StatsSession;  // this run's wins
extern StatsRecord StatsAll;      // the file's record, read again before every use

void ResetStatsSession();

// Enters a win of `seconds` in an entry. Computed in 64 bits and saturated, so
// no stored value can overflow it; a negative Solved count counts as 0.
void ApplyWin(StatsEntry& entry, double seconds);

inline constexpr std::size_t kStatsFileBytes = 80;

// Whether wins could have made the entry: no negative figure, and no time
// without a win.
bool IsPossibleEntry(const StatsEntry& entry);

// The record of "stats.sdu" in the folder: all zero when the file is missing,
// not a regular file or cannot be read.
StatsRecord ReadStatsFile(const std::string& folder);

// The record in a file's bytes: missing bytes read as 0, bytes beyond 80 are
// ignored, and an entry that no wins can make reads as one without a win (its
// Played kept).
StatsRecord DecodeStatsFile(std::string_view bytes);

// Writes the record as the file's first 80 bytes. False, with the reason, on failure.
bool WriteStatsFile(const std::string& folder, const StatsRecord& record, std::string& error);

// Enters a win of a game rated 1..5 in this run's statistics and in the file.
// False, with the reason, when the file cannot be written.
bool EnterWin(int rating, double seconds, const std::string& folder, std::string& error);

}  // namespace quill
