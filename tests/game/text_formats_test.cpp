/*
 * Checks the two text forms of a board: a framed grid of thirteen lines and a single line of 81
 * cells. Each case loads a board from a short text, formats it through a mask of digits to show
 * and compares the result. The mask matters twice, since it decides which digits appear and,
 * through them, how wide the cells are or whether spaces are needed.
 */
#include "game/text_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board_cells.h"

namespace quill {
namespace {

using testing::Cells;
using testing::LoadCells;

// Bit d stands for digit d and bit 0 is unused, so 0x3FE shows 1 to 9 and 0x10 shows the 4 alone.
constexpr CellWord kAllDigits = 0x3FE;

// Splits at CR LF and drops the separators. Text left after the last CR LF is not returned as a
// line but fails the check on start.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
  return lines;
}

struct GridCase {
  const char* name;
  std::string board;
  CellWord filter;
  char empty;
  int width;           // the expected cell width w
  int line;            // a line to check, 0..12
  const char* expect;  // that line
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridFormatTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridFormatTest, DrawsThirteenLinesOfOneWidth) {
  const GridCase& p = GetParam();
  InitGridModel();
  LoadCells(p.board);
  const std::vector<std::string> lines = Lines(GridFormat(Grid, p.filter, p.empty));
  ASSERT_EQ(lines.size(), 13u);
  // Each of the three blocks is a bar, a space and three cells followed by a space, 3w + 5
  // characters; the closing bar brings the sum to 9w + 16, or 25 for w = 1.
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 9u * p.width + 16) << line;
  for (int border : {0, 4, 8, 12}) EXPECT_EQ(lines[border], lines[0]);
  EXPECT_EQ(lines[p.line], p.expect);
}

// The width is that of the longest cell after filtering, and at least 1. With mask 0x10 the cell
// 1239 shows nothing and 48 shows 4, so the width stays 1; 127 under the full mask widens every
// cell of the board to 3, in rows without digits too.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridFormatTest,
    ::testing::Values(
        GridCase{"EmptyBoardCopy", "", kAllDigits, '.', 1, 1, "| . . . | . . . | . . . |"},
        GridCase{"EmptyBoardTextGrid", "", kAllDigits, '0', 1, 11, "| 0 0 0 | 0 0 0 | 0 0 0 |"},
        GridCase{"BorderOfWidthOne", "4 1 . . 8", kAllDigits, '.', 1, 0, "+-------+-------+-------+"},
        GridCase{"FirstRowOfExample", "4 1 . . 8", kAllDigits, '.', 1, 1, "| 4 1 . | . 8 . | . . . |"},
        GridCase{"ThreeDigitCellWidens", "127 4", kAllDigits, '.', 3, 1,
                 "| 127 4   .   | .   .   .   | .   .   .   |"},
        GridCase{"BorderOfWidthThree", "127", kAllDigits, '.', 3, 0,
                 "+-------------+-------------+-------------+"},
        GridCase{"TextGridOfWidthThree", "127", kAllDigits, '0', 3, 2,
                 "| 0   0   0   | 0   0   0   | 0   0   0   |"},
        GridCase{"AllNineCandidates", "123456789", kAllDigits, '.', 9, 1,
                 "| 123456789 .         .         | .         .         .         | .         .         .         |"},
        GridCase{"IsolatedViewOfFour", "4 14 1234 5 . 45", 0x10, '.', 1, 1, "| 4 4 4 | . . 4 | . . . |"},
        GridCase{"HiddenCandidatesDoNotWiden", "_1 1239 48", 0x10, '.', 1, 1, "| . . 4 | . . . | . . . |"},
        GridCase{"RowsFourToSixAfterSecondBorder", Cells(".", 27) + "9", kAllDigits, '.', 1, 5,
                 "| 9 . . | . . . | . . . |"}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected text covers all 81 cells, so its run of dots is 81 less the cells written out
// before it.
struct LineCase {
  const char* name;
  std::string board;
  CellWord view;
  std::string expect;  // without the CR LF
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SingleLineFormatTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SingleLineFormatTest, Writes) {
  const LineCase& p = GetParam();
  InitGridModel();
  LoadCells(p.board);
  EXPECT_EQ(SingleLineFormat(Grid, p.view), p.expect + "\r\n");
}

std::string Dots(int n) { return std::string(n, '.'); }

std::string Repeat(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// Spaces are needed when some cell shows several digits. Then neighbouring digit cells are kept
// apart and a dot separates by itself: 4 1 . 26 9 becomes "4 1.26 9". If that would leave no space
// at all, as 26.37 would, every cell is spaced instead, so that a reader can tell groups from
// single digits. The rule looks at the filtered cells, so 14 and 1234 seen through 0x10 count as
// single digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleLineFormatTest,
    ::testing::Values(
        LineCase{"EmptyBoard", "", kAllDigits, Dots(81)},
        LineCase{"SpaceBetweenDigitsNoneAfterDot", "4 1 . 26 9", kAllDigits, "4 1.26 9" + Dots(76)},
        LineCase{"SingleDigitsLoseTheirSpaces", "4 1 . . 8", kAllDigits, "41..8" + Dots(76)},
        LineCase{"IsolatedViewIs81Characters", "4 14 1234 5 . 45", 0x10, "444..4" + Dots(75)},
        LineCase{"CellOutsideViewIsDot", "37 4", 0x10, ".4" + Dots(79)},
        LineCase{"MultiDigitAfterDigitKeepsItsSpace", Cells("5", 80) + "19", kAllDigits,
                 Repeat("5 ", 80) + "19"},
        // Candidates that never follow a digit: without spaces the copy would
        // read back as one cell per digit.
        LineCase{"MultiDigitOnlyAfterDotsGetsSeparators", Cells(".", 80) + "19", kAllDigits,
                 Repeat(". ", 80) + "19"},
        LineCase{"NoAdjacentGroupsGetsSeparators", "26 . 37", kAllDigits,
                 "26 . 37" + Repeat(" .", 78)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
