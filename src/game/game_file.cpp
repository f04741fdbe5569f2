/*
 * Turns the current game into a byte image of fixed size and back, and moves those bytes to and
 * from disk. Saving runs CaptureGame, EncodeGameFile and ReplaceFile in turn, or formats a text
 * grid and replaces the file with that. Loading reads one record, chooses the format by its header
 * text, and decodes into a separate GameImage that reaches the globals only when decoding
 * succeeded. The order in which the encoder appends records must match the record numbers the
 * decoder uses.
 */
#include "game/game_file.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/history.h"
#include "game/file_io.h"
#include "game/game_state.h"
#include "game/puzzle_text.h"
#include "game/records.h"
#include "game/text_formats.h"

namespace quill {
namespace {

// With the 8 bytes of the double before it, the text fills one record of 40 bytes.
constexpr std::size_t kHeaderTextBytes = 32;
constexpr int kFirstGridRecord = 4;
constexpr int kCountersRecord = 14;
constexpr int kFirstHistoryRecord = 15;
constexpr CellWord kHighestColorIndex = 11;

// The low half goes first, which makes the eight bytes little-endian as a whole; Records::Double
// joins them again.
void AppendDouble(std::string& out, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  AppendInt32LE(out, static_cast<std::int32_t>(bits & 0xFFFFFFFFu));
  AppendInt32LE(out, static_cast<std::int32_t>(bits >> 32));
}

// A HeaderRecord: a double, then the header text padded with spaces.
void AppendHeaderRecord(std::string& out, double value) {
  AppendDouble(out, value);
  std::string text = kGameFileHeader;
  // The header text has 24 characters, so 8 spaces are added.
  text.resize(kHeaderTextBytes, ' ');
  out += text;
}

// A LongsRecord of the given fields, the rest 0.
void AppendLongsRecord(std::string& out, std::initializer_list<std::int32_t> fields) {
  for (const std::int32_t v : fields) AppendInt32LE(out, v);
  for (std::size_t i = fields.size(); i < 10; ++i) AppendInt32LE(out, 0);
}

// Column 0 and row 0 are written too, so a grid takes ten records, one for each column.
void AppendGrid(std::string& out, const GridArray& grid) {
  for (const auto& column : grid)
    for (const CellWord word : column) AppendInt32LE(out, word);
}

// Reads records of a whole-length file, numbered from 1.
class Records {
 public:
  // Keeps only a pointer and checks no bounds: the caller must have checked the length and must
  // keep the bytes alive.
  explicit Records(std::string_view bytes) : bytes_(reinterpret_cast<const unsigned char*>(bytes.data())) {}
  std::int32_t Field(int record, int field) const { return LoadInt32LE(At(record) + 4 * field); }
  double Double(int record) const {
    // Going through an unsigned type keeps a low half with its top bit set from spreading ones
    // into the high half.
    const auto low = static_cast<std::uint32_t>(Field(record, 0));
    const auto high = static_cast<std::uint32_t>(Field(record, 1));
    return std::bit_cast<double>(std::uint64_t{high} << 32 | low);
  }
  void ReadGrid(int firstRecord, GridArray& grid) const {
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) grid[x][y] = Field(firstRecord + x, y);
  }

 private:
  // Record 14 starts at byte 40 * 13 = 520.
  const unsigned char* At(int record) const { return bytes_ + kRecordBytes * (record - 1); }
  const unsigned char* bytes_;
};

bool UndoCountersValid(std::int32_t count, std::int32_t pos) {
  // A count of 5 allows positions 1 to 5; a count of 0 allows only 0.
  return 0 <= pos && pos <= count && count <= 100 && (count == 0 || pos >= 1);
}

// A colour index the board has no colour for is taken as none.
void DropUnknownColors(GridArray& grid) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if ((grid[c][r] & CellColorIndex) >> CellColorShift > kHighestColorIndex) grid[c][r] &= ~CellColorIndex;
}

std::string SaveFailure(const std::string& path, const std::string& reason) {
  return "Unable to save file.\r\r" + path + "\r" + reason;
}

