// The solver and solution counter: passes of the selected techniques, level
// by level, then depth-first trial and error.
#pragma once

#include <cstdint>
#include <string>

namespace quill {

// SolveMode, the argument of SolveGrid.
enum SolveMode : int {
  kSolveApplyLogic = 0,  // apply the techniques of SolveMask
  kSolveGame = 1,        // solve the game
  kSolveForRating = 2,   // solve silently for the rater
  kSolveCount = 3,       // count solutions, stopping at the second
  kSolveList = 4,        // count and list up to 25 solutions
};

extern std::int32_t SolutionCount;  // solutions met by the last search; 26 = more than 25
extern std::string SolutionsText;   // 81 digits a solution, appended by mode 4; the caller empties it
extern std::int32_t UsedMask;       // techniques that changed the grid in the last call; bit 30 guessing
extern std::int32_t Searching;      // -1 while SolveGrid runs; anything else asks it to stop

void SetSolverStartValues();

// The solutions window's count label: "No solutions", "1 solution",
// "2 solutions" .. "25 solutions", "More than 25 solutions" above 25.
std::string SolutionsCountCaption(std::int32_t count);

// Returns -1 solved, 0 not solved (modes 0 to 2) or search ended (3 and 4),
// -2 stopped through Searching.
// Mode 3 leaves UsedMask 0 when the exact counter serves it (see counter.h).
std::int32_t SolveGrid(int mode);

// The passes of the techniques of SolveMask and trial and error, for every
// mode; UsedMask names the techniques they used. Trial and error brings the
// naked singles along where SolveMask or the levels leave them out.
// SolveGrid runs this but for the counts the exact counter gives.
std::int32_t SolveGridByPasses(int mode);

}  // namespace quill
