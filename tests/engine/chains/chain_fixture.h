// Small pencil-mark grids for the chain and wing technique tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/grid.h"
#include "engine/names.h"
#include "engine/options.h"
#include "engine/technique.h"
#include "support/marks.h"
#include "support/technique_cases.h"

namespace quill::testing {

// Every cell holds `fill`, then the cells of `cells` theirs: "A1=123 B4=12",
// a cell named as the texts name it ("[A1]" column A, row 1); "!" before a
// name makes it a given.
inline void Board(const std::string& fill, const std::string& cells) {
  FillGrid(fill);
  std::size_t i = 0;
  while (i < cells.size()) {
    const bool given = cells[i] == '!';
    if (given) ++i;
    const int column = ColumnOfLetter(cells[i]);
    const int row = cells[i + 1] - '0';
    const std::size_t end = std::min(cells.find(' ', i), cells.size());
    Put(column, row, std::string_view(cells).substr(i + 3, end - i - 3), given);
    i = end + 1;
  }
}

// Fixtures with one find each. In every one the other cells hold no digit
// of the pattern, so nothing else has a find of that technique.

// Remote pairs: a chain of four {1,2} cells [A1] [A4] [C5] [H5]; only the
// crossing [H1] of its ends sees both ends without seeing two neighbours.
inline void FourCellRemotePair(const std::string& target) {
  FillGrid("3456789");
  for (auto [c, r] : {std::pair{1, 1}, {1, 4}, {3, 5}, {8, 5}}) Put(c, r, "12");
  Put(8, 1, target);
}

// XY-wing: the only bivalue cells are [A1] {1,2}, [B1] {2,3} and [C1] {1,3},
// a wing on 1 whose ends share row 1 and the top-left box; [E1] and [A2] hold 1.
inline void XYWing() {
  Board("456789", "A1=12 B1=23 C1=13 E1=145 A2=167");
}

// XY-chains: a chain of six on 1 from [A1] to [E2], met first in the scan,
// and a chain of four on 7 from [G5] to [J5], met later.
inline void SixThenFourXYChain() {
  Board("", "A1=12 A4=23 C6=34 C9=45 E9=56 E2=16 D1=178 G5=78 G8=89 J8=69 J5=67 H5=237");
}

// Singles chains: every cell holds every digit but 5, the cells listed hold
// all nine, so only 5 has conjugate pairs.
inline void FivesIn(std::initializer_list<std::pair<int, int>> cells) {
  FillGrid("12346789");
  for (auto [c, r] : cells) Put(c, r, "123456789");
}

// 5 in [A1] [A4] [G4] [H6] [H1]: an odd ring; the chain of five from [A1]
// ends in row 1, and its chain of four leaves out [H1] (the far crossing).
inline void FiveRing() { FivesIn({{1, 1}, {1, 4}, {7, 4}, {8, 6}, {8, 1}}); }

// Hinge wings on an otherwise empty grid: the hinge [A1] holds 1..size, wing
// {1, s} is cell first + s - 2 of the hinge's row or column, and cell 9
// there holds 1.
inline void HingeOnLine(int size, bool in_row, int first) {
  FillGrid("");
  std::string hinge;
  for (int d = 1; d <= size; ++d) hinge += static_cast<char>('0' + d);
  Put(1, 1, hinge);
  for (int s = 2; s <= size; ++s) {
    const int i = first + s - 2;
    Put(in_row ? i : 1, in_row ? 1 : i, std::string("1") + static_cast<char>('0' + s));
  }
  Put(in_row ? 9 : 1, in_row ? 1 : 9, "1");
}

inline std::string Name(int column, int row) { return FormatCoordinates(column, row); }

// The cells whose words hold `bit`, named as the texts name them, in cell
// order: "[A1][E9]".
inline std::string NamedCellsWith(CellWord bit) { return CellsWith(bit, Name, ""); }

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

// What an explanation leaves behind, as text: the selected cells, MsgTitle,
// Msg (CR as "|"), ChainRecord and the cells with highlights A and B.
// Everything a chain search may touch: the grid, the message and its title,
// the chain record, and what it said it changed.
struct Outcome {
  GridArray cells;
  std::string msg, title;
  int found_col[82], found_row[82];
  std::int32_t changed;

  static Outcome Take(std::int32_t changed = 0) {
    Outcome o;
    std::memcpy(o.cells, Grid, sizeof Grid);
    o.msg = Msg;
    o.title = MsgTitle;
    std::memcpy(o.found_col, FoundCol, sizeof FoundCol);
    std::memcpy(o.found_row, FoundRow, sizeof FoundRow);
    o.changed = changed;
    return o;
  }
  void Restore() const {
    std::memcpy(Grid, cells, sizeof Grid);
    Msg = msg;
    MsgTitle = title;
    std::memcpy(FoundCol, found_col, sizeof FoundCol);
    std::memcpy(FoundRow, found_row, sizeof FoundRow);
  }
  bool operator==(const Outcome& o) const {
    return std::memcmp(cells, o.cells, sizeof cells) == 0 && msg == o.msg && title == o.title &&
           std::memcmp(found_col, o.found_col, sizeof found_col) == 0 &&
           std::memcmp(found_row, o.found_row, sizeof found_row) == 0 && changed == o.changed;
  }
};

struct Explanation {
  std::string selected, title, msg, recorded, highlight_a, highlight_b;

  static Explanation Now() {
    return {NamedCellsWith(CellSelected), MsgTitle,        Lines(Msg),
            Recorded(),                   NamedCellsWith(CellHighlightA), NamedCellsWith(CellHighlightB)};
  }
  bool operator==(const Explanation&) const = default;
  friend void PrintTo(const Explanation& e, std::ostream* os) {
    *os << "\n  selected " << e.selected << "\n  title " << e.title << "\n  msg " << e.msg << "\n  recorded "
        << e.recorded << "\n  A " << e.highlight_a << "\n  B " << e.highlight_b;
  }
};

// A technique test (start state, cell names "[C7]" style) with every chain
// limit at 81.
class ChainTest : public TechniqueTest {
 protected:
  void SetUp() override {
    TechniqueTest::SetUp();
    MaxSinglesLinks = MaxRPLinks = MaxXYLinks = 81;
  }
};

}  // namespace quill::testing
