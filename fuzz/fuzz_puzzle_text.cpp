// Any text through both readings: no crash, no sanitizer report, and what a
// reading makes of it is a board the copy formats carry back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/grid.h"
#include "game/puzzle_text.h"
#include "game/text_formats.h"

namespace {

using namespace quill;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Cells beyond `filled` are empty, and a cell holds only given and candidate
// bits, a given exactly one candidate.
void CheckBoard(const GridArray& grid, int filled) {
  Check(filled >= 0 && filled <= 81);
  for (int n = 1; n <= 81; ++n) {
    const CellWord word = grid[(n - 1) % 9 + 1][(n - 1) / 9 + 1];
    Check((word & ~(CellGiven | CellCandidates)) == 0);
    Check(n <= filled || word == 0);
    Check(!(word & CellGiven) || CandidateCount(word) == 1);
  }
  for (int i = 0; i <= 9; ++i) Check(grid[0][i] == 0 && grid[i][0] == 0);
}

// A board read back from its copy is the same board, single digits as givens.
void CheckCopy(const GridArray& grid, const std::string& copy) {
  GridArray again;
  const int filled = ChooseReading(copy) == Reading::kGrouped ? GroupedReading(copy, again) : PlainReading(copy, again);
  Check(filled == 81);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const CellWord candidates = grid[c][r] & CellCandidates;
      Check(again[c][r] == (candidates | (CandidateCount(candidates) == 1 ? CellGiven : 0)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InitGridModel();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GridArray grid;
  CheckBoard(grid, GroupedReading(text, grid));
  CheckCopy(grid, GridFormat(grid, CellCandidates, '.'));
  CheckCopy(grid, SingleLineFormat(grid, CellCandidates));
  CheckBoard(grid, PlainReading(text, grid));
  const int filled = ReadPuzzleFile(text, grid);
  CheckBoard(grid, filled);
  (void)ChooseReading(text);
  return 0;
}
