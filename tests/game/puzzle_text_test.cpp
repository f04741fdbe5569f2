/*
 * Takes puzzle text all the way into a board: choosing a reading, filling a grid with it, and
 * importing the result into the global Grid with a question or message where the text falls short.
 * The plain reading makes a cell of each digit, dot or zero, while the grouped one joins adjacent
 * digits into the candidates of one cell. Expected boards are short cell texts, passed through a
 * grid and back so that both sides have the same spelling. Copied boards are read in again to tie
 * the text formats to the readings. A recording user interface supplies the reply and keeps the
 * messages for checking.
 */
#include "game/puzzle_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/history.h"
#include "engine/technique.h"
#include "game/board_cells.h"
#include "game/text_formats.h"
#include "support/fake_ui.h"
#include "support/puzzles.h"

namespace quill {
namespace {

using testing::Cells;
using testing::GridToCells;
using testing::CellsToGrid;

// A short text such as "1 2 3" names just the first cells. Going through a grid fills in the rest,
// so it can be compared with a full board.
std::string Normal(const std::string& cells) {
  GridArray grid;
  CellsToGrid(cells, grid);
  return GridToCells(grid);
}

const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// kPuzzle as cell texts: each digit a given.
std::string PuzzleCells() {
  // The space after each character keeps neighbouring digits from being taken as candidates of one
  // cell.
  std::string cells;
  for (const char ch : kPuzzle) cells += std::string(1, ch) + " ";
  return cells;
}

// kPuzzle nine cells to a line, the cells separated by spaces.
std::string PuzzleInLines() {
  std::string text;
  // Index 8, 17 and so on end a line, where i % 9 is 8; the other cells are followed by a space.
  for (int i = 0; i < 81; ++i) text += std::string(1, kPuzzle[i]) + (i % 9 == 8 ? "\r\n" : " ");
  return text;
}

struct ReadingCase {
  const char* name;
  std::string text;
  Reading reading;  // what ChooseReading picks
  int filled;
  std::string cells;  // the board read, as cell texts
};

// GoogleTest finds this overload through the namespace of the type and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class ReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingTest, FillsTheBoard) {
  const ReadingCase& p = GetParam();
  InitGridModel();
  EXPECT_EQ(ChooseReading(p.text), p.reading);
  GridArray grid;
  grid[0][0] = 77;  // the reading zeroes the whole board, row and column 0 too
  // The reading is taken from the table, not from ChooseReading, so a wrong choice and a wrong
  // fill are reported separately.
  const int filled = p.reading == Reading::kGrouped ? GroupedReading(p.text, grid) : PlainReading(p.text, grid);
  EXPECT_EQ(filled, p.filled);
  EXPECT_EQ(GridToCells(grid), Normal(p.cells));
  EXPECT_EQ(grid[0][0], 0);
}

// In "1 2 120" the zero closes the run 12 and is an empty cell itself, which makes four cells. In
// "5 55" the lone 5 is a given, but the doubled one is a plain candidate, written _5. A run begun
// as the 81st cell may still grow, from 1 to 19 here, while later runs are dropped. A space alone
// does not decide the reading: "1 2 3" is grouped, yet the puzzle nine to a line is plain. The
// binary text needs its length, as it starts with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTest,
    ::testing::Values(
        ReadingCase{"EightyOneWithoutSpace", kPuzzle, Reading::kPlain, 81, PuzzleCells()},
        ReadingCase{"EightyOneNineToALine", PuzzleInLines(), Reading::kPlain, 81, PuzzleCells()},
        ReadingCase{"ThreeSpacedDigits", "1 2 3", Reading::kGrouped, 3, "1 2 3"},
        ReadingCase{"HundredWithoutSpaceStopsAt81", kPuzzle + "1234567891234567890", Reading::kPlain, 81,
                    PuzzleCells()},
        ReadingCase{"ZeroEndsARun", "1 2 120", Reading::kGrouped, 4, "1 2 12 ."},
        ReadingCase{"RepeatedDigitIsNotAGiven", "5 55", Reading::kGrouped, 2, "5 _5"},
        ReadingCase{"DotsAndZerosAreEmptyCells", "0.0 7", Reading::kGrouped, 4, ". . . 7"},
        ReadingCase{"SeparatorsOnlyEndRuns", "|1-2+3a45 x", Reading::kGrouped, 4, "1 2 3 45"},
        ReadingCase{"RunGoesOnInto81stCell", Cells("1", 80) + "199 8", Reading::kGrouped, 81,
                    Cells("1", 80) + "19"},
        ReadingCase{"EightySecondRunIsIgnored", Cells("1", 81) + "99", Reading::kGrouped, 81, Cells("1", 81)},
        ReadingCase{"ZeroAfter81StopsGrouped", Cells("1", 81) + "0", Reading::kGrouped, 81, Cells("1", 81)},
        ReadingCase{"PlainSkipsSeparatorsBetweenDigits", "12|3\r\n", Reading::kPlain, 3, "1 2 3"},
        ReadingCase{"EmptyText", "", Reading::kPlain, 0, ""},
        ReadingCase{"GarbageText", "hello, world!", Reading::kGrouped, 0, ""},
        ReadingCase{"BinaryJunk", std::string("\0\xff\x01" "7\x80" "8\0", 7), Reading::kPlain, 2, "7 8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPuzzleFileTest, FallsBackToPlainWhenGroupedFallsShort) {
  // Two digits side by side make one grouped cell, so grouped fills 80.
  const std::string text = "12" + kPuzzle.substr(2);
  GridArray grid;
  EXPECT_EQ(GroupedReading(text, grid), 80);
  EXPECT_EQ(ReadPuzzleFile(text, grid), 81);
  // The 1 and the 2 in separate cells show that the plain result was left in the grid and not the
  // grouped one.
  EXPECT_EQ(grid[1][1], CellGiven | Pow2[1]);
  EXPECT_EQ(grid[2][1], CellGiven | Pow2[2]);
}

// The return value is the number of cells filled and can be below 81, so a caller has to check it.
TEST(ReadPuzzleFileTest, EightyCellsInBothReadingsFallShort) {
  GridArray grid;
  EXPECT_EQ(ReadPuzzleFile(kPuzzle.substr(0, 80), grid), 80);
}

TEST(ReadPuzzleFileTest, TextGridWithCandidatesReadsGrouped) {
  InitGridModel();
  testing::LoadCells("127 4 . 36");
  // Empty cells are written as 0 here, which the grouped reading takes as cells of their own. A
  // plain reading would split 127 into three cells and shift all that follow.
  const std::string text = GridFormat(Grid, CellCandidates, '0');
  GridArray grid;
  EXPECT_EQ(ReadPuzzleFile(text, grid), 81);
  EXPECT_EQ(GridToCells(grid), Normal("127 4 . 36"));
}

// The board the player sees: every empty cell of a puzzle holds the digits
// its peers do not, and a few cells are narrowed by hand.
void LoadBoardWithCandidates(const std::string& puzzle) {
  testing::LoadGrid(puzzle, false);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (Grid[c][r] & CellGiven) continue;
      CellWord seen = 0;
      for (int i = 1; i <= 9; ++i) seen |= Grid[c][i] | Grid[i][r];
      for (int bc = BoxStart[c]; bc < BoxStart[c] + 3; ++bc)
        for (int br = BoxStart[r]; br < BoxStart[r] + 3; ++br) seen |= Grid[bc][br];
      Grid[c][r] = CellCandidates & ~(seen & CellCandidates);
    }
}

struct RoundTripCase {
  const char* name;
  // A plain function pointer lets the same tests run once for each copy format. The functions take
  // no argument because they write out the global Grid.
  std::string (*copy)();
};

std::string CopyGrid() { return GridFormat(Grid, CellCandidates, '.'); }
std::string CopyLine() { return SingleLineFormat(Grid, CellCandidates); }

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class CopyThenImportTest : public ::testing::TestWithParam<RoundTripCase> {
 protected:
  // Imports the copy as the import commands do and compares every cell:
  // its candidates come back, and one-digit cells as givens.
  void ExpectRoundTrip() {
    // A local grid receives the text, so Grid stays unchanged as the source to compare with.
    const std::string text = GetParam().copy();
    GridArray read;
    const int filled = ChooseReading(text) == Reading::kGrouped ? GroupedReading(text, read) : PlainReading(text, read);
    EXPECT_EQ(filled, 81) << text;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        const CellWord candidates = Grid[c][r] & CellCandidates;
        // A lone digit in text is read as a given, so a cell with one candidate comes back with
        // that flag even if it lacked it before. A cell with 26, or with no digit, gets no flag.
        const CellWord given = CandidateCount(candidates) == 1 ? CellGiven : 0;
        EXPECT_EQ(read[c][r], candidates | given) << "cell " << c << "," << r << " of " << text;
      }
  }
};

