#include "engine/chains/chain_walk.h"

#include "engine/names.h"

namespace quill {

bool PeerCell(int column, int row, int s, int& peer_column, int& peer_row) {
  if (s < 9) {
    peer_column = column;
    peer_row = s + 1;
    return peer_row != row;
  }
  if (s < 18) {
    peer_column = s - 8;
    peer_row = row;
    return peer_column != column;
  }
  UnitCell(column, row, 2, s - 18, peer_column, peer_row);
  return peer_column != column && peer_row != row;
}

void UnitCell(int column, int row, int unit, int i, int& cell_column, int& cell_row) {
  switch (unit) {
    case 0:
      cell_column = column;
      cell_row = i + 1;
      break;
    case 1:
      cell_column = i + 1;
      cell_row = row;
      break;
    default:
      cell_column = BoxStart[column] + i / 3;
      cell_row = BoxStart[row] + i % 3;
      break;
  }
}

void RecordChain(const ChainWalk& w, int kind, CellWord odd_highlight, CellWord even_highlight) {
  for (int k = 1; k <= w.n; ++k) {
    FoundCol[k] = w.ChainCol[k];
    FoundRow[k] = w.ChainRow[k];
    Grid[w.ChainCol[k]][w.ChainRow[k]] |= k % 2 ? odd_highlight : even_highlight;
  }
  FoundCol[0] = w.n;
  FoundRow[0] = kind;
}

std::string ChainCellNames(const ChainWalk& w, int first, int step) {
  std::string names;
  for (int k = first; k <= w.n; k += step) names += "  " + FormatCoordinates(w.ChainCol[k], w.ChainRow[k]);
  return names;
}

std::string EndsConflictText(int column, int row, int digit, const ChainWalk& w) {
  return "Cell " + FormatCoordinates(column, row) + " contains a " + Digit(digit) +
         " which conflicts with the ends of the following chained cells:" + CR + ChainCellNames(w);
}

void SetHint(Text which, const std::string& line, int digit) {
  Msg = line;
  if (which == Text::kHint2) Msg += CR + std::string("It involves the number ") + Digit(digit);
}

}  // namespace quill
