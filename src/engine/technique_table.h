// The two dispatch tables: technique n (1..18) for the alert and hint
// dispatcher and for the solver.
#pragma once

#include <cstdint>

namespace quill {

// Runs the routines of technique n in a mode 1..5. Returns true when Msg is
// not empty afterwards: the dispatcher then runs nothing more.
bool RunAlertTechnique(int n, int mode, std::int32_t& changed);

// Runs the routines of technique n in mode 0 for SolveGrid in `solveMode`.
void RunSolverTechnique(int n, int solveMode, std::int32_t& changed);

}  // namespace quill
