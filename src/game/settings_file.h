// "config.sdu": eleven records of ten little-endian 32-bit integers, version 1
// in record 1 field 0. The window layer adds what only it knows (the main
// window's state and place) and applies the window side of a loaded file.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

inline constexpr const char* kSettingsFileName = "config.sdu";
inline constexpr int kSettingsRecords = 11;
inline constexpr std::size_t kSettingsFileBytes = kSettingsRecords * 40;

// Record r (1..11) is image[r - 1]; field 0..9.
using SettingsImage = std::array<std::array<std::int32_t, 10>, kSettingsRecords>;

// The settings as the file stores them; record 5 field 0 holds `mainWindowState`
// (0 normal, 1 minimized, 2 maximized).
SettingsImage CaptureSettings(std::int32_t mainWindowState);

// Writes the image over the file's first 440 bytes. False, with the reason, on failure.
bool WriteSettingsFile(const std::string& folder, const SettingsImage& image, std::string& error);

struct LoadedSettings {
  enum Status { kMissing, kNotVersion1, kRead } status = kMissing;
  SettingsImage image{};
  int records = 0;  // complete records read (1..11); records beyond keep their start values
};

// The file in the folder; a missing, unreadable or non-regular one is kMissing.
LoadedSettings ReadSettingsFile(const std::string& folder);

// The settings in the bytes of a file; what lies beyond 440 bytes is ignored.
LoadedSettings DecodeSettingsFile(std::string_view bytes);

// Takes the first `records` records of the image into the settings. A value
// outside what its setting allows keeps the start value, with the repairs of
// old files: StrongLinks outside 0..2 becomes 0, a chain limit outside 0..81
// becomes 81, a level-5 mask of 0 becomes 0xFF000000, a SolveMask loses bit 30
// (trial and error), and a sound choice beyond its list keeps the choice made
// at start.
void ApplySettings(const SettingsImage& image, int records);

}  // namespace quill
