// The rater: the difficulty of the current puzzle by the hardest technique a
// logical solve with every technique needs, judged on the givens alone.
#pragma once

#include <cstdint>

namespace quill {

// Sets Rating (0 all givens, 1..5 Easy..Extreme, 6 several solutions, 7 none
// or conflicting givens) and, for a puzzle with one solution, the solution
// bits of the cells that lack them. The board, SolveMask, MaxSinglesLinks,
// MaxRPLinks, MaxXYLinks, Msg and MsgTitle come back as they were.
// Returns -2 when the user stopped a search during the call (Rating is then
// left as it was), otherwise 0.
std::int32_t RateGame();

}  // namespace quill
