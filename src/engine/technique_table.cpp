#include "engine/technique_table.h"

#include "engine/eliminations.h"
#include "engine/fish.h"
#include "engine/intersections.h"
#include "engine/singles.h"
#include "engine/subsets.h"
#include "engine/technique.h"

namespace quill {
namespace {

// The "stop" between the routines of one technique.
bool MsgWritten() { return !Msg.empty(); }

// The subset size of techniques 3..8 (naked pairs .. hidden quads) and the
// fish size of techniques 10..12 (X-wing .. Jellyfish).
int SubsetSize(int n) { return (n + 1) / 2; }
int FishSize(int n) { return n - 8; }

}  // namespace

bool RunAlertTechnique(int n, int mode, std::int32_t& changed) {
  switch (n) {
    case kNakedSingles:
      FindUnplacedLastCandidate(mode, changed);
      if (MsgWritten()) return true;
      FindUnplacedNakedSingle(mode, changed);
      if (MsgWritten()) return true;
      FindNakedSubsets(mode, changed, 1);
      break;
    case kHiddenSingles:
      FindHiddenSingles(mode, changed);
      if (MsgWritten()) return true;
      FindHiddenSubsets(mode, changed, 1);
      break;
    case kNakedPairs:
    case kNakedTriples:
    case kNakedQuads:
      FindNakedSubsets(mode, changed, SubsetSize(n));
      break;
    case kHiddenPairs:
    case kHiddenTriples:
    case kHiddenQuads:
      FindHiddenSubsets(mode, changed, SubsetSize(n));
      break;
    case kIntersections:
      FindIntersections(mode, changed);
      break;
    case kXWing:
    case kSwordfish:
    case kJellyfish:
      FindFishInColumns(mode, changed, FishSize(n));
      if (MsgWritten()) return true;
      FindFishInRows(mode, changed, FishSize(n));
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
    case kNakedTriples:
    case kNakedQuads:
      FindNakedSubsets(kApply, changed, SubsetSize(n));
      break;
    case kHiddenPairs:
    case kHiddenTriples:
    case kHiddenQuads:
      FindHiddenSubsets(kApply, changed, SubsetSize(n));
      break;
    case kIntersections:
      FindIntersections(kApply, changed);
      break;
    case kXWing:
    case kSwordfish:
    case kJellyfish:
      FindFishInColumns(kApply, changed, FishSize(n));
      FindFishInRows(kApply, changed, FishSize(n));
      break;
    default:
      break;
  }
}

}  // namespace quill
