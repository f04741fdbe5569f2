/*
 * Keeps two win records, one in memory for the current run and one on disk. A win goes through
 * EnterWin, which enters it in the session record, reads the file into StatsAll, enters it there
 * and writes the whole record back. Decoding replaces impossible entries, so ApplyWin starts from
 * figures that are not negative.
 */
#include "game/stats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/file_io.h"
#include "game/records.h"

namespace quill {

StatsRecord StatsSession;
StatsRecord StatsAll;

namespace {

// Clamps before the cast, because converting a double outside the 32-bit range is undefined; 3e9
// becomes 2147483647. The argument must not be NaN, which clamp would pass on.
std::int32_t Saturate(double v) {
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), lo, hi));
}

}  // namespace

void ResetStatsSession() { StatsSession = {}; }

void ApplyWin(StatsEntry& entry, double seconds) {
  // A damaged game file can bring any solve time; only a real count of seconds is entered.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  const std::int64_t before = std::max<std::int32_t>(entry.Solved, 0);
  const std::int64_t solved = std::min<std::int64_t>(before + 1, std::numeric_limits<std::int32_t>::max());
  if (seconds < entry.BestTime || entry.BestTime == 0) entry.BestTime = Saturate(seconds);
  // The old total is rebuilt from the rounded average: Solved 2, AvgTime 100 and a win of 130 s
  // give 2 * 100 + 130 = 330, and 330 / 3 = 110.
  const double total = static_cast<double>((solved - 1) * std::int64_t{entry.AvgTime}) + seconds;
  entry.AvgTime = Saturate(total / static_cast<double>(solved));
  entry.Solved = static_cast<std::int32_t>(solved);
}

bool IsPossibleEntry(const StatsEntry& e) {
  if (e.Solved < 0 || e.BestTime < 0 || e.AvgTime < 0) return false;
  return e.Solved > 0 || (e.BestTime == 0 && e.AvgTime == 0);
}

StatsRecord ReadStatsFile(const std::string& folder) {
  const auto bytes = ReadFileHead(folder + kStatsFileName, kStatsFileBytes);
  return bytes ? DecodeStatsFile(*bytes) : StatsRecord{};
}

StatsRecord DecodeStatsFile(std::string_view bytes) {
  const std::vector<std::int32_t> values = Int32Values(bytes, 20);
  StatsRecord record{};
  for (std::size_t k = 0; k < record.size(); ++k) {
    StatsEntry& e = record[k];
    e = {values[4 * k], values[4 * k + 1], values[4 * k + 2], values[4 * k + 3]};
    // Played is never used, only kept; the figures of a damaged entry are none.
    if (!IsPossibleEntry(e)) e = {e.Played, 0, 0, 0};
  }
  return record;
}

bool WriteStatsFile(const std::string& folder, const StatsRecord& record, std::string& error) {
  std::vector<std::int32_t> values;
  for (const StatsEntry& e : record) values.insert(values.end(), {e.Played, e.Solved, e.BestTime, e.AvgTime});
  return OverwriteInt32File(folder + kStatsFileName, values, error);
}

bool EnterWin(int rating, double seconds, const std::string& folder, std::string& error) {
  // A rating outside 1..5 is no failure: nothing is entered and error stays untouched.
  if (rating < 1 || rating > 5) return true;
  ApplyWin(StatsSession[rating - 1], seconds);
  // Read the file first, so wins entered by another run in between are kept.
  StatsAll = ReadStatsFile(folder);
  ApplyWin(StatsAll[rating - 1], seconds);
  // If the write fails, the win still stands in both records in memory.
  return WriteStatsFile(folder, StatsAll, error);
}

}  // namespace quill
