// Game files: 1034 records of 40 bytes (41,360 bytes). Record 1 carries the
// header text, record 2 GameNumber and StatsRecorded, record 3 the solve time,
// records 4-13 the board column by column, record 14 the undo counters and the
// Use snapshot state, records 15-1034 the history slots 0..101. Integers are
// little-endian 32-bit, the solve time a little-endian IEEE double; reserved
// fields are written as 0 and ignored when read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/grid.h"

namespace quill {

inline constexpr int kGameFileRecords = 1034;
inline constexpr std::size_t kRecordBytes = 40;
inline constexpr std::size_t kGameFileBytes = kGameFileRecords * kRecordBytes;
inline constexpr const char* kGameFileHeader = "Quillmere game file v1.0";
inline constexpr const char* kOldGameFileHeader = "Quill Mere game file v1.0";  // read only
inline constexpr int kStoredHistorySlots = 102;  // slots 0..101; 102..104 are working copies

// Everything a game file holds.
struct GameImage {
  GridArray grid{};
  GridArray history[kStoredHistorySlots]{};  // 0 start position, 1..100 undo, 101 snapshot
  std::int32_t undoCount = 0;
  std::int32_t undoPos = 0;
  std::int32_t useSnapshotEnabled = 0;  // -1 enabled
  std::int32_t gameNumber = 0;
  std::int32_t statsRecorded = 0;
  double elapsedSeconds = 0;
};

std::string EncodeGameFile(const GameImage& image);

// Whether the first record's text, without leading and trailing spaces, is
// either header text. Anything else is read as puzzle text.
bool HasGameFileHeader(std::string_view bytes);

// Decodes a file that has the header. Refuses (false) a file that is not
// exactly 1034 records long or whose undo counters break
// 0 <= undoPos <= undoCount <= 100 with undoPos >= 1 once undoCount is;
// a cell's colour index above 11 is read as none.
bool DecodeGameFile(std::string_view bytes, GameImage& image);

// The trimmed path in small letters after its last "/" (all of it without one):
// the name the main window's caption shows.
std::string FileNameOfPath(std::string_view path);

// Whether a name gets the text grid rather than the game file: its last four
// characters are exactly ".txt" (case-sensitive).
bool IsTextGridName(std::string_view path);

// The whole of a regular file; nothing when it is missing, a folder or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a temporary file in the path's folder and renames it over the path,
// so a failed write leaves the old file as it was. A path naming an existing
// file that may not be written is refused. False, with a message naming the
// file, on failure.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace quill
