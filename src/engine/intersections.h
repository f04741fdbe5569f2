// Column, row and box intersections (pointing and claiming).
#pragma once

#include <cstdint>

namespace quill {

// Technique 9: a digit whose room in one unit lies inside another unit leaves
// the rest of that other unit.
void FindIntersections(int mode, std::int32_t& changed);

}  // namespace quill
