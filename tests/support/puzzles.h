// Reads the shared puzzle sets ("puzzle:count:solution" a line) and puts
// puzzles into the grid.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "support/marks.h"

namespace quill::testing {

struct PuzzleCase {
  std::string puzzle;    // 81 characters, '.' or '0' empty, row by row
  int count = 0;         // solutions, 26 = more than 25
  std::string solution;  // 81 digits, empty when count is 0
};

inline std::string DataPath(const std::string& file) { return std::string(QUILL_DATA_DIR) + "/" + file; }

// The cases of a data file, at most `limit` (0: all); empty when the file is absent.
inline std::vector<PuzzleCase> LoadPuzzles(const std::string& file, std::size_t limit = 0) {
  std::vector<PuzzleCase> cases;
  std::ifstream in(DataPath(file));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto a = line.find(':');
    const auto b = line.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    cases.push_back({line.substr(0, a), std::stoi(line.substr(a + 1, b - a - 1)), line.substr(b + 1)});
    if (limit && cases.size() == limit) break;
  }
  return cases;
}

// Clears the grid and puts an 81-character puzzle into it: digits become
// givens; other cells get all nine candidates when `pencil` is set.
inline void LoadGrid(const std::string& puzzle, bool pencil = true) {
  for (auto& column : Grid)
    for (auto& word : column) word = 0;
  for (int i = 0; i < 81 && i < static_cast<int>(puzzle.size()); ++i) {
    const int row = i / 9 + 1, column = i % 9 + 1;
    const char ch = puzzle[i];
    if (ch >= '1' && ch <= '9')
      Grid[column][row] = CellGiven | Pow2[ch - '0'];
    else if (pencil)
      Grid[column][row] = CellCandidates;
  }
}

// The grid's placed digits, row by row ('.' for a cell not holding one digit).
inline std::string GridDigits() {
  std::string text;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      char ch = '.';
      for (int d = 1; d <= 9; ++d)
        if ((Grid[c][r] & CellCandidates) == Pow2[d]) ch = static_cast<char>('0' + d);
      text += ch;
    }
  return text;
}

// The first cell, row by row, that lacks its digit of `solution` (as "C5"),
// or "" when every cell holds it.
inline std::string FirstLostDigit(const std::string& solution) {
  for (int i = 0; i < 81; ++i) {
    const int column = i % 9 + 1, row = i / 9 + 1;
    if (!(Grid[column][row] & Pow2[solution[i] - '0'])) return CellName(column, row);
  }
  return "";
}

// Gives the first cell (cell order) with more than one candidate its digit
// of `solution`, keeping the cell's other bits; false when there is none.
inline bool PlaceOneTrueDigit(const std::string& solution) {
  for (int column = 1; column <= 9; ++column)
    for (int row = 1; row <= 9; ++row)
      if (CountCandidates(column, row) > 1) {
        Grid[column][row] = (Grid[column][row] & ~CellCandidates) | Pow2[solution[(row - 1) * 9 + column - 1] - '0'];
        return true;
      }
  return false;
}

}  // namespace quill::testing
