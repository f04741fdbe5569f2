// Given cells that contradict each other.
#pragma once

#include <cstdint>

namespace quill {

// Two givens of one column, row or box sharing a digit. Returns -1 when any
// conflict was met (also when the routine returned early), else 0. Changes
// no candidate; mode 0 explains like mode 2.
std::int32_t CheckGivenConflicts(int mode);

}  // namespace quill
