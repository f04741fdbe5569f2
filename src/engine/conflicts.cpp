#include "engine/conflicts.h"

#include "engine/names.h"
#include "engine/technique.h"
#include "engine/units.h"

namespace quill {
namespace {

// The end of the explanation by unit kind [0..2]: column, row, box.
constexpr const char* kSameUnit[] = {" in the same column.", " in the same row.", " in the same box."};

}  // namespace

// Given-cell conflict: for each given cell O in cell order, looks through its
// column, then its row, then its box for another given sharing a digit with
// O; reports the partner (every pair is met from both sides).
std::int32_t CheckGivenConflicts(int mode) {
  std::int32_t result = 0;
  std::int32_t unused = 0;
  const int act_mode = mode == kApply ? kExplain : mode;  // nothing to apply
  for (const CellRef o : Units.order) {
    if (!(At(o) & CellGiven)) continue;
    const CellWord digits = CandidatesOf(At(o));
    for (const int u : Units.units[o.column][o.row]) {
      for (const CellRef p : Units.unit[u]) {
        if (p == o || !(At(p) & CellGiven) || !(At(p) & digits)) continue;
        result = -1;
        const auto describe = [&](Text text) {
          if (WriteHint(text, "There's a conflict with given cells.", UnitDetail(KindOfUnit(u)))) return;
          MsgTitle = "Conflict with given cells";
          Msg += "Cell " + FormatCoordinates(p.column, p.row) + " is a given cell" +
                 " which conflicts directly with the given cell " + FormatCoordinates(o.column, o.row) +
                 kSameUnit[static_cast<int>(KindOfUnit(u))];
          HighlightUnit(u, CellHighlightB);
          At(p) |= CellHighlightA;
          At(o) |= CellHighlightA;
        };
        if (ActOnTarget(act_mode, {p.column, p.row}, unused, describe)) return result;
      }
    }
  }
  return result;
}

}  // namespace quill
