#include "engine/counter.h"

#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "engine/ui.h"

namespace quill {
namespace {

// The board as three bands of three rows. Within a band, the cell of row
// rr 0..2 and column c 0..8 is bit 9 x rr + c of a 27-bit mask.
constexpr std::uint32_t kBand = 0x7FFFFFF;
constexpr std::uint32_t kRow0 = 0x1FF;
constexpr std::uint32_t kColumn0 = 1u | 1u << 9 | 1u << 18;
constexpr std::uint32_t kBox0 = 7u | 7u << 9 | 7u << 18;
constexpr int kPollEvery = 4096;  // guesses between two polls, well under a millisecond

constexpr bool One(std::uint32_t x) { return x && !(x & (x - 1)); }
inline int Lowest(std::uint32_t x) { return __builtin_ctz(x); }

// The other cells of the band that share a row, column or box with each cell [0..26].
struct PeerTable {
  std::uint32_t mask[27];
};
constexpr PeerTable MakePeers() {
  PeerTable t{};
  for (int pos = 0; pos < 27; ++pos) {
    const int rr = pos / 9, c = pos % 9;
    t.mask[pos] = ((kRow0 << 9 * rr) | (kColumn0 << c) | (kBox0 << c / 3 * 3)) & ~(1u << pos);
  }
  return t;
}
constexpr PeerTable kPeers = MakePeers();

struct Board {
  std::uint32_t where[9][3];  // [digit 0..8][band 0..2]: placed there or still possible
  std::uint32_t solved[3];    // [band 0..2]: cells holding one digit
  // What changed since Propagate last looked: bit d of digits, bit b of bands.
  unsigned digits;
  unsigned bands;
};

void Place(Board& s, int d, int band, int pos) {
  const std::uint32_t bit = 1u << pos;
  for (int e = 0; e < 9; ++e)
    if (s.where[e][band] & bit) {
      s.where[e][band] &= ~bit;
      s.digits |= 1u << e;
    }
  s.where[d][band] = (s.where[d][band] & ~kPeers.mask[pos]) | bit;
  const std::uint32_t column = kColumn0 << pos % 9;
  for (int o = 1; o <= 2; ++o) {
    const int other = (band + o) % 3;
    if (s.where[d][other] & column) {
      s.where[d][other] &= ~column;
      s.bands |= 1u << other;
    }
  }
  s.digits |= 1u << d;
  s.bands |= 1u << band;
  s.solved[band] |= bit;
}

// Places every naked and hidden single until none is left; false on a
// contradiction (a cell, or a digit in a unit, with no room left). Locked
// candidates as well were tried and rejected: a quarter fewer guesses, but
// hardest1106 took 1.65 ms a puzzle against 0.88 ms without.
bool Propagate(Board& s) {
  while (s.digits | s.bands) {
    for (unsigned bands = s.bands; bands; bands &= bands - 1) {
      const int b = Lowest(bands);
      s.bands &= ~(1u << b);
      std::uint32_t once = 0, twice = 0;
      for (const auto& w : s.where) {
        twice |= once & w[b];
        once |= w[b];
      }
      const std::uint32_t open = ~s.solved[b] & kBand;
      if (open & ~once) return false;
      for (std::uint32_t singles = open & ~twice; singles; singles &= singles - 1) {
        const int pos = Lowest(singles);
        const std::uint32_t bit = 1u << pos;
        if (s.solved[b] & bit) continue;
        int d = 0;
        while (d < 9 && !(s.where[d][b] & bit)) ++d;
        if (d == 9) return false;  // an earlier single took its last digit
        Place(s, d, b, pos);
      }
    }
    for (unsigned digits = s.digits; digits; digits &= digits - 1) {
      const int d = Lowest(digits);
      s.digits &= ~(1u << d);
      // Rows and boxes, band by band.
      for (int b = 0; b < 3; ++b) {
        for (int k = 0; k < 3; ++k) {
          const std::uint32_t row = s.where[d][b] & (kRow0 << 9 * k);
          if (!row) return false;
          if (One(row) && !(row & s.solved[b])) {
            Place(s, d, b, Lowest(row));
          }
          const std::uint32_t box = s.where[d][b] & (kBox0 << 3 * k);
          if (!box) return false;
          if (One(box) && !(box & s.solved[b])) {
            Place(s, d, b, Lowest(box));
          }
        }
      }
      // Columns: the nine rows folded, counting per column.
      std::uint32_t once = 0, twice = 0;
      for (int b = 0; b < 3; ++b) {
        const std::uint32_t w = s.where[d][b];
        for (int k = 0; k < 3; ++k) {
          const std::uint32_t row = (w >> 9 * k) & kRow0;
          twice |= once & row;
          once |= row;
        }
      }
      if (once != kRow0) return false;
      for (std::uint32_t single = once & ~twice; single; single &= single - 1) {
        const int c = Lowest(single);
        for (int b = 0; b < 3; ++b) {
          const std::uint32_t at = s.where[d][b] & (kColumn0 << c);
          if (at && !(at & s.solved[b])) {
            Place(s, d, b, Lowest(at));
          }
        }
      }
    }
  }
  return true;
}

struct Counter {
  int found = 0;
  long guesses = 0;
  bool stopped = false;

