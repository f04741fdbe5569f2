// The solver's own short eliminations for naked singles and naked pairs. They
// have no alert, hint or explanation behaviour: the mode is not read.
#pragma once

#include <cstdint>

namespace quill {

// Technique 1 of the solver: a placed value leaves its non-given peers.
void EliminateSingles(int mode, std::int32_t& changed);
// Technique 3 of the solver: two cells of a unit holding the same two candidates.
void EliminateNakedPairs(int mode, std::int32_t& changed);

}  // namespace quill