// The process id in the name of a temporary file of a save of `name`
// (".name.<pid>-<n>.tmp"), or 0 when it is no such name.
pid_t SavingProcess(std::string_view file, std::string_view name) {
  const std::string prefix = "." + std::string(name) + ".";
  if (!file.starts_with(prefix) || !file.ends_with(".tmp")) return 0;
  // For the name "game", ".game.812-3.tmp" leaves "812-3", and the result is 812.
  const std::string_view middle = file.substr(prefix.size(), file.size() - prefix.size() - 4);
  const auto number = [](std::string_view t, pid_t& value) {
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole piece must be a number. from_chars accepts a minus sign, so that is refused
    // separately.
    return ec == std::errc{} && end == t.data() + t.size() && !t.empty() && t[0] != '-';
  };
  const auto dash = middle.find('-');
  pid_t pid = 0, attempt = 0;
  if (dash == std::string_view::npos || !number(middle.substr(0, dash), pid) ||
      !number(middle.substr(dash + 1), attempt))
    return 0;
  return pid;
}

// A save that was killed part-way left its temporary file: the next save of
// the same file removes those of processes that no longer run (this process
// saves one file at a time, so its own are left over from an earlier
// process of the same id).
void RemoveLeftoverSaves(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  // An error while listing the folder only ends the clean-up; the save itself goes on.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    const pid_t pid = SavingProcess(file, name);
    // Besides marking a foreign name, 0 must not reach kill, where it means the whole process
    // group.
    if (pid <= 0) continue;
    // Signal 0 only asks whether the process exists. Any failure other than ESRCH, such as lacking
    // permission, leaves the file alone.
    if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) ::unlink(it->path().c_str());
  }
}

}  // namespace

std::string EncodeGameFile(const GameImage& image) {
  std::string out;
  // 14 records and 102 history slots of 10 records each make 1034.
  out.reserve(kGameFileBytes);
  AppendHeaderRecord(out, 0);
  AppendLongsRecord(out, {image.gameNumber, image.statsRecorded});
  // Record 3 has the layout of record 1, with the solve time in the place of the 0.
  AppendHeaderRecord(out, image.elapsedSeconds);
  AppendGrid(out, image.grid);
  AppendLongsRecord(out, {0, image.undoCount, image.undoPos, image.useSnapshotEnabled});
  for (const GridArray& slot : image.history) AppendGrid(out, slot);
  return out;
}

bool HasGameFileHeader(std::string_view bytes) {
  // Checked first because substr throws when its start lies beyond the end.
  if (bytes.size() < kRecordBytes) return false;
  const std::string_view text = TrimSpaces(bytes.substr(8, kHeaderTextBytes));
  return text == kGameFileHeader || text == kOldGameFileHeader;
}

bool DecodeGameFile(std::string_view bytes, GameImage& image) {
  if (bytes.size() < kGameFileBytes) return false;
  const Records records(bytes);
  // Decoding fills a local image, so a refused file leaves the caller's `image` untouched.
  GameImage read;
  read.undoCount = records.Field(kCountersRecord, 1);
  read.undoPos = records.Field(kCountersRecord, 2);
  if (!UndoCountersValid(read.undoCount, read.undoPos)) return false;
  // Any nonzero value becomes -1, the one value used for enabled.
  read.useSnapshotEnabled = records.Field(kCountersRecord, 3) != 0 ? -1 : 0;
  read.gameNumber = records.Field(2, 0);
  read.statsRecorded = records.Field(2, 1);
  read.elapsedSeconds = records.Double(3);
  records.ReadGrid(kFirstGridRecord, read.grid);
  DropUnknownColors(read.grid);
  for (int s = 0; s < kStoredHistorySlots; ++s) {
    // Slot 101 starts at record 15 + 1010 = 1025 and ends at 1034, the last one.
    records.ReadGrid(kFirstHistoryRecord + 10 * s, read.history[s]);
    DropUnknownColors(read.history[s]);
  }
  image = read;
  return true;
}

