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

// For a mode 2 to 5: the least n of 2 to max_cells for which
// FindXYChains(mode, n, n) acts on a target, or 0 when there is none. One
// walk stands for the dispatcher's calls of every length from 2 upward, which
// repeat the enumeration of all shorter chains each time. Changes only
// scratch marks.
int ShortestXYChain(int mode, int max_cells);

// For a mode 2 to 5, with the result of calling FindXYChains(mode, i, i) for
// i = 2 up to max_cells until a call writes Msg: hints and explanations show
// a shortest chain first.
void FindShortestXYChains(int mode, int max_cells, std::int32_t& changed);

// The reference the tests and benchmarks hold the two above to: the same
// searches walking every chain, as the technique is defined, where those
// leave out the chains that cannot act. Exponential in the bivalue cells.
void FindXYChainsEveryChain(int mode, int min_cells, int max_cells, std::int32_t& changed);
void FindShortestXYChainsEveryChain(int mode, int max_cells, std::int32_t& changed);

// Technique 18; chains of up to MaxSinglesLinks cells, 0 switches it off.
void FindSinglesChains(int mode, std::int32_t& changed);

// Techniques 16 (size 3) and 17 (sizes 4 to 9): size is the number of the
// hinge cell's candidates.
void FindHingeWings(int mode, std::int32_t& changed, int size);

}  // namespace quill
