// The exact solution counter behind SolveGrid(3): bitboards of where each
// digit can still go, singles propagated, guesses on a cell of fewest
// candidates, stopping at the second solution.
#pragma once

#include <cstdint>

namespace quill {

// Whether the counter gives the same count as the solver's passes would for
// the grid and the settings now in force: trial and error on, only the
// quick techniques (so every solution the passes can meet is met), and every
// cell a given of one candidate or a non-given of one, none or all nine
// candidates (no user pencil-marks to honour).
bool ExactCounterServes();

// Counts the solutions of the placed values of Grid, at most 2, into
// SolutionCount, leaving Grid as it is. Lets the event loop run at entry and
// polls for a stop every few thousand guesses. Returns 0, or -2 when stopped.
std::int32_t CountSolutionsExactly();

}  // namespace quill
