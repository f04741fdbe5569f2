/*
 * Maps a technique number to the routines that carry it out, once for alerts, hints and
 * explanations and once for the solver. The alert path runs a technique's routines in turn until
 * one leaves text in Msg. The solver path, where it stops early, goes by changed, which apply mode
 * sets to -1 on a find. Msg and changed therefore need to be clear on entry, since a leftover
 * value cuts a sequence short.
 */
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

// Techniques 3..8 (naked pairs .. hidden quads): naked subsets for the odd
// numbers, hidden for the even ones, of size (n + 1) / 2.
void RunSubsets(int n, int mode, std::int32_t& changed) {
  // Naked and hidden numbers of one size are neighbours: 5 and 6 both give 3, 7 and 8 both give 4.
  const int size = (n + 1) / 2;
  if (n % 2)
    FindNakedSubsets(mode, changed, size);
  else
    FindHiddenSubsets(mode, changed, size);
}

// Techniques 10..12 (X-wing .. Jellyfish): fish of size n - 8 on columns,
// then on rows; with `stopOnText` the rows are left out once the columns
// wrote a text.
void RunFish(int n, int mode, std::int32_t& changed, bool stopOnText) {
  FindFishInColumns(mode, changed, n - 8);
  // A hint or explanation deals with one find, so text from a column fish ends the search; while
  // Msg is empty the rows follow.
  if (stopOnText && MsgWritten()) return;
  FindFishInRows(mode, changed, n - 8);
}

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
    case kHiddenPairs:
    case kNakedTriples:
    case kHiddenTriples:
    case kNakedQuads:
    case kHiddenQuads:
      RunSubsets(n, mode, changed);
      break;
    case kIntersections:
      FindIntersections(mode, changed);
      break;
    case kXWing:
    case kSwordfish:
    case kJellyfish:
      RunFish(n, mode, changed, true);
      break;
    case kXYWing:
      // XY-wings run through the XY chain search, with 3 for both numbers where kXYChains passes 0
      // and MaxXYLinks.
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
      // Sizes go upwards, so a text comes from the smallest size that writes one; while Msg stays
      // empty, all six sizes run.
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
        // Each later routine runs only while changed is not -1, so the first routine with a find
        // ends the sequence.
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
    case kHiddenPairs:
    case kNakedTriples:
    case kHiddenTriples:
    case kNakedQuads:
    case kHiddenQuads:
      RunSubsets(n, kApply, changed);
      break;
    case kIntersections:
      FindIntersections(kApply, changed);
      break;
    case kXWing:
    case kSwordfish:
    case kJellyfish:
      // With false the rows run whatever Msg holds, on the grid as the column pass left it.
      RunFish(n, kApply, changed, false);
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
      // The test is for zero, not for -1: any nonzero changed on entry skips every size.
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
