// The puzzle generator: a random complete solution, then givens removed in
// symmetric groups while the solution stays unique, until a puzzle meets the
// chosen number of givens, difficulty levels and required techniques.
#pragma once

#include <cstdint>

namespace quill {

// 0 no long search runs, 1 while GenerateNewGame runs, 4 while solutions are listed.
extern std::int32_t SearchKind;
inline constexpr std::int32_t kSearchNone = 0, kSearchGenerating = 1, kSearchListing = 4;
// The attempts of the generation in progress, shown on the banner; callers reset it.
extern std::int32_t GamesScreened;

void SetGeneratorStartValues();

// Builds a new puzzle in Grid by RevealPattern, MinGivens, MaxGivens,
// ChosenLevels and LevelMask[6]; sets GivenCount and Rating. Returns -1 when
// done, 0 when the user stopped it (Grid then holds a half-made puzzle).
std::int32_t GenerateNewGame();

// A random complete solution in the solution bits of all 81 cells, each cell
// a given without candidates.
void MakeRandomSolution();

// Turns the solution into a puzzle with one solution by RevealPattern: each
// cell is a given (its solution digit as candidate) or removed (all nine
// candidates), and carries bit 30. Leaves SolveMask at QuickSolveMask.
// Returns -1 when done, 0 when stopped.
std::int32_t RemoveGivens();

// The cells that RevealPattern `pattern` removes and restores together with
// (column, row), the cell itself first; returns their number (1, 2, 3, 4 or 9).
int PartnerGroup(int pattern, int column, int row, int columns[9], int rows[9]);

}  // namespace quill
