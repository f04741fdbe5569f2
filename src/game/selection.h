// The selection commands: grow or replace the selection by the units of the
// cells already selected. They touch only CellSelected and, while they work,
// scratch marks A and B (bits 28 and 29).
#pragma once

namespace quill {

enum class SelectCommand { kColumn, kRow, kBox, kDomain, kPeers, kIntersection, kWholeGrid };

// Runs the command on the board; false when it needs a selection and none
// was there (nothing changed).
bool SelectCells(SelectCommand command);

}  // namespace quill
