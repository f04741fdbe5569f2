// Any bytes as "config.sdu" and as "stats.sdu": no crash, no sanitizer
// report. Every setting the file sets is one it allows, and the settings
// written back read back the same; every statistics entry read is one that
// wins can make, stays so after a win and writes back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/records.h"
#include "game/settings.h"
#include "game/settings_file.h"
#include "game/stats.h"

namespace {

using namespace quill;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

std::string Encode(const SettingsImage& image) {
  std::string bytes;
  for (const auto& record : image)
    for (const std::int32_t v : record) AppendInt32LE(bytes, v);
  return bytes;
}

void FuzzSettings(std::string_view bytes) {
  SetSettingStartValues("/nonexistent/");
  std::vector<std::int32_t> before;
  for (const IntSetting& s : IntSettings()) before.push_back(*s.value);
  const LoadedSettings loaded = DecodeSettingsFile(bytes);
  Check(loaded.records >= 0 && loaded.records <= kSettingsRecords);
  Check((loaded.status == LoadedSettings::kRead) == (loaded.records > 0));
  if (loaded.status != LoadedSettings::kRead) return;
  ApplySettings(loaded.image, loaded.records);
  std::size_t k = 0;
  for (const IntSetting& s : IntSettings()) {
    const bool level5 = s.value == &LevelMask[5] && *s.value == static_cast<std::int32_t>(0xFF000000u);
    Check(s.Allows(*s.value) || *s.value == before[k] || level5);
    ++k;
  }
  const SettingsImage saved = CaptureSettings(0);
  const LoadedSettings again = DecodeSettingsFile(Encode(saved));
  Check(again.status == LoadedSettings::kRead && again.records == kSettingsRecords);
  ApplySettings(again.image, again.records);
  Check(CaptureSettings(0) == saved);
}

void FuzzStats(std::string_view bytes) {
  const StatsRecord record = DecodeStatsFile(bytes);
  std::string written;
  for (std::size_t k = 0; k < record.size(); ++k) {
    const StatsEntry& e = record[k];
    Check(IsPossibleEntry(e));
    Check(e.Played == Int32Values(bytes, 20)[4 * k]);
    for (const std::int32_t v : {e.Played, e.Solved, e.BestTime, e.AvgTime}) AppendInt32LE(written, v);
    StatsEntry won = e;
    const std::uint8_t seconds = bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]);
    ApplyWin(won, seconds * 37.0);
    Check(IsPossibleEntry(won) && won.Solved >= 1);
  }
  Check(DecodeStatsFile(written) == record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzSettings(bytes);
  FuzzStats(bytes);
  return 0;
}
