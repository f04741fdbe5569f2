/*
 * Checks game files at three levels: encoding and decoding an image in memory, replacing a file on
 * disk, and saving and loading the current game. A file is 1034 records of 40 bytes, 41360 in all,
 * and FieldOf and SetField reach into it by record and field. FilledImage gives input that goes
 * through the encoder, HandMadeFile gives bytes that do not, so a mistake shared by encoder and
 * decoder still shows. The save and load tests work on global game variables, which SaveLoadTest
 * sets before each test and compares as encoded bytes.
 */
#include "game/game_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/history.h"
#include "game/board_cells.h"
#include "game/game_state.h"
#include "game/records.h"
#include "game/text_formats.h"
#include "support/irregular_files.h"
#include "support/temp_folder.h"

namespace quill {
namespace {

// Every word of the image different, so a misplaced record shows.
std::unique_ptr<GameImage> FilledImage() {
  auto image = std::make_unique<GameImage>();
  // The numbers run on from the grid through the history slots, so two swapped cells, columns or
  // slots differ. The mask keeps the top byte clear for the colours set below.
  std::int32_t next = 1;
  for (auto& column : image->grid)
    for (CellWord& word : column) word = next++ & 0x00FFFFFF;  // colour index 0
  for (auto& slot : image->history)
    for (auto& column : slot)
      for (CellWord& word : column) word = next++ & 0x00FFFFFF;
  // Colour indexes 9 and 11 lie within what the decoder keeps. One above 11 would read back as
  // none, and the round trip would fail.
  image->grid[3][4] |= 9 << CellColorShift;
  image->history[101][9][9] |= 11 << CellColorShift;
  // The decoder accepts a position from 1 to the count, so 3 of 57 passes and still tells the two
  // fields apart.
  image->undoCount = 57;
  image->undoPos = 3;
  // Must be -1: the decoder turns any value but 0 into -1, so another one would not come back the
  // same.
  image->useSnapshotEnabled = -1;
  image->gameNumber = 0x12345678;
  image->statsRecorded = -1;
  image->elapsedSeconds = 4321;
  return image;
}

// Compares the history slot by slot so that a failure names the slot. The memcmp covers row and
// column 0 as well, which the file also stores.
void ExpectSameImage(const GameImage& a, const GameImage& b) {
  EXPECT_EQ(std::memcmp(a.grid, b.grid, sizeof a.grid), 0);
  for (int s = 0; s < kStoredHistorySlots; ++s)
    EXPECT_EQ(std::memcmp(a.history[s], b.history[s], sizeof(GridArray)), 0) << "slot " << s;
  EXPECT_EQ(a.undoCount, b.undoCount);
  EXPECT_EQ(a.undoPos, b.undoPos);
  EXPECT_EQ(a.useSnapshotEnabled, b.useSnapshotEnabled);
  EXPECT_EQ(a.gameNumber, b.gameNumber);
  EXPECT_EQ(a.statsRecorded, b.statsRecorded);
  EXPECT_EQ(a.elapsedSeconds, b.elapsedSeconds);
}

// Records count from 1 and fields from 0, four bytes a field. Record 7, field 4 starts at 40 * 6 +
// 4 * 4 = 256. The text must reach that far, as nothing is checked here.
std::int32_t FieldOf(const std::string& bytes, int record, int field) {
  return LoadInt32LE(reinterpret_cast<const unsigned char*>(bytes.data()) + 40 * (record - 1) + 4 * field);
}

// Swaps four bytes for four, so the size and all other fields stay. Record 14, field 1 is at 40 *
// 13 + 4 = 524.
void SetField(std::string& bytes, int record, int field, std::int32_t value) {
  std::string le;
  AppendInt32LE(le, value);
  bytes.replace(40 * (record - 1) + 4 * field, 4, le);
}

TEST(GameFileCodecTest, WritesTheRecordLayout) {
  const auto image = FilledImage();
  const std::string bytes = EncodeGameFile(*image);
  ASSERT_EQ(bytes.size(), 41360u);
  // Record 1 is eight zero bytes and then the header, padded with spaces to 32 characters.
  EXPECT_EQ(bytes.substr(0, 8), std::string(8, '\0'));
  EXPECT_EQ(bytes.substr(8, 32), "Quillmere game file v1.0        ");
  EXPECT_EQ(FieldOf(bytes, 2, 0), 0x12345678);
  EXPECT_EQ(FieldOf(bytes, 2, 1), -1);
  for (int f = 2; f < 10; ++f) EXPECT_EQ(FieldOf(bytes, 2, f), 0) << "reserved field " << f;
  // The solve time is a double at the start of record 3, byte 80. It is copied out because the
  // text's bytes need not be aligned for a double.
  double seconds;
  std::memcpy(&seconds, bytes.data() + 80, 8);
  EXPECT_EQ(seconds, 4321);
  EXPECT_EQ(bytes.substr(88, 32), bytes.substr(8, 32));
  // The grid takes records 4 to 13, one for each column from 0 to 9, so column c is record 4 + c.
  EXPECT_EQ(FieldOf(bytes, 4 + 3, 4), image->grid[3][4]) << "column 3 is record 7, row 4 field 4";
  EXPECT_EQ(FieldOf(bytes, 14, 0), 0);
  EXPECT_EQ(FieldOf(bytes, 14, 1), 57);
  EXPECT_EQ(FieldOf(bytes, 14, 2), 3);
  EXPECT_EQ(FieldOf(bytes, 14, 3), -1);
  // Slot s, column c is record 15 + 10 * s + c. Slot 101, column 9 gives 15 + 1010 + 9 = 1034.
  EXPECT_EQ(FieldOf(bytes, 15 + 10 * 101 + 9, 9), image->history[101][9][9]) << "the last record";
}

TEST(GameFileCodecTest, RoundTripsByteForByte) {
  const auto image = FilledImage();
  const std::string bytes = EncodeGameFile(*image);
  ASSERT_TRUE(HasGameFileHeader(bytes));
  auto read = std::make_unique<GameImage>();
  ASSERT_TRUE(DecodeGameFile(bytes, *read));
  ExpectSameImage(*read, *image);
  // Encoding again also covers bytes that ExpectSameImage does not look at, such as the header
  // texts and the reserved fields.
  EXPECT_EQ(EncodeGameFile(*read), bytes);
}

// A file put together from the record layout alone, not by the encoder.
std::string HandMadeFile(const std::string& header) {
  std::string bytes(41360, '\0');
  auto text = [&](int record, const std::string& s) { bytes.replace(40 * (record - 1) + 8, s.size(), s); };
  // Only record 1 gets the header here. The second copy in record 3 stays zero, so a file opens
  // without it. The header may have at most 32 characters, or the unsigned padding count would
  // wrap round.
  text(1, header + std::string(32 - header.size(), ' '));
  SetField(bytes, 2, 0, 7);
  SetField(bytes, 2, 1, -1);
  const double seconds = 95.0;
  std::memcpy(&bytes[80], &seconds, 8);
  // Bit d stands for digit d: 0x10 is bit 4, and 0x3FE below is bits 1 to 9. Column 1 is record 5.
  SetField(bytes, 4 + 1, 1, CellGiven | 0x10);  // Grid(1, 1): a given 4
  SetField(bytes, 4 + 9, 9, 0x3FE);            // Grid(9, 9): all candidates
  // Two undo steps with the position at 1, then 1 in the field for Use snapshot, a value the
  // encoder is not seen to write but the decoder must take.
  SetField(bytes, 14, 1, 2);
  SetField(bytes, 14, 2, 1);
  SetField(bytes, 14, 3, 1);
  SetField(bytes, 15 + 10 * 0 + 1, 1, CellGiven | 0x10);  // start position
  SetField(bytes, 15 + 10 * 2 + 5, 6, 0x20);              // undo slot 2, Grid(5, 6)
  SetField(bytes, 15 + 10 * 101 + 2, 3, 0x40);            // snapshot, Grid(2, 3)
  // Reserved fields are ignored whatever they hold.
  SetField(bytes, 2, 9, 99);
  // With 99 in them, a decoder that rejected a reserved field or mixed it up with its neighbour
  // would fail the test.
  SetField(bytes, 14, 0, 99);
  SetField(bytes, 14, 9, 99);
  return bytes;
}

class HandMadeFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HandMadeFileTest, Opens) {
  const std::string bytes = HandMadeFile(GetParam());
  ASSERT_TRUE(HasGameFileHeader(bytes));
  auto image = std::make_unique<GameImage>();
  ASSERT_TRUE(DecodeGameFile(bytes, *image));
  EXPECT_EQ(image->gameNumber, 7);
  EXPECT_EQ(image->statsRecorded, -1);
  EXPECT_EQ(image->elapsedSeconds, 95.0);
  EXPECT_EQ(image->grid[1][1], CellGiven | 0x10);
  EXPECT_EQ(image->grid[9][9], 0x3FE);
  EXPECT_EQ(image->undoCount, 2);
  EXPECT_EQ(image->undoPos, 1);
  EXPECT_EQ(image->useSnapshotEnabled, -1) << "any field 3 but 0 enables Use snapshot";
  EXPECT_EQ(image->history[0][1][1], CellGiven | 0x10);
  EXPECT_EQ(image->history[2][5][6], 0x20);
  EXPECT_EQ(image->history[101][2][3], 0x40);
  // Slot 2 holds 0x20 in this cell. A zero in slot 1 shows that the slots were not read one place
  // too early.
  EXPECT_EQ(image->history[1][5][6], 0);
}

INSTANTIATE_TEST_SUITE_P(Headers, HandMadeFileTest,
                         ::testing::Values("Quillmere game file v1.0", "Quill Mere game file v1.0",
                                           "   Quill Mere game file v1.0"));

struct HeaderCase {
  const char* name;
  std::string first;  // the file's first bytes
  bool game;
};

// Without this, GoogleTest would describe a parameter by its raw bytes. The other PrintTo
// functions below serve the same end.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, Recognises) { EXPECT_EQ(HasGameFileHeader(GetParam().first), GetParam().game); }

// The eight x's in front show that these bytes do not matter for recognising a file. The text may
// have at most 32 characters, so that the result is one full record of 40 bytes.
std::string Record1(const std::string& text) { return std::string(8, 'x') + text + std::string(32 - text.size(), ' '); }

// Spaces around the header are ignored, but case, version and anything after it count. At 39 bytes
// the header text is still complete and just one padding space is gone, yet the file is refused
// because a whole record is required.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderTest,
    ::testing::Values(HeaderCase{"Current", Record1("Quillmere game file v1.0"), true},
                      HeaderCase{"Old", Record1("Quill Mere game file v1.0"), true},
                      HeaderCase{"SpacesAround", Record1("  Quill Mere game file v1.0  "), true},
                      HeaderCase{"OtherVersion", Record1("Quillmere game file v2.0"), false},
                      HeaderCase{"SmallLetters", Record1("quillmere game file v1.0"), false},
                      HeaderCase{"TrailingJunk", Record1("Quillmere game file v1.0 x"), false},
                      HeaderCase{"ShorterThanARecord", Record1("Quillmere game file v1.0").substr(0, 39), false},
                      HeaderCase{"Empty", "", false},
                      HeaderCase{"PuzzleText", std::string(81, '.'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The damage is a plain function pointer, so the lambdas in the case list may not capture
// anything.
struct DamageCase {
  const char* name;
  void (*damage)(std::string& bytes);
  bool opens;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, IsCheckedBeforeUse) {
  std::string bytes = EncodeGameFile(*FilledImage());
  GetParam().damage(bytes);
  auto image = std::make_unique<GameImage>();
  // The encoded image holds 0x12345678 as its number, so a decoder that stored fields before it
  // had checked the whole file would overwrite the 555.
  image->gameNumber = 555;
  const bool opened = DecodeGameFile(bytes, *image);
  EXPECT_EQ(opened, GetParam().opens);
  if (!opened) {
    EXPECT_EQ(image->gameNumber, 555) << "a refused file leaves the image alone";
  }
}

void Counters(std::string& b, std::int32_t count, std::int32_t pos) {
  SetField(b, 14, 1, count);
  SetField(b, 14, 2, pos);
}

// The rule behind the counter cases: the count lies between 0 and 100, and the position is 0 when
// the count is 0 and otherwise between 1 and the count. A length below 41360 is refused: 41320 is
// one record short. Extra bytes do no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamageCase{"Intact", [](std::string&) {}, true},
        DamageCase{"OneByteShort", [](std::string& b) { b.pop_back(); }, false},
        DamageCase{"LastRecordMissing", [](std::string& b) { b.resize(41320); }, false},
        DamageCase{"HeaderOnly", [](std::string& b) { b.resize(40); }, false},
        // Only the 1034 records are read; what follows them is not.
        DamageCase{"RecordTooMany", [](std::string& b) { b.append(40, '\0'); }, true},
        DamageCase{"TextAfterTheRecords", [](std::string& b) { b += "1 2 3\r\n"; }, true},
        DamageCase{"NoHistory", [](std::string& b) { Counters(b, 0, 0); }, true},
        DamageCase{"FullHistoryAllUndone", [](std::string& b) { Counters(b, 100, 100); }, true},
        DamageCase{"UndoCountAbove100", [](std::string& b) { Counters(b, 101, 1); }, false},
        DamageCase{"UndoPosAboveCount", [](std::string& b) { Counters(b, 5, 6); }, false},
        DamageCase{"UndoPosZeroWithHistory", [](std::string& b) { Counters(b, 3, 0); }, false},
        DamageCase{"UndoPosNegative", [](std::string& b) { Counters(b, 3, -1); }, false},
        DamageCase{"UndoCountNegative", [](std::string& b) { Counters(b, -1, -1); }, false},
        DamageCase{"UndoPosWithoutHistory", [](std::string& b) { Counters(b, 0, 1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each stored word is checked by itself, in the grid as in the history. 12 is the first index to
// be dropped, while 11 and 10 stay, and the candidate bits come through in all four cells.
TEST(GameFileCodecTest, ColourIndexAbove11ReadsAsNone) {
  auto image = FilledImage();
  image->grid[1][1] = (12 << CellColorShift) | 0x3FE;
  image->grid[2][1] = (11 << CellColorShift) | 0x3FE;
  // The top byte 0xFF is scratch bits 0xF and colour index 15. Since 15 is above 11, the low half
  // of that byte is cleared and 0xF0 remains.
  image->history[0][9][9] = static_cast<CellWord>(0xFF000000u) | 0x10;
  image->history[101][1][1] = (10 << CellColorShift) | 0x10;
  auto read = std::make_unique<GameImage>();
  ASSERT_TRUE(DecodeGameFile(EncodeGameFile(*image), *read));
  EXPECT_EQ(read->grid[1][1], 0x3FE);
  EXPECT_EQ(read->grid[2][1], (11 << CellColorShift) | 0x3FE);
  EXPECT_EQ(read->history[0][9][9], static_cast<CellWord>(0xF0000000u) | 0x10) << "the scratch bits stay";
  EXPECT_EQ(read->history[101][1][1], (10 << CellColorShift) | 0x10);
}

struct NameCase {
  const char* path;
  const char* name;
};

class FileNameOfPathTest : public ::testing::TestWithParam<NameCase> {};

// Spaces around the path go, the part after the last slash is taken, and its letters become small.
// Spaces inside the name stay, and a path that ends in a slash has no name.
TEST_P(FileNameOfPathTest, Gives) { EXPECT_EQ(FileNameOfPath(GetParam().path), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Cases, FileNameOfPathTest,
                         ::testing::Values(NameCase{"  /home/Ann/Games/Hard One.SDK  ", "hard one.sdk"},
                                           NameCase{" Puzzle.TXT ", "puzzle.txt"},
                                           NameCase{"/home/ann/", ""},
                                           NameCase{"", ""}));

// Unlike FileNameOfPath, this test of the ending does not fold case. SaveGame depends on it:
// game.txt gets a grid of digits, game.TXT the full game file.
TEST(TextGridNameTest, OnlyASmallLetterEndingCounts) {
  EXPECT_TRUE(IsTextGridName("/tmp/a.txt"));
  EXPECT_TRUE(IsTextGridName(".txt"));
  EXPECT_FALSE(IsTextGridName("/tmp/a.TXT"));
  EXPECT_FALSE(IsTextGridName("/tmp/a.txt.sdk"));
  EXPECT_FALSE(IsTextGridName("txt"));
}

// The folder holds nothing but the named files: no temporary file is left.
void ExpectOnlyFiles(const testing::TempFolder& folder, std::initializer_list<std::string> names) {
  // A set makes the order in which the folder is listed irrelevant. The listing includes names
  // that begin with a dot, such as those of the temporary files.
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) found.insert(entry.path().filename());
  EXPECT_EQ(found, std::set<std::string>(names));
}

TEST(ReplaceFileTest, CreatesAndReplaces) {
  testing::TempFolder folder;
  const std::string path = folder.Path() + "game.sdk";
  std::string error;
  ASSERT_TRUE(ReplaceFile(path, "first", error)) << error;
  EXPECT_EQ(folder.Read("game.sdk"), "first");
  // Read and write for the owner alone differs from what a new file gets under a common umask of
  // 022, so a replacement that did not carry the permissions over would show.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(ReplaceFile(path, "second, longer", error)) << error;
  EXPECT_EQ(folder.Read("game.sdk"), "second, longer");
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the replaced file keeps its permissions";
  ExpectOnlyFiles(folder, {"game.sdk"});
}

struct UnwritableCase {
  const char* name;
  void (*prepare)(const testing::TempFolder& folder);
  const char* file;  // in the folder
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableTest : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableTest, IsReportedWithTheFileName) {
  testing::TempFolder folder;
  GetParam().prepare(folder);
  const std::string path = folder.Path() + GetParam().file;
  std::string error;
  EXPECT_FALSE(ReplaceFile(path, "new", error));
  // Searching backwards from position 0 can match just at the start, so this asks whether the
  // message begins with the sentence and the path. What follows, the reason, is left open.
  EXPECT_EQ(error.rfind("Unable to save file.\r\r" + path + "\r", 0), 0u) << error;
}

// Three ways in which no file can be put at the path: its folder does not exist, the path itself
// is a folder, or what should be the folder is a regular file.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableTest,
    ::testing::Values(
        UnwritableCase{"MissingFolder", [](const testing::TempFolder&) {}, "no such folder/game.sdk"},
        UnwritableCase{"PathIsAFolder",
                       [](const testing::TempFolder& f) { std::filesystem::create_directory(f.Path() + "game.sdk"); },
                       "game.sdk"},
        UnwritableCase{"FolderIsAFile", [](const testing::TempFolder& f) { f.Write("plain", "x"); },
                       "plain/game.sdk"}),
    [](const auto& info) { return std::string(info.param.name); });

// Renaming a new file over an old one needs write permission for the folder, not for the file. The
// refusal therefore has to come from looking at the file's own permissions.
TEST(ReplaceFileTest, ReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  testing::TempFolder folder;
  folder.Write("game.sdk", "old");
  std::filesystem::permissions(folder.Path() + "game.sdk", std::filesystem::perms::owner_read);
  std::string error;
  EXPECT_FALSE(ReplaceFile(folder.Path() + "game.sdk", "new", error));
  EXPECT_EQ(folder.Read("game.sdk"), "old");
  ExpectOnlyFiles(folder, {"game.sdk"});
}

TEST(ReplaceFileTest, FailedWriteKeepsTheOldFile) {
  testing::TempFolder folder;
  folder.Write("game.sdk", "old game");
  std::string error;
  bool written = false;
  {
    // The write fails part way, as on a full disk.
    const testing::FileSizeLimit limit(1000);
    // 41360 bytes against a limit of 1000 make the failure come after writing has begun, when a
    // temporary file may already exist. It must be gone afterwards and the old text untouched.
    written = ReplaceFile(folder.Path() + "game.sdk", std::string(41360, 'n'), error);
  }
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("game.sdk"), std::string::npos) << error;
  EXPECT_EQ(folder.Read("game.sdk"), "old game");
  ExpectOnlyFiles(folder, {"game.sdk"});
}

TEST(ReplaceFileTest, SavesKilledPartWayLeaveNothingBehindTheNextSave) {
  testing::TempFolder folder;
  const std::string path = folder.Path() + "game.sdk";
  folder.Write("game.sdk", "old game");
  // A killed process cannot clean up after itself, so whatever it wrote so far may stay in the
  // folder. Three children have three process ids, so the next save must deal with more than one
  // leftover.
  for (int kill = 0; kill < 3; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The write past the size limit kills the saving process (SIGXFSZ).
      const rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
      // The current limits are read first so that the hard limit stays as it is and just the soft
      // one is lowered.
      rlimit small{};
      ::getrlimit(RLIMIT_FSIZE, &small);
      small.rlim_cur = 1000;
      ::setrlimit(RLIMIT_FSIZE, &small);
      ::signal(SIGXFSZ, SIG_DFL);
      std::string error;
      // The signal should end the child inside this call. Should it return, _exit stops the child
      // before it can go on with the parent's tests, and the check of the status below fails.
      ReplaceFile(path, std::string(41360, 'n'), error);
      ::_exit(0);
    }
    int status = 0;
    // Waiting also removes the dead child from the process table. Until then its process id would
    // still exist, and its save could look like a running one.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  }
  EXPECT_EQ(folder.Read("game.sdk"), "old game");
  std::string error;
  ASSERT_TRUE(ReplaceFile(path, "new game", error)) << error;
  EXPECT_EQ(folder.Read("game.sdk"), "new game");
  ExpectOnlyFiles(folder, {"game.sdk"});
}

TEST(ReplaceFileTest, TemporaryFilesOfRunningSavesAndOtherFilesStay) {
  testing::TempFolder folder;
  // This test's parent runs; the names that only look like a save's are no save's.
  const std::string running = ".game.sdk." + std::to_string(::getppid()) + "-0.tmp";
  // The names follow the pattern of a dot, the file name, the process id and a number. One has a
  // live process, "x" is no process id, other.sdk is a different target, and -1 is a number but
  // not a valid id.
  for (const std::string& name : {running, std::string(".game.sdk.x-0.tmp"), std::string(".other.sdk.1-0.tmp"),
                                 std::string(".game.sdk.-1-0.tmp")})
    folder.Write(name, "keep");
  std::string error;
  ASSERT_TRUE(ReplaceFile(folder.Path() + "game.sdk", "game", error)) << error;
  ExpectOnlyFiles(folder, {"game.sdk", running, ".game.sdk.x-0.tmp", ".other.sdk.1-0.tmp", ".game.sdk.-1-0.tmp"});
}

// The current game: a puzzle with a start position, some undo steps of
// which one is undone, a snapshot, a solve time and a file name.
class SaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGridModel();
    SetHistoryStartValues();
    SetGameStateStartValues();
    // Row 1 gets the givens 4, 8, 5 and 3. The tenth text, 127, falls into column 1 of row 2.
    testing::LoadCells("4 . . 8 . 5 . 3 . 127 .");
    SaveCells(0);
    UndoCount = UndoPos = 0;
    PushUndoState();
    Grid[2][1] = 0x3FE;
    PushUndoState();
    // 0x0C is bits 2 and 3, so the candidates 2 and 3, with colour index 3. This cell differs
    // between undo slots 2 and 3.
    Grid[3][1] = 0x0C | (3 << CellColorShift);
    PushUndoState();
    // Going back to slot 2 keeps all candidates in Grid[2][1] but drops the coloured cell. The
    // current grid thus differs from the newest history slot and from the snapshot, so a mix-up
    // between them would show.
    std::memcpy(Grid, GridHistory[2], sizeof(GridArray));  // one step undone
    UndoPos = 2;
    std::memcpy(GridHistory[101], GridHistory[3], sizeof(GridArray));
    UseSnapshotEnabled = -1;
    ElapsedSeconds = 321;
    GameNumber = 4;
    StatsRecorded = -1;
    // Starts as modified, so that the tests can see which saves reset it to 0 and which leave it.
    GameModified = -1;
  }

  // The game as file bytes, so that one comparison covers grid, history, counters, number, flags
  // and time. GameModified is not part of it, and the tests check it separately.
  std::string Image() {
    const auto image = std::make_unique<GameImage>();
    CaptureGame(*image);
    return EncodeGameFile(*image);
  }

  // Another game in every variable a game file holds.
  void Scramble() {
    // Without this step a load that did nothing would pass, because the variables would still hold
    // the saved game.
    SetHistoryStartValues();
    SetGameStateStartValues();
    testing::LoadCells("9 9 9");
  }

  testing::TempFolder folder_;
};

TEST_F(SaveLoadTest, GameFileRoundTripsTheWholeGame) {
  GameFileName = folder_.Path() + "game.sdk";
  const std::string before = Image();
  std::string error;
  ASSERT_TRUE(SaveGame(error)) << error;
  EXPECT_EQ(GameModified, 0);
  EXPECT_EQ(folder_.Read("game.sdk"), before);
  Scramble();
  EXPECT_EQ(LoadGame(folder_.Path() + "game.sdk"), LoadedGame::kGameFile);
  EXPECT_EQ(StartModeOf(LoadedGame::kGameFile), 2);
  EXPECT_EQ(Image(), before);
}

TEST_F(SaveLoadTest, AGameFileWithMoreBytesAfterItOpensAsTheGame) {
  const std::string before = Image();
  // The bytes after the game are more than a second file's length and are all digits, so they
  // would show if they were read as records or as puzzle cells.
  folder_.Write("game.sdk", before + std::string(kGameFileBytes + 3, '7'));
  Scramble();
  EXPECT_EQ(LoadGame(folder_.Path() + "game.sdk"), LoadedGame::kGameFile);
  EXPECT_TRUE(Image() == before);
}

TEST_F(SaveLoadTest, SavingAgainReplacesTheFile) {
  GameFileName = folder_.Path() + "game.sdk";
  // The old file is longer than a game file. Overwriting it in place without cutting it would
  // leave its size at 50000.
  folder_.Write("game.sdk", std::string(50000, 'x'));
  std::string error;
  ASSERT_TRUE(SaveGame(error)) << error;
  EXPECT_EQ(folder_.Read("game.sdk").size(), 41360u);
}

// Having no name is not an error, so true does not by itself mean that something was written.
// GameModified staying at -1 tells the two apart.
TEST_F(SaveLoadTest, NoFileNameSavesNothing) {
  std::string error;
  EXPECT_TRUE(SaveGame(error));
  EXPECT_EQ(GameModified, -1);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(SaveLoadTest, FailedSaveCountsAsNotSaved) {
  GameFileName = folder_.Path() + "gone/game.sdk";
  std::string error;
  EXPECT_FALSE(SaveGame(error));
  EXPECT_EQ(GameModified, -1);
  EXPECT_NE(error.find(GameFileName), std::string::npos) << error;
}

TEST_F(SaveLoadTest, TextGridSavesDigitsAndOpensAsAPuzzle) {
  GameFileName = folder_.Path() + "game.txt";
  std::string error;
  ASSERT_TRUE(SaveGame(error)) << error;
  EXPECT_EQ(GameModified, -1) << "a text grid does not count as saving the game";
  const std::string text = folder_.Read("game.txt");
  EXPECT_EQ(text, GridFormat(Grid, CellCandidates, '0'));
  // Pads a cell to ten characters. The comma expression returns the string after resize, which
  // itself returns nothing.
  auto cell = [](std::string t) { return t.resize(10, ' '), t; };
  const std::string row1 = "| " + cell("4") + cell("123456789") + cell("0") + "| " + cell("8") + cell("0") +
                           cell("5") + "| " + cell("0") + cell("3") + cell("0") + "|\r\n";
  // The first line break ends the line above row 1, so the comparison starts two characters after
  // it.
  EXPECT_EQ(text.substr(text.find("\r\n") + 2, row1.size()), row1);
  GridArray expected;
  std::memcpy(expected, Grid, sizeof expected);
  Scramble();
  EXPECT_EQ(LoadGame(folder_.Path() + "game.txt"), LoadedGame::kPuzzle);
  EXPECT_EQ(StartModeOf(LoadedGame::kPuzzle), 0);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const CellWord candidates = expected[c][r] & CellCandidates;
      // The text holds digits alone, so colours and the given mark are lost. On reading, a cell
      // with one digit becomes a given, one with several keeps them as candidates, such as 127,
      // and a 0 becomes an empty cell.
      EXPECT_EQ(Grid[c][r], candidates | (CandidateCount(candidates) == 1 ? CellGiven : 0)) << c << "," << r;
    }
}

TEST_F(SaveLoadTest, UpperCaseTxtGetsTheGameFile) {
  GameFileName = folder_.Path() + "game.TXT";
  std::string error;
  ASSERT_TRUE(SaveGame(error)) << error;
  EXPECT_EQ(folder_.Read("game.TXT").size(), 41360u);
  EXPECT_EQ(GameModified, 0);
}

TEST_F(SaveLoadTest, HandMadeOldHeaderFileOpens) {
  // The number 7, the counters 2 and 1 and the 95 seconds all differ from what SetUp leaves (4, 3
  // and 2, 321), so the values checked below must have come from the file.
  folder_.Write("old.sdk", HandMadeFile("Quill Mere game file v1.0"));
  EXPECT_EQ(LoadGame(folder_.Path() + "old.sdk"), LoadedGame::kGameFile);
  EXPECT_EQ(GameNumber, 7);
  EXPECT_EQ(UndoCount, 2);
  EXPECT_EQ(UndoPos, 1);
  EXPECT_EQ(ElapsedSeconds, 95.0);
  EXPECT_EQ(Grid[1][1], CellGiven | 0x10);
}

struct RefusedCase {
  const char* name;
  std::string file;  // the name opened, in the folder
  // Puts the file there; null leaves the folder empty.
  void (*make)(const testing::TempFolder& folder, const std::string& file);
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// SaveLoadTest is already a test class, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second test base.
class RefusedFileTest : public SaveLoadTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, KeepsTheCurrentGame) {
  const RefusedCase& p = GetParam();
  if (p.make) p.make(folder_, p.file);
  // Taken after the file is made and before the load, from a game with history, snapshot and time,
  // so that a refused file that had changed part of it would show.
  const std::string before = Image();
  GridArray cells;
  std::memcpy(cells, Grid, sizeof cells);
  EXPECT_EQ(LoadGame(p.file.empty() ? "" : folder_.Path() + p.file), LoadedGame::kNothing);
  EXPECT_EQ(Image(), before);
  // Looks at the grid itself as well, without going through the capture and the encoder.
  EXPECT_EQ(std::memcmp(cells, Grid, sizeof cells), 0);
}

void Put(const testing::TempFolder& folder, const std::string& file, const std::string& bytes) {
  folder.Write(file, bytes);
}

// One changed field in an otherwise valid file, so a refusal can be put down to that field.
std::string DamagedGameFile(int record, int field, std::int32_t value) {
  std::string bytes = HandMadeFile("Quillmere game file v1.0");
  SetField(bytes, record, field, value);
  return bytes;
}

// The files with a valid header are refused for their length or counters: position 3 is above the
// hand-made count of 2, and 1000 is above 100. The texts hold too few cells, with 80 being one
// short of a grid. In the binary case the literal is split after \xff because the 1 and 2 that
// follow would otherwise be read as part of the hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"EmptyPath", "", nullptr},
        RefusedCase{"Missing", "missing.sdk", nullptr},
        RefusedCase{"Folder", "folder.sdk",
                    [](const testing::TempFolder& f, const std::string& n) {
                      std::filesystem::create_directory(f.Path() + n);
                    }},
        RefusedCase{"EmptyFile", "empty.sdk", [](const auto& f, const auto& n) { Put(f, n, ""); }},
        RefusedCase{"TruncatedGameFile", "cut.sdk",
                    [](const auto& f, const auto& n) { Put(f, n, HandMadeFile("Quillmere game file v1.0").substr(0, 20000)); }},
        RefusedCase{"HeaderOnly", "head.sdk",
                    [](const auto& f, const auto& n) { Put(f, n, HandMadeFile("Quillmere game file v1.0").substr(0, 40)); }},
        RefusedCase{"UndoPosBeyondCount", "pos.sdk",
                    [](const auto& f, const auto& n) { Put(f, n, DamagedGameFile(14, 2, 3)); }},
        RefusedCase{"UndoCountAbove100", "count.sdk",
                    [](const auto& f, const auto& n) { Put(f, n, DamagedGameFile(14, 1, 1000)); }},
        RefusedCase{"EightyCells", "short.txt",
                    [](const auto& f, const auto& n) { Put(f, n, std::string(80, '.')); }},
        RefusedCase{"Garbage", "notes.txt",
                    [](const auto& f, const auto& n) { Put(f, n, "Remember to buy milk.\r\n"); }},
        RefusedCase{"BinaryJunk", "junk.bin",
                    [](const auto& f, const auto& n) { Put(f, n, std::string("\0\x01\xff" "12\x80", 6) + std::string(500, '\xee')); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
