#include "engine/rater.h"

#include <cstring>
#include <string>

#include "engine/conflicts.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/technique.h"

namespace quill {
namespace {

// The rating of a solve that used the techniques of `used`: the highest level
// whose technique mask holds one of them, 5 when none does, 0 when the solve
// needed nothing.
std::int32_t LevelOfUsed(std::int32_t used) {
  if (!used) return 0;
  std::int32_t rating = 5;
  for (int level = 1; level <= 5; ++level)
    if (LevelMask[level] & used) rating = level;
  return rating;
}

}  // namespace

std::int32_t RateGame() {
  GridArray saved;
  std::memcpy(saved, Grid, sizeof saved);
  const std::int32_t savedSolveMask = SolveMask;
  const std::int32_t savedLimits[3] = {MaxSinglesLinks, MaxRPLinks, MaxXYLinks};
  // A selected conflicting given makes the conflict check explain itself; the
  // rater leaves the texts as they were.
  const std::string savedMsg = Msg, savedTitle = MsgTitle;
  MaxSinglesLinks = MaxRPLinks = MaxXYLinks = 81;

  std::int32_t result = 0;
  if (CheckGivenConflicts(kApply) == -1) {
    SolutionCount = 0;
    Rating = 7;
  } else {
    SolveMask = QuickSolveMask;
    FillPencilMarks();
    // Without one solution UsedMask stays as counting left it, and "Logic
    // needed" lists it for several solutions: the passes give it then.
    if (SolveGrid(kSolveCount) == -2 || (SolutionCount != 1 && SolveGridByPasses(kSolveCount) == -2)) {
      result = -2;
    } else if (SolutionCount == 0) {
      Rating = 7;
    } else if (SolutionCount > 1) {
      Rating = 6;
    } else {
      SolveMask = -1;
      if (SolveGrid(kSolveForRating) == -2) {
        result = -2;
      } else {
        Rating = LevelOfUsed(UsedMask);
        for (int c = 1; c <= 9; ++c)
          for (int r = 1; r <= 9; ++r)
            if (!(Grid[c][r] & CellSolution)) saved[c][r] |= (Grid[c][r] & CellCandidates) << 10;
      }
    }
  }

  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = saved[c][r];
  SolveMask = savedSolveMask;
  MaxSinglesLinks = savedLimits[0];
  MaxRPLinks = savedLimits[1];
  MaxXYLinks = savedLimits[2];
  Msg = savedMsg;
  MsgTitle = savedTitle;
  return result;
}

}  // namespace quill
