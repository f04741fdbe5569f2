// Fish of size 2 to 4 (X-wing, Swordfish, Jellyfish) on one digit.
#pragma once

#include <cstdint>

namespace quill {

// Base lines are columns, cover lines rows. Follows the technique protocol;
// mode 0 removes the digit from the cover rows outside the base columns.
void FindFishInColumns(int mode, std::int32_t& changed, int size);

// The same with rows as base lines and columns as cover lines.
void FindFishInRows(int mode, std::int32_t& changed, int size);

}  // namespace quill
