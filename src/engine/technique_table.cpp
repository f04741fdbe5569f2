#include "engine/technique_table.h"

#include "engine/eliminations.h"
#include "engine/intersections.h"
#include "engine/singles.h"
#include "engine/technique.h"

namespace quill {
namespace {

// The "stop" between the routines of one technique.
bool MsgWritten() { return !Msg.empty(); }

}  // namespace

bool RunAlertTechnique(int n, int mode, std::int32_t& changed) {
  switch (n) {
    case kNakedSingles:
      FindUnplacedLastCandidate(mode, changed);
      if (MsgWritten()) return true;
      FindUnplacedNakedSingle(mode, changed);
      break;
    case kHiddenSingles:
      FindHiddenSingles(mode, changed);
      break;
    case kIntersections:
      FindIntersections(mode, changed);
      break;
    default:
      break;
  }
  return MsgWritten();
}

void RunSolverTechnique(int n, int solveMode, std::int32_t& changed) {
  switch (n) {
    case kNakedSingles:
      if (solveMode == 0) {
        FindUnplacedLastCandidate(kApply, changed);
        if (changed != -1) FindUnplacedNakedSingle(kApply, changed);
        if (changed != -1) EliminateSingles(kApply, changed);
      } else {
        EliminateSingles(kApply, changed);
      }
      break;
    case kHiddenSingles:
      FindHiddenSingles(kApply, changed);
      if (changed != -1) FindHiddenSinglesInMarks(kApply, changed);
      break;
    case kNakedPairs:
      EliminateNakedPairs(kApply, changed);
      break;
    case kIntersections:
      FindIntersections(kApply, changed);
      break;
    default:
      break;
  }
}

}  // namespace quill
