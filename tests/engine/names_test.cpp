/*
 * Checks how cells, columns, rows and boxes are named in text. The formatting routines read their
 * style from option globals, so a test sets the options it depends on before calling them. Nothing
 * puts the options back afterwards, so a new test must not count on start values.
 */
#include "engine/names.h"

#include <gtest/gtest.h>

#include "engine/options.h"

namespace quill {
namespace {

// Column and row formats are 0 digit, 1 capital letter, 2 small letter, 3 and 4 a C/R or c/r
// prefix. A nonzero row_first puts the row part in front.
struct NameCase {
  int column_format, row_format, separator, brackets, row_first;
  int column, row;
  const char* expected;
};

class FormatCoordinatesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FormatCoordinatesTest, Names) {
  const NameCase& p = GetParam();
  ColumnFormat = p.column_format;
  RowFormat = p.row_format;
  CoordSeparator = p.separator;
  CoordBrackets = p.brackets;
  CoordRowFirst = p.row_first;
  EXPECT_EQ(FormatCoordinates(p.column, p.row), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FormatCoordinatesTest,
    ::testing::Values(
        NameCase{1, 0, 0, 3, 0, 3, 7, "[C7]"},   // start values
        NameCase{1, 0, 0, 3, 0, 9, 1, "[J1]"},   // no letter I
        NameCase{2, 2, 0, 0, 0, 9, 8, "jh"},
        NameCase{3, 3, 1, 1, -1, 3, 7, "(R7,C3)"},
        NameCase{4, 4, 2, 2, 0, 1, 9, "{c1-r9}"},
        NameCase{0, 0, 3, 4, 0, 5, 6, "<5/6>"},
        NameCase{0, 0, 0, 0, 0, 3, 7, "37"},
        NameCase{1, 0, 0, 3, -1, 3, 7, "[7C]"},  // row first keeps each part's style
        NameCase{0, 1, 0, 3, 0, 2, 9, "[2J]"},
        NameCase{9, 0, 9, 9, 0, 3, 7, "7"}));    // unknown codes give empty parts

TEST(LabelTest, ColumnAndRowLabels) {
  ColumnFormat = 1;
  EXPECT_EQ(ColumnLabel(9), "J");
  EXPECT_EQ(ColumnLabel(8), "H");
  ColumnFormat = 2;
  EXPECT_EQ(ColumnLabel(9), "j");
  RowFormat = 3;
  EXPECT_EQ(RowLabel(4), "R4");
  RowFormat = 4;
  EXPECT_EQ(RowLabel(4), "r4");
}

TEST(BoxNameTest, EveryCellOfEachBox) {
  const char* names[3][3] = {{"upper-left", "upper-center", "upper-right"},
                             {"center-left", "center", "center-right"},
                             {"lower-left", "lower-center", "lower-right"}};
  // The table is indexed by band of rows, then of columns: column 9, row 1 gives names[0][2],
  // "upper-right".
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      EXPECT_EQ(BoxName(c, r), names[(r - 1) / 3][(c - 1) / 3]) << c << "," << r;
}

}  // namespace
}  // namespace quill
