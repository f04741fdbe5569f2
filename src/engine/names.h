// Names of cells, columns, rows and boxes in the configured label style, as
// the explanations and hints write them.
#pragma once

#include <string>

namespace quill {

std::string ColumnLabel(int column);
std::string RowLabel(int row);
std::string FormatCoordinates(int column, int row);  // "[C7]" with the start values
std::string BoxName(int column, int row);            // "upper-left" .. "lower-right"

}  // namespace quill
