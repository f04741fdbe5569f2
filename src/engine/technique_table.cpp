#include "engine/technique_table.h"

#include "engine/chains/chains.h"
#include "engine/eliminations.h"
#include "engine/fish.h"
#include "engine/intersections.h"
#include "engine/options.h"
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
    case kXYWing:
      FindXYChains(mode, 3, 3, changed);
      break;
    case kRemotePairs:
      FindRemotePairs(mode, changed);
      break;
    case kXYChains:
      // Alerts take every chain at once; hints and explanations the shortest.
      if (mode == kAlert)
        FindXYChains(kAlert, 0, MaxXYLinks, changed);
      else
        FindShortestXYChains(mode, MaxXYLinks, changed);
      break;
    case kXYZWing:
      FindHingeWings(mode, changed, 3);
      break;
    case kWXYZWing:
      for (int size = 4; size <= 9; ++size) {
        FindHingeWings(mode, changed, size);
        if (MsgWritten()) return true;
      }
      break;
    case kSinglesChains:
      FindSinglesChains(mode, changed);
      break;
    default:  // technique 19 has no routine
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
    case kXYWing:
      FindXYChains(kApply, 3, 3, changed);
      break;
    case kRemotePairs:
      FindRemotePairs(kApply, changed);
      break;
    case kXYChains:
      FindXYChains(kApply, 0, MaxXYLinks, changed);
      break;
    case kXYZWing:
      FindHingeWings(kApply, changed, 3);
      break;
    case kWXYZWing:
      for (int size = 4; size <= 9 && !changed; ++size) FindHingeWings(kApply, changed, size);
      break;
    case kSinglesChains:
      FindSinglesChains(kApply, changed);
      break;
    default:  // technique 19 has no routine
      break;
  }
}

}  // namespace quill
