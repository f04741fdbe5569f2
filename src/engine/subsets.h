// Hidden and naked subsets of one to four digits in the user's candidates.
#pragma once

#include <cstdint>
#include <string>

#include "engine/grid.h"

namespace quill {

// Hidden subsets of `size` 1..4 (size 1: hidden singles, for the alert
// dispatcher only). Follows the technique protocol; mode 0 strips the subset's
// cells of every other digit.
void FindHiddenSubsets(int mode, std::int32_t& changed, int size);

// Naked subsets of `size` 1..4, phrased as conflicts (size 1: naked singles,
// size 2: pairs, both for the alert dispatcher only), over-full units included.
// Leaves bit 30 set on the cells it took part with.
void FindNakedSubsets(int mode, std::int32_t& changed, int size);

// The digits of a candidate mask as the subset texts write them:
// "3", "3 and 5", "3,5 and 7".
std::string DigitList(CellWord mask);

}  // namespace quill