// "/Games/My.TXT" gives "my.txt"; a path ending in "/" gives an empty name.
std::string FileNameOfPath(std::string_view path) {
  std::string name(TrimSpaces(path));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool IsTextGridName(std::string_view path) { return path.ends_with(".txt"); }

// POSIX calls rather than streams: the temporary file must be a new one
// (O_EXCL), take the old file's permissions and reach the disk before the
// rename puts it in the old one's place.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error) {
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    error = SaveFailure(path, "It is not a file.");
    return false;
  }
  // Renaming needs write permission on the folder only, so without this test a read-only file
  // would be replaced.
  if (exists && ::access(path.c_str(), W_OK) != 0) {
    error = SaveFailure(path, "The file is read-only.");
    return false;
  }

  const std::filesystem::path target(path);
  // The temporary file has to share the target's folder because rename does not work across file
  // systems.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::string name = target.filename().string();
  // This must come before the new temporary file exists, since files carrying this process's own
  // id are removed too.
  RemoveLeftoverSaves(folder, name);
  const std::string stem = (folder / ("." + name + ".")).string() + std::to_string(::getpid());
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = stem + "-" + std::to_string(attempt) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // A name already taken leads to the next number; any other error would only repeat, so it ends
    // the loop.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = SaveFailure(path, std::strerror(errno));
    return false;
  }

  int err = 0;
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) err = errno;
  if (err == 0) err = WriteAll(fd, bytes);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  // The descriptor is closed even after a failure, and an earlier error is kept over one from
  // closing.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    // `err` is used because unlink may have changed errno.
    error = SaveFailure(path, std::strerror(err));
    return false;
  }
  return true;
}

void CaptureGame(GameImage& image) {
  std::memcpy(image.grid, Grid, sizeof(GridArray));
  // The size is that of the image's array, so the working slots from 102 on are left out.
  std::memcpy(image.history, GridHistory, sizeof image.history);
  image.undoCount = UndoCount;
  image.undoPos = UndoPos;
  image.useSnapshotEnabled = UseSnapshotEnabled;
  image.gameNumber = GameNumber;
  image.statsRecorded = StatsRecorded;
  image.elapsedSeconds = ElapsedSeconds;
}

void RestoreGame(const GameImage& image) {
  std::memcpy(Grid, image.grid, sizeof(GridArray));
  std::memcpy(GridHistory, image.history, sizeof image.history);
  UndoCount = image.undoCount;
  UndoPos = image.undoPos;
  UseSnapshotEnabled = image.useSnapshotEnabled;
  GameNumber = image.gameNumber;
  StatsRecorded = image.statsRecorded;
  ElapsedSeconds = image.elapsedSeconds;
}

bool SaveGame(std::string& error) {
  if (GameFileName.empty()) return true;
  if (IsTextGridName(GameFileName)) return ReplaceFile(GameFileName, GridFormat(Grid, CellCandidates, '0'), error);
  const auto image = std::make_unique<GameImage>();
  CaptureGame(*image);
  if (!ReplaceFile(GameFileName, EncodeGameFile(*image), error)) return false;
  // Reached only once the new file is in place.
  GameModified = 0;
  return true;
}

int StartModeOf(LoadedGame loaded) { return loaded == LoadedGame::kGameFile ? 2 : 0; }

LoadedGame LoadGame(const std::string& path) {
  if (path.empty()) return LoadedGame::kNothing;
  InputFile file(path);
  std::string bytes;
  // Read also fails on a file that was not opened, so IsOpen needs no test of its own.
  if (!file.Read(kRecordBytes, bytes)) return LoadedGame::kNothing;
  // Of a game file only its records are read, whatever follows them.
  const std::size_t wanted = HasGameFileHeader(bytes) ? kGameFileBytes : kPuzzleTextBytes;
  // At most 40 bytes have been read by now, so the difference cannot go below zero: a game file
  // asks for 41,320 more.
  if (!file.Read(wanted - bytes.size(), bytes)) return LoadedGame::kNothing;
  return LoadGameFromBytes(bytes);
}

LoadedGame LoadGameFromBytes(std::string_view bytes) {
  if (HasGameFileHeader(bytes)) {
    const auto image = std::make_unique<GameImage>();
    // A damaged game file ends here and is not tried as puzzle text.
    if (!DecodeGameFile(bytes, *image)) return LoadedGame::kNothing;
    RestoreGame(*image);
    return LoadedGame::kGameFile;
  }
  // The board is saved first because reading puzzle text zeroes Grid even when too few cells
  // follow.
  SaveCells(kSolverBackupSlot);
  if (ReadPuzzleFile(bytes, Grid) == 81) return LoadedGame::kPuzzle;
  RestoreCells(kSolverBackupSlot);
  return LoadedGame::kNothing;
}

}  // namespace quill