  void Search(Board& s) {
    if (!Propagate(s)) return;
    // The open cell of fewest candidates, the first two-candidate cell when there is one.
    int best_band = -1, best_pos = 0, fewest = 10;
    for (int b = 0; b < 3 && fewest > 2; ++b) {
      const std::uint32_t open = ~s.solved[b] & kBand;
      if (!open) continue;
      std::uint32_t once = 0, twice = 0, thrice = 0;
      for (const auto& w : s.where) {
        thrice |= twice & w[b];
        twice |= once & w[b];
        once |= w[b];
      }
      if (const std::uint32_t pairs = open & twice & ~thrice) {
        best_band = b;
        best_pos = Lowest(pairs);
        fewest = 2;
        break;
      }
      for (std::uint32_t m = open; m; m &= m - 1) {
        const int pos = Lowest(m);
        int n = 0;
        for (const auto& w : s.where) n += (w[b] >> pos) & 1;
        if (n < fewest) {
          fewest = n;
          best_band = b;
          best_pos = pos;
        }
      }
    }
    if (best_band < 0) {
      ++found;
      return;
    }
    const std::uint32_t bit = 1u << best_pos;
    for (int d = 0; d < 9 && found < 2 && !stopped; ++d) {
      if (!(s.where[d][best_band] & bit)) continue;
      if (++guesses % kPollEvery == 0 && PollSearch()) {
        stopped = true;
        return;
      }
      Board next = s;
      Place(next, d, best_band, best_pos);
      Search(next);
    }
  }
};

}  // namespace

bool ExactCounterServes() {
  if (!(SolveMask & Pow2[kTrialAndError]) || (SolveMask & ~QuickSolveMask)) return false;
  bool singles = false;
  for (int level = 1; level <= 5; ++level) singles |= (LevelMask[level] & SolveMask & Pow2[kNakedSingles]) != 0;
  if (!singles) return false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const CellWord word = Grid[c][r];
      const int n = CandidateCount(word);
      if ((word & CellGiven) ? n != 1 : n != 0 && n != 1 && n != 9) return false;
    }
  return true;
}

std::int32_t CountSolutionsExactly() {
  Searching = -1;
  UsedMask = 0;
  SolutionCount = 0;
  SaveCells(kSolverBackupSlot);
  Ui().DoEvents();
  if (Searching != -1) return -2;

  Board s;
  for (auto& w : s.where) w[0] = w[1] = w[2] = kBand;
  s.solved[0] = s.solved[1] = s.solved[2] = 0;
  s.digits = 0x1FF;
  s.bands = 7;
  bool possible = true;
  for (int c = 1; c <= 9 && possible; ++c)
    for (int r = 1; r <= 9 && possible; ++r) {
      const CellWord m = Grid[c][r] & CellCandidates;
      if (CandidateCount(m) == 9) continue;
      const int band = (r - 1) / 3, pos = (r - 1) % 3 * 9 + c - 1;
      const int d = m ? __builtin_ctz(static_cast<unsigned>(m)) - 1 : 0;
      // No candidate, or a value that a peer placed already: no solution.
      possible = m && (s.where[d][band] & (1u << pos)) && !(s.solved[band] & (1u << pos));
      if (possible) Place(s, d, band, pos);
    }
  Counter counter;
  if (possible) counter.Search(s);
  SolutionCount = counter.found;
  if (counter.stopped) return -2;
  Searching = 0;
  return 0;
}

}  // namespace quill
