/*
 * Builds the names of cells and boxes from column and row numbers. LabelPart makes one part in a
 * given style, and FormatCoordinates joins two of them with brackets and a separator. The settings
 * are read on each call, so a change shows in the next name. An index or style out of range gives
 * an empty part, not an error.
 */
#include "engine/names.h"

#include "engine/options.h"

namespace quill {
namespace {

// Brackets by CoordBrackets 0..4 and separators by CoordSeparator 0..3.
constexpr const char* kOpen[] = {"", "(", "{", "[", "<"};
constexpr const char* kClose[] = {"", ")", "}", "]", ">"};
constexpr const char* kSeparator[] = {"", ",", "-", "/"};

// One part of a cell name; the letter styles skip "I", so 9 is "J".
std::string LabelPart(int index, int style, char capital, char small) {
  if (index < 1 || index > 9) return {};
  const std::string digit(1, static_cast<char>('0' + index));
  switch (style) {
    case 0: return digit;
    case 1: return std::string(1, index == 9 ? 'J' : static_cast<char>('A' + index - 1));
    case 2: return std::string(1, index == 9 ? 'j' : static_cast<char>('a' + index - 1));
    // digit is a std::string, so this joins text and does not add character codes: 'C' and 7 give
    // "C7".
    case 3: return capital + digit;
    case 4: return small + digit;
    default: return {};
  }
}

}  // namespace

std::string ColumnLabel(int column) { return LabelPart(column, ColumnFormat, 'C', 'c'); }

std::string RowLabel(int row) { return LabelPart(row, RowFormat, 'R', 'r'); }

std::string FormatCoordinates(int column, int row) {
  // A setting out of range falls back to 0, which keeps the table index valid.
  const int b = CoordBrackets >= 1 && CoordBrackets <= 4 ? CoordBrackets : 0;
  const int s = CoordSeparator >= 1 && CoordSeparator <= 3 ? CoordSeparator : 0;
  const std::string col = ColumnLabel(column);
  const std::string row_part = RowLabel(row);
  const bool row_first = CoordRowFirst != 0;
  return kOpen[b] + (row_first ? row_part : col) + kSeparator[s] + (row_first ? col : row_part) +
         kClose[b];
}

// Takes any cell of the box. The middle band already supplies "center", so (5,5) gives "center"
// while (5,2) gives "upper-center".
std::string BoxName(int column, int row) {
  const bool middle_band = row >= 4 && row <= 6;
  std::string name = row > 6 ? "lower" : middle_band ? "center" : "upper";
  if (column <= 3)
    name += "-left";
  else if (column > 6)
    name += "-right";
  else if (!middle_band)
    name += "-center";
  return name;
}

}  // namespace quill
