// The board a mode-0 scan last looked at without changing anything. On that
// board no unit (or digit) gave the scan an action, and what a scan does in
// one unit (or with one digit) follows from that unit's cells (that digit's
// cells) alone, so a later call may pass over the units and digits whose
// cells are still as they were. The solver's passes call each scan again
// after every change elsewhere, mostly with a few cells changed.
#pragma once

#include <cstdint>

#include "engine/grid.h"

namespace quill {

// Candidates and the given bit of each cell, by cell index
// (column - 1) * 9 + (row - 1).
struct Board {
  CellWord word[81];

  void TakeGrid();
};

class QuietBoard {
 public:
  // The board in `start`, on which the scan with `setting` (whatever else
  // decides its finds, such as IncludeSingles) changed nothing.
  void Remember(const Board& start, int setting);

  // Bit u for each unit whose cells hold the same words on `board` as on the
  // remembered board; none when there is none or it was for another setting.
  std::uint32_t SameUnits(const Board& board, int setting) const;

  // The digits whose cells (where either board holds the digit) are alike
  // on both boards, candidate and given bit; none as above.
  CellWord SameDigits(const Board& board, int setting) const;

 private:
  bool valid_ = false;
  int setting_ = 0;
  Board board_ = {};
};

// Bit u for each unit whose cells hold the same words on both boards.
std::uint32_t UnitsAlike(const Board& a, const Board& b);

// The digit bits of the cells whose words differ (all digits either holds
// where the given bit differs).
CellWord DigitsChanged(const Board& a, const Board& b);

}  // namespace quill
