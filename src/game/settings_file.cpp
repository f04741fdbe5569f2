/*
 * Moves the settings between their variables and the fixed-length records of the settings file.
 * Saving runs CaptureSettings, then WriteSettingsFile; loading runs ReadSettingsFile, which
 * decodes the bytes, then ApplySettings with the image and record count it returned. Stored values
 * are checked only in that last step.
 */
#include "game/settings_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/technique.h"
#include "engine/util.h"
#include "game/file_io.h"
#include "game/records.h"
#include "game/settings.h"

namespace quill {
namespace {

// Recognises a sound choice by its variable's address and returns its highest valid index, or -1
// for other settings. A list not yet built also gives -1, so BuildSoundLists must run before
// ApplySettings.
std::int32_t SoundListCount(const std::int32_t* v) {
  const std::vector<std::string>* list = v == &AnnouncerSound ? &AnnouncerSounds
                                         : v == &AlertSound   ? &AlertSounds
                                         : v == &WinSound     ? &WinSounds
                                                              : nullptr;
  if (!list) return -1;
  return static_cast<std::int32_t>(list->size()) - 1;
}

// The stored value a setting takes, or nothing to keep the value it has.
std::optional<std::int32_t> Repaired(const IntSetting& s, std::int32_t stored) {
  // Old files may hold a StrongLinks the View menu has no item for: links off.
  if (s.value == &StrongLinks && !s.Allows(stored)) return 0;
  // Needs its own test, as this row allows any value and would accept the 0.
  if (s.value == &LevelMask[5] && stored == 0) return static_cast<std::int32_t>(0xFF000000u);
  // The Logic page never sets trial and error; alone it is a search without end.
  if (s.value == &SolveMask) return stored & ~(std::int32_t{1} << kTrialAndError);
  // With 3 files a stored 5 is refused, and the choice made by BuildSoundLists stays.
  if (const std::int32_t count = SoundListCount(s.value); count >= 0) {
    if (stored >= 0 && stored <= count) return stored;
    return std::nullopt;
  }
  // A PrimGridThick of 60 lies outside 0..50 and becomes 8.
  if (!s.Allows(stored)) return s.start;
  return stored;
}

}  // namespace

SettingsImage CaptureSettings(std::int32_t mainWindowState) {
  SettingsImage image{};
  // The mark DecodeSettingsFile demands as the first integer.
  image[0][0] = 1;
  image[4][0] = mainWindowState;
  for (const IntSetting& s : IntSettings())
    if (s.record > 0) image[s.record - 1][s.field] = *s.value;
  for (const InchSetting& s : InchSettings())
    image[s.record - 1][s.field] = RoundToInt(*s.value * 100.0);
  return image;
}

bool WriteSettingsFile(const std::string& folder, const SettingsImage& image, std::string& error) {
  std::vector<std::int32_t> values;
  for (const auto& record : image) values.insert(values.end(), record.begin(), record.end());
  return OverwriteInt32File(folder + kSettingsFileName, values, error);
}

LoadedSettings ReadSettingsFile(const std::string& folder) {
  const auto bytes = ReadFileHead(folder + kSettingsFileName, kSettingsFileBytes);
  if (!bytes) return {};
  return DecodeSettingsFile(*bytes);
}

LoadedSettings DecodeSettingsFile(std::string_view bytes) {
  LoadedSettings loaded;
  bytes = bytes.substr(0, kSettingsFileBytes);
  const auto values = Int32Values(bytes, bytes.size() / 4);
  // Only whole records count: 95 bytes hold 23 integers, so 2 records, and the last 3 integers are
  // dropped.
  loaded.records = static_cast<int>(values.size() / 10);
  if (loaded.records == 0 || values[0] != 1) {
    loaded.status = LoadedSettings::kNotVersion1;
    loaded.records = 0;
    return loaded;
  }
  loaded.status = LoadedSettings::kRead;
  for (int r = 0; r < loaded.records; ++r)
    for (int f = 0; f < 10; ++f) loaded.image[r][f] = values[r * 10 + f];
  return loaded;
}

// Settings in records beyond the count keep their present values, so start values must be set
// first.
void ApplySettings(const SettingsImage& image, int records) {
  for (const IntSetting& s : IntSettings()) {
    if (s.record < 1 || s.record > records) continue;
    if (const auto v = Repaired(s, image[s.record - 1][s.field])) *s.value = *v;
  }
  for (const InchSetting& s : InchSettings())
    if (s.record <= records) *s.value = image[s.record - 1][s.field] / 100.0;
}

}  // namespace quill
