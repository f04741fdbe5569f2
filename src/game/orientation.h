// Flip, mirror and the quarter turns of the whole board. Every bit of a cell
// moves with it, and so do the cells of the drawn chain (ChainRecord).
#pragma once

namespace quill {

enum class Orientation { kFlip, kMirror, kRotateLeft, kRotateRight };

// Moves cells 1..9 x 1..9 of Grid and chain cells 1..FoundCol[0]; row 0,
// column 0 and the chain's count and kind stay. Stores no undo step.
void OrientGrid(Orientation move);

}  // namespace quill
