/*
 * Turns a finished chain walk into the record kept in FoundCol and FoundRow, and into the text of
 * hints and explanations.
 */
#include "engine/chains/chain_walk.h"

#include "engine/names.h"

namespace quill {

void RecordChain(const ChainWalk& w, int kind, CellWord odd_highlight, CellWord even_highlight) {
  for (int k = 1; k <= w.n; ++k) {
    FoundCol[k] = w.ChainCol[k];
    FoundRow[k] = w.ChainRow[k];
    // The highlight is added to the cell's other bits, so its candidates and marks stay.
    Grid[w.ChainCol[k]][w.ChainRow[k]] |= k % 2 ? odd_highlight : even_highlight;
  }
  // Element 0 holds the chain length in FoundCol and the kind in FoundRow.
  FoundCol[0] = w.n;
  FoundRow[0] = kind;
}

std::string ChainCellNames(const ChainWalk& w, int first, int step) {
  std::string names;
  // With n = 5, first 2 and step 2 name cells 2 and 4; step must be positive for the loop to end.
  for (int k = first; k <= w.n; k += step) names += "  " + FormatCoordinates(w.ChainCol[k], w.ChainRow[k]);
  return names;
}

std::string EndsConflictText(int column, int row, int digit, const ChainWalk& w) {
  return "Cell " + FormatCoordinates(column, row) + " contains a " + Digit(digit) +
         " which conflicts with the ends of the following chained cells:" + CR + ChainCellNames(w);
}

bool WriteDigitHint(Text which, const std::string& line, int digit) {
  return WriteHint(which, line, "It involves the number " + Digit(digit));
}

}  // namespace quill
