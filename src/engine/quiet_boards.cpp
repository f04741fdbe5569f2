/*
 * Compares a board with a remembered one to tell which units and digits stayed the same. TakeGrid
 * keeps only the given flag and candidates, so colors and highlights never count as a change.
 */
#include "engine/quiet_boards.h"

#include "engine/units.h"

namespace quill {

void Board::TakeGrid() {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) word[(c - 1) * 9 + r - 1] = Grid[c][r] & (CellCandidates | CellGiven);
}

std::uint32_t UnitsAlike(const Board& a, const Board& b) {
  std::uint32_t units = (1u << kUnitCount) - 1;
  for (const CellRef cell : Units.order) {
    const int i = (cell.column - 1) * 9 + cell.row - 1;
    if (a.word[i] == b.word[i]) continue;
    // One differing cell rules out every unit it lies in.
    for (const int u : Units.units[cell.column][cell.row]) units &= ~(1u << u);
  }
  return units;
}

CellWord DigitsChanged(const Board& a, const Board& b) {
  CellWord digits = 0;
  for (int i = 0; i < 81; ++i) {
    const CellWord diff = a.word[i] ^ b.word[i];
    // Candidates 2 and 5 reduced to 5 report only 2. If the given flag differs, all digits of both
    // words count, even when the candidates are equal.
    digits |= diff & CellGiven ? (a.word[i] | b.word[i]) : diff;
  }
  return digits & CellCandidates;
}

void QuietBoard::Remember(const Board& start, int setting) {
  valid_ = true;
  setting_ = setting;
  board_ = start;
}

std::uint32_t QuietBoard::SameUnits(const Board& board, int setting) const {
  // The result 0 means that no unit can be taken as unchanged, as after a different setting.
  return valid_ && setting == setting_ ? UnitsAlike(board, board_) : 0;
}

CellWord QuietBoard::SameDigits(const Board& board, int setting) const {
  return valid_ && setting == setting_ ? CellCandidates & ~DigitsChanged(board, board_) : 0;
}

}  // namespace quill
