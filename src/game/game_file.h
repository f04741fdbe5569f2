// Game files: 1034 records of 40 bytes (41,360 bytes). Record 1 carries the
// header text, record 2 GameNumber and StatsRecorded, record 3 the solve time,
// records 4-13 the board column by column, record 14 the undo counters and the
// Use snapshot state, records 15-1034 the history slots 0..101. Integers are
// little-endian 32-bit, the solve time a little-endian IEEE double; reserved
// fields are written as 0 and ignored when read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/grid.h"

namespace quill {

inline constexpr int kGameFileRecords = 1034;
inline constexpr std::size_t kRecordBytes = 40;
inline constexpr std::size_t kGameFileBytes = kGameFileRecords * kRecordBytes;
inline constexpr const char* kGameFileHeader = "Quillmere game file v1.0";
inline constexpr const char* kOldGameFileHeader = "Quill Mere game file v1.0";  // read only
// How much of a file that is no game file Open reads as puzzle text: far
// more than any text needs before its 81st cell.
inline constexpr std::size_t kPuzzleTextBytes = 1 << 20;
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

// Decodes a file that has the header from its first 1034 records; whatever
// follows them is not read. Refuses (false) a file shorter than that or whose
// undo counters break 0 <= undoPos <= undoCount <= 100 with undoPos >= 1 once
// undoCount is; a cell's colour index above 11 is read as none.
bool DecodeGameFile(std::string_view bytes, GameImage& image);

// The trimmed path in small letters after its last "/" (all of it without one):
// the name the main window's caption shows.
std::string FileNameOfPath(std::string_view path);

// Whether a name gets the text grid rather than the game file: its last four
// characters are exactly ".txt" (case-sensitive).
bool IsTextGridName(std::string_view path);

// Writes a temporary file in the path's folder and renames it over the path,
// so a failed write leaves the old file as it was. A path naming an existing
// file that may not be written is refused. False, with a message naming the
// file, on failure.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error);

// The current game as a game file holds it, and back: Grid, GridHistory slots
// 0..101, UndoCount, UndoPos, UseSnapshotEnabled, GameNumber, StatsRecorded
// and ElapsedSeconds.
void CaptureGame(GameImage& image);
void RestoreGame(const GameImage& image);

// Writes the current game to GameFileName; nothing when that is empty. A name
// ending in ".txt" gets the text grid (all digits, "0" for an empty cell) and
// leaves GameModified alone; any other name gets the game file and clears
// GameModified. When the file cannot be written the old file stays, the game
// counts as not saved (GameModified unchanged) and `error` names the file for
// the message box; the result is then false.
bool SaveGame(std::string& error);

// What the Open command shows when LoadGame took nothing.
inline constexpr const char* kOpenFailureMessage =
    "Unable to open file.\r\rSelected file is either corrupted or is not a sudoku game file.";

// What LoadGame put into the current game. The caller starts it with
// StartGame(StartModeOf(result)) and only then counts it as opened; nothing
// of the game changed for kNothing.
enum class LoadedGame { kNothing, kGameFile, kPuzzle };

// StartGame's mode for a loaded game: 2 a game file (history, clock and
// statistics flag as read), 0 a puzzle text (a new game).
int StartModeOf(LoadedGame loaded);

// Reads a file into the current game: a game file replaces the whole game
// (a damaged one is refused and the game kept); any other file is read as
// puzzle text and taken when it fills 81 cells, else the board comes back
// from GridHistory slot 102. An empty path, a missing file, a folder or an
// unreadable file give kNothing. Only a regular file is read, of a game file
// its first 41,360 bytes (one shorter is refused), of puzzle text the first
// kPuzzleTextBytes.
LoadedGame LoadGame(const std::string& path);

// LoadGame on the bytes of a file already read.
LoadedGame LoadGameFromBytes(std::string_view bytes);

}  // namespace quill
