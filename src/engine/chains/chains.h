// The chain and wing techniques. Each follows the technique protocol: Mode is
// a TechniqueMode, `changed` is set to -1 when mode 0 removes a candidate and
// is never cleared here.
#pragma once

#include <cstdint>

#include "engine/grid.h"

namespace quill {

// Scratch marks (CellScratch bits) the chain and wing techniques use.
inline constexpr CellWord ScratchBits = static_cast<CellWord>(0xF0000000u);  // bits 28-31
inline constexpr CellWord RemotePairsBivalueMark = 0x10000000;
inline constexpr CellWord RemotePairsOnChainMark = 0x20000000;
inline constexpr CellWord RemotePairsEndPeerMark = 0x40000000;
inline constexpr CellWord XYBivalueMark = 0x20000000;
inline constexpr CellWord XYOnChainMark = 0x40000000;
inline constexpr CellWord SinglesOnChainMark = 0x10000000;
inline constexpr CellWord HingeWingMark = 0x40000000;

// Technique 14; chains of up to MaxRPLinks cells, 0 switches it off.
void FindRemotePairs(int mode, std::int32_t& changed);

// Techniques 13 (3 to 3 cells) and 15; chains of min_cells to max_cells
// cells, a max_cells below 2 switches it off.
void FindXYChains(int mode, int min_cells, int max_cells, std::int32_t& changed);

// Technique 18; chains of up to MaxSinglesLinks cells, 0 switches it off.
void FindSinglesChains(int mode, std::int32_t& changed);

// Techniques 16 (size 3) and 17 (sizes 4 to 9): size is the number of the
// hinge cell's candidates.
void FindHingeWings(int mode, std::int32_t& changed, int size);

}  // namespace quill
