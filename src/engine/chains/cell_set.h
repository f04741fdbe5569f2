// Sets of cells as two words of bits, and the peers of each cell as such a
// set, for the chain searches that ask many questions of the same cells.
#pragma once

#include <cstdint>

namespace quill {

// A set of cells by cell index (column - 1) * 9 + (row - 1), 0..80.
struct CellSet {
  std::uint64_t lo = 0, hi = 0;  // cells 0..63, 64..80

  static constexpr int Index(int column, int row) { return (column - 1) * 9 + row - 1; }
  constexpr void Add(int i) {
    if (i < 64)
      lo |= std::uint64_t{1} << i;
    else
      hi |= std::uint64_t{1} << (i - 64);
  }
  constexpr bool Has(int i) const { return i < 64 ? (lo >> i) & 1 : (hi >> (i - 64)) & 1; }
  constexpr bool Any() const { return lo | hi; }
  constexpr CellSet operator&(CellSet o) const { return {lo & o.lo, hi & o.hi}; }
  constexpr CellSet operator|(CellSet o) const { return {lo | o.lo, hi | o.hi}; }
  constexpr CellSet Without(CellSet o) const { return {lo & ~o.lo, hi & ~o.hi}; }
  constexpr CellSet& operator|=(CellSet o) { return *this = *this | o; }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (std::uint64_t w = lo; w; w &= w - 1) visit(__builtin_ctzll(w));
    for (std::uint64_t w = hi; w; w &= w - 1) visit(64 + __builtin_ctzll(w));
  }
};

namespace cell_set_detail {

struct PeerTable {
  CellSet of[81];
};

constexpr PeerTable MakePeerTable() {
  PeerTable t{};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      for (int pc = 1; pc <= 9; ++pc)
        for (int pr = 1; pr <= 9; ++pr) {
          const bool same_box = (c - 1) / 3 == (pc - 1) / 3 && (r - 1) / 3 == (pr - 1) / 3;
          if ((pc != c || pr != r) && (pc == c || pr == r || same_box))
            t.of[CellSet::Index(c, r)].Add(CellSet::Index(pc, pr));
        }
  return t;
}

inline constexpr PeerTable kPeers = MakePeerTable();

}  // namespace cell_set_detail

// The 20 cells each cell sees, by cell index.
inline const CellSet& PeersOf(int i) { return cell_set_detail::kPeers.of[i]; }

}  // namespace quill
