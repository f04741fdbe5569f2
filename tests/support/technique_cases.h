// Table-driven checks of a technique routine's texts, highlights and
// selection in modes 2 to 5 on small boards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/grid.h"
#include "engine/technique.h"
#include "engine/units.h"
#include "support/engine_state.h"

namespace quill::testing {

using Cells = std::set<std::pair<int, int>>;  // (column, row)

// Gives a cell the digits of `digits` ("29") as its candidates.
inline void Marks(int column, int row, const char* digits, bool given = false) {
  CellWord word = given ? CellGiven : 0;
  for (const char* p = digits; *p; ++p) word |= Pow2[*p - '0'];
  Grid[column][row] = word;
}
inline void Given(int column, int row, int digit) { Grid[column][row] = CellGiven | Pow2[digit]; }
inline void Placed(int column, int row, int digit) { Grid[column][row] = Pow2[digit]; }
inline void FillOpen() {  // every cell still 0 gets all nine candidates
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (!Grid[c][r]) Grid[c][r] = CellCandidates;
}
// Gives one digit to the listed (column, row) cells, then fills the rest.
inline void GivensThenOpen(int digit, std::initializer_list<std::pair<int, int>> cells) {
  for (const auto& [c, r] : cells) Given(c, r, digit);
  FillOpen();
}

// Digit 1 placed at [B2], [C8], [E4] and [H6]: in column A only [A5] is left
// for it (a hidden single that no earlier unit shows).
inline void HiddenOneAtA5() { GivensThenOpen(1, {{2, 2}, {3, 8}, {5, 4}, {8, 6}}); }

inline Cells CellsWith(CellWord bit) {
  Cells cells;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (Grid[c][r] & bit) cells.insert({c, r});
  return cells;
}
inline Cells UnitCells(std::initializer_list<int> units) {
  Cells cells;
  for (const int u : units)
    for (const CellRef cell : Units.unit[u]) cells.insert({cell.column, cell.row});
  return cells;
}

// Msg and MsgTitle hold these before each call, so appending and replacing
// can be told apart.
inline constexpr const char* kMsgBefore = "<";
inline constexpr const char* kTitleBefore = "old title";

struct TextCase {
  const char* name;
  void (*board)();
  int mode;
  std::pair<int, int> selected;  // (0, 0): none
  std::string msg;               // expected Msg after the call
  std::string title;             // expected MsgTitle after the call
  Cells highlight_a;
  Cells highlight_b;
};

inline std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

using Routine = void (*)(int mode, std::int32_t& changed);

// Runs a case and checks texts, highlights and (mode 5) the selection.
inline void CheckTextCase(const TextCase& tc, Routine routine) {
  ResetEngineState();
  tc.board();
  if (tc.selected.first) Grid[tc.selected.first][tc.selected.second] |= CellSelected;
  Msg = kMsgBefore;
  MsgTitle = kTitleBefore;
  std::int32_t changed = 0;
  routine(tc.mode, changed);
  EXPECT_EQ(Msg, tc.msg);
  EXPECT_EQ(MsgTitle, tc.title);
  EXPECT_EQ(CellsWith(CellHighlightA), tc.highlight_a);
  EXPECT_EQ(CellsWith(CellHighlightB), tc.highlight_b);
  EXPECT_EQ(changed, 0);
  if (tc.mode == kHint3 && tc.msg != kMsgBefore) {
    EXPECT_EQ(CellsWith(CellSelected).size(), 1u);
  }
}

// Names the instances of a table by their cases.
inline std::string CaseName(const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; }

// A technique test starting from the start state, with a Changed to pass.
class TechniqueTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineState(); }
  std::int32_t changed = 0;
};

// The explanation texts are appended to what Msg held.
inline std::string Appended(const std::string& text) { return kMsgBefore + text; }

}  // namespace quill::testing
