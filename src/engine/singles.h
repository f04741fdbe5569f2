// Naked and hidden singles: a cell forced by the values placed around it, and
// a digit with room in one cell only of a column, row or box.
#pragma once

#include <cstdint>

namespace quill {

// Technique 1: a unit with eight different placed values; its ninth cell gets the ninth.
void FindUnplacedLastCandidate(int mode, std::int32_t& changed);
// Technique 1: a cell whose column, row and box placed every digit but one.
void FindUnplacedNakedSingle(int mode, std::int32_t& changed);
// Technique 2: hidden singles among the candidates the placed values leave.
void FindHiddenSingles(int mode, std::int32_t& changed);
// Technique 2, solver only: hidden singles among the candidates in the grid.
void FindHiddenSinglesInMarks(int mode, std::int32_t& changed);

}  // namespace quill