TEST_P(CopyThenImportTest, HandMadeBoards) {
  const char* boards[] = {
      "",                                             // every cell empty
      "4 1 . . 8",                                     // one digit a cell
      "4 1 . 26 9 123456789",                          // groups next to digits
      "26 . 37 . 19",                                  // groups that never meet
  };
  for (const char* board : boards) {
    // The model is reset for each board so that no cell or flag of the previous one is carried
    // over.
    InitGridModel();
    testing::LoadCells(board);
    Grid[5][5] |= CellSelected | CellAlert;  // bits no text carries
    ExpectRoundTrip();
  }
}

TEST_P(CopyThenImportTest, PuzzlesWithCandidates) {
  const auto cases = testing::LoadPuzzles("top1465.txt", 20);
  // Missing data marks the test as skipped; without this the loop would run zero times and the
  // test would pass without checking a thing.
  if (cases.empty()) GTEST_SKIP() << "no puzzle data at " << testing::DataPath("top1465.txt");
  InitGridModel();
  for (const auto& c : cases) {
    LoadBoardWithCandidates(c.puzzle);
    ExpectRoundTrip();
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, CopyThenImportTest,
                         ::testing::Values(RoundTripCase{"GridFormat", CopyGrid},
                                           RoundTripCase{"SingleLineFormat", CopyLine}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MessageCase {
  const char* name;
  ImportSource source;
  int n;  // 0: the no-data message
  const char* expect;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class ShortTextTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ShortTextTest, Asks) {
  const MessageCase& p = GetParam();
  // A count of 0 has a message of its own, as there is nothing to continue with and so no question
  // to put.
  EXPECT_EQ(p.n == 0 ? NoDataMessage(p.source) : ShortTextQuestion(p.source, p.n), p.expect);
}

// One cell is worded as "the first cell" without a number; larger counts are written out. The
// carriage return splits the text into two lines.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShortTextTest,
    ::testing::Values(
        MessageCase{"ClipboardOneCell", ImportSource::kClipboard, 1,
                    "The clipboard only has enough data to complete the first cell.\rDo you want to continue anyway?"},
        MessageCase{"ClipboardThreeCells", ImportSource::kClipboard, 3,
                    "The clipboard only has enough data to complete the first 3 cells.\rDo you want to continue "
                    "anyway?"},
        MessageCase{"ClipboardNoCell", ImportSource::kClipboard, 0,
                    "The clipboard doesn't have enough data to complete any cells."},
        MessageCase{"TypedOneCell", ImportSource::kTextString, 1,
                    "There's only enough data to complete the first cell.\rDo you want to continue anyway?"},
        MessageCase{"TypedEightyCells", ImportSource::kTextString, 80,
                    "There's only enough data to complete the first 80 cells.\rDo you want to continue anyway?"},
        MessageCase{"TypedNoCell", ImportSource::kTextString, 0, "There's not enough data to complete any cells."}),
    [](const auto& info) { return std::string(info.param.name); });

// Tabs and line ends are kept, even next to a trimmed space: "  1 2\r\n " loses three spaces and
// keeps its line end. Text made of spaces becomes empty, which lets the import treat it like no
// input.
TEST(TrimSpacesTest, RemovesOnlySpacesAtTheEnds) {
  EXPECT_EQ(TrimSpaces("  1 2\r\n "), "1 2\r\n");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces("\t1\t"), "\t1\t");
}

struct ImportCase {
  const char* name;
  ImportSource source;
  std::string text;
  // 6 is yes and 7 is no. The cases where no question comes up still give a reply, which must then
  // have no effect.
  int reply;            // the user's answer to a question
  bool start;           // whether the new puzzle is to be started
  const char* message;  // the question or message shown, "" for none
  int answer;           // Answer afterwards; 0 when left alone
  std::string board;    // the cells afterwards, as cell texts
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class ImportTest : public ::testing::TestWithParam<ImportCase> {};

// The board in place before each import. Its cell with three candidates shows that a refused
// import restores more than single digits.
const char* kOldBoard = "9 8 7 123 . . 5";

TEST_P(ImportTest, TakesTheText) {
  const ImportCase& p = GetParam();
  InitGridModel();
  SetHistoryStartValues();
  testing::LoadCells(kOldBoard);
  // The object is not handed to the import, so it has to be alive before the call for the messages
  // to reach it.
  testing::RecordingUi ui;
  ui.answer = p.reply;
  // Starting from 0, a value neither reply uses, shows whether the import wrote an answer.
  std::int32_t answer = 0;
  EXPECT_EQ(ImportPuzzleText(p.text, p.source, answer), p.start);
  EXPECT_EQ(answer, p.answer);
  EXPECT_EQ(GridToCells(Grid), Normal(p.board));
  if (*p.message) {
    // This has to stop the test on failure, because the next lines read the first message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, p.message);
    // Questions are told apart from plain messages by their ending, and the two kinds must carry
    // different styles.
    const bool question = std::string(p.message).ends_with("anyway?");
    EXPECT_EQ(ui.messages[0].style, question ? 4 + 32 + 256 : 0);
    EXPECT_EQ(ui.messages[0].title, "Quillmere");
  } else {
    EXPECT_TRUE(ui.messages.empty());
  }
  // The trimmed text is left in Msg whatever the outcome, also after a refusal or with no usable
  // data.
  EXPECT_EQ(Msg, std::string(TrimSpaces(p.text)));
}

// A full puzzle is taken without a question, so the answer stays 0. Text without a single cell
// gives a message and the answer 7, although the prepared reply is 6. Blank typed text ends
// silently with the answer untouched, while an empty clipboard does give the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportTest,
    ::testing::Values(
        ImportCase{"WholePuzzle", ImportSource::kClipboard, "  " + kPuzzle + "  ", 6, true, "", 0, PuzzleCells()},
        ImportCase{"ThreeCellsYes", ImportSource::kClipboard, "1 2 3", 6, true,
                   "The clipboard only has enough data to complete the first 3 cells.\rDo you want to continue "
                   "anyway?",
                   6, "1 2 3"},
        ImportCase{"ThreeCellsNo", ImportSource::kClipboard, "1 2 3", 7, false,
                   "The clipboard only has enough data to complete the first 3 cells.\rDo you want to continue "
                   "anyway?",
                   7, kOldBoard},
        ImportCase{"OneTypedCellNo", ImportSource::kTextString, "7", 7, false,
                   "There's only enough data to complete the first cell.\rDo you want to continue anyway?", 7,
                   kOldBoard},
        ImportCase{"EmptyClipboard", ImportSource::kClipboard, "", 6, false,
                   "The clipboard doesn't have enough data to complete any cells.", 7, kOldBoard},
        ImportCase{"GarbageClipboard", ImportSource::kClipboard, "no puzzle here", 6, false,
                   "The clipboard doesn't have enough data to complete any cells.", 7, kOldBoard},
        ImportCase{"BinaryJunkClipboard", ImportSource::kClipboard, std::string("\0\x01\xfe\x7f", 4), 6, false,
                   "The clipboard doesn't have enough data to complete any cells.", 7, kOldBoard},
        ImportCase{"GarbageTyped", ImportSource::kTextString, "abc", 6, false,
                   "There's not enough data to complete any cells.", 7, kOldBoard},
        ImportCase{"NothingTyped", ImportSource::kTextString, "", 6, false, "", 0, kOldBoard},
        ImportCase{"OnlySpacesTyped", ImportSource::kTextString, "   ", 6, false, "", 0, kOldBoard}),
    [](const auto& info) { return std::string(info.param.name); });

// The reading clears the entire board before the question is asked, and a no restores just the 81
// cells. Whatever row 0 or column 0 held is lost, so nothing that must outlive a refused import
// can be kept there.
TEST(ImportTest, NoBringsBackTheCellsButNotRowAndColumnZero) {
  InitGridModel();
  SetHistoryStartValues();
  testing::LoadCells(kOldBoard);
  Grid[0][3] = 0x55;
  testing::RecordingUi ui;
  ui.answer = 7;
  std::int32_t answer = 0;
  EXPECT_FALSE(ImportPuzzleText("1 2", ImportSource::kClipboard, answer));
  EXPECT_EQ(Grid[0][3], 0);
  EXPECT_EQ(GridToCells(Grid), Normal(kOldBoard));
}

}  // namespace
}  // namespace quill
