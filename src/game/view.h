// What the board shows of the current game.
#pragma once

#include <cstdint>

namespace quill {

// The digits shown on the board, candidate bits 1..9 (0x3FE all nine).
extern std::int32_t ViewMask;
inline constexpr std::int32_t ViewAllDigits = 0x3FE;

void SetViewStartValues();

}  // namespace quill
