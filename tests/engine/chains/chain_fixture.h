// Small pencil-mark grids for the chain and wing technique tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/grid.h"
#include "engine/names.h"
#include "engine/options.h"
#include "engine/technique.h"

namespace quill::testing {

// Candidate bits of a digit string: "135" -> digits 1, 3 and 5.
inline CellWord Digits(const std::string& digits) {
  CellWord word = 0;
  for (char ch : digits) word |= Pow2[ch - '0'];
  return word;
}

// Every cell 1..9 x 1..9 holds exactly these candidates, no other bit.
inline void FillGrid(const std::string& digits) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = Digits(digits);
}

inline void Put(int column, int row, const std::string& digits) { Grid[column][row] = Digits(digits); }

inline std::string Name(int column, int row) { return FormatCoordinates(column, row); }

// The cells whose words hold `bit`, as names in cell order.
inline std::string CellsWith(CellWord bit) {
  std::string names;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & bit) names += Name(c, r);
  return names;
}

// ChainRecord as text: "count kind: cells in order".
inline std::string Recorded() {
  std::string text = std::to_string(FoundCol[0]) + " " + std::to_string(FoundRow[0]) + ":";
  for (int k = 1; k <= FoundCol[0] && k <= 81; ++k) text += Name(FoundCol[k], FoundRow[k]);
  return text;
}

inline std::string Lines(std::string text) {
  for (char& ch : text)
    if (ch == CR) ch = '|';
  return text;
}

// Start state: the grid model, cell names "[C7]" style, every chain limit 81.
class ChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGridModel();
    ColumnFormat = 1;
    RowFormat = 0;
    CoordSeparator = 0;
    CoordBrackets = 3;
    CoordRowFirst = 0;
    MaxSinglesLinks = MaxRPLinks = MaxXYLinks = 81;
    Msg.clear();
    MsgTitle.clear();
  }

  // A copy of the 100 cell words, to compare against.
  struct Snapshot {
    GridArray cells;
  };
  static Snapshot Take() {
    Snapshot s;
    for (int c = 0; c <= 9; ++c)
      for (int r = 0; r <= 9; ++r) s.cells[c][r] = Grid[c][r];
    return s;
  }
  static bool Unchanged(const Snapshot& s) {
    for (int c = 0; c <= 9; ++c)
      for (int r = 0; r <= 9; ++r)
        if (s.cells[c][r] != Grid[c][r]) return false;
    return true;
  }

  std::int32_t changed = 0;
};

}  // namespace quill::testing
