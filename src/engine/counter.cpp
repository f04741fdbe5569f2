#include "engine/counter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "engine/technique.h"
#include "engine/ui.h"

namespace quill {
namespace {

// The board as three bands of three rows, one set of masks a digit. Within
// a band, the cell of row k 0..2 and column c 0..8 is bit 9 x k + c of a
// 27-bit mask; a mini-row is the three cells of one row inside one box.
constexpr std::uint32_t kBand = 0x7FFFFFF;
constexpr std::uint32_t kRow0 = 0x1FF;
constexpr std::uint32_t kColumn0 = 1u | 1u << 9 | 1u << 18;
constexpr std::uint32_t kBox0 = 7u | 7u << 9 | 7u << 18;
constexpr int kPollEvery = 4096;  // guesses between two polls, well under a millisecond

constexpr bool One(std::uint32_t x) { return x && !(x & (x - 1)); }
inline int Lowest(std::uint32_t x) { return __builtin_ctz(x); }

struct Tables {
  // For the nine cells of a row, the boxes (bits 0..2) holding any of them.
  std::uint8_t boxes[512];
  // For the mini-rows where a digit can still go in a band (bit 3 x row +
  // box), the cells of those mini-rows that some placement of the digit in
  // the band can use: one mini-row in each row and in each box. This is
  // locked candidates in both directions and the band's hidden singles, in
  // four table reads; locked candidates unit by unit were tried before and
  // cost more than they saved (hardest1106 1.65 ms a puzzle against 0.88 ms).
  std::uint32_t keep[512];
  // The other cells of the band that share a row, column or box with each cell.
  std::uint32_t peers[27];
};

constexpr Tables MakeTables() {
  Tables t{};
  for (int m = 0; m < 512; ++m)
    t.boxes[m] = static_cast<std::uint8_t>((m & 7 ? 1 : 0) | (m & 070 ? 2 : 0) | (m & 0700 ? 4 : 0));
  constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (int present = 0; present < 512; ++present) {
    std::uint32_t cells = 0;
    for (const auto& box : kOrders) {
      const int used = 1 << box[0] | 1 << (3 + box[1]) | 1 << (6 + box[2]);
      if ((present & used) != used) continue;
      for (int k = 0; k < 3; ++k) cells |= 7u << (9 * k + 3 * box[k]);
    }
    t.keep[present] = cells;
  }
  for (int pos = 0; pos < 27; ++pos) {
    const int k = pos / 9, c = pos % 9;
    t.peers[pos] = ((kRow0 << 9 * k) | (kColumn0 << c) | (kBox0 << c / 3 * 3)) & ~(1u << pos);
  }
  return t;
}
constexpr Tables kTables = MakeTables();
constexpr int kNext[3] = {1, 2, 0};
constexpr int kAfterNext[3] = {2, 0, 1};

// Placing a digit in a cell first takes it from the cell's peers inside the
// band; Update then finds the cell alone in its row and settles it: the
// cell leaves the other digits and its column leaves the digit's other
// bands.
struct Board {
  std::uint32_t where[3][9];   // [b][d]: cells where digit d is placed or still possible in band b
  std::uint32_t open[3];       // [b]: cells not settled
  std::uint32_t open_rows[3];  // [b]: bit 3d + k while digit d is not settled in row k of band b
  std::uint32_t dirty;         // bit 9b + d: where[b][d] changed since Update last looked

  void Take(int b, int d, std::uint32_t cells) {
    const std::uint32_t was = where[b][d];
    where[b][d] = was & ~cells;
    dirty |= static_cast<std::uint32_t>(where[b][d] != was) << (9 * b + d);
  }
  void Put(int d, int b, int pos) { Take(b, d, kTables.peers[pos]); }

  // Takes the cell from every digit of the band; the digits that had it.
  unsigned TakeCell(int b, std::uint32_t bit) {
    std::uint32_t* w = where[b];
    unsigned had = 0;
#if defined(__SSE2__)
    const __m128i cell = _mm_set1_epi32(static_cast<int>(bit));
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 4));
    had = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(low, cell), cell)))) |
          static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(high, cell), cell))))
              << 4;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w), _mm_andnot_si128(cell, low));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 4), _mm_andnot_si128(cell, high));
    had |= static_cast<unsigned>((w[8] & bit) != 0) << 8;
    w[8] &= ~bit;
#else
    for (int e = 0; e < 9; ++e) {
      had |= static_cast<unsigned>((w[e] & bit) != 0) << e;
      w[e] &= ~bit;
    }
#endif
    return had;
  }

  void Settle(int d, int b, int k, std::uint32_t bit) {
    open_rows[b] &= ~(1u << (3 * d + k));
    open[b] &= ~bit;
    dirty |= (TakeCell(b, bit) & ~(1u << d)) << 9 * b;
    where[b][d] |= bit;
    const std::uint32_t column = kColumn0 << Lowest(bit) % 9;
    Take(kNext[b], d, column);
    Take(kAfterNext[b], d, column);
  }

  // Narrows the digit's band to its usable mini-rows and settles the rows
  // left with one cell; false when the digit has no placement in the band.
  bool Update(int b, int d) {
    std::uint32_t w = where[b][d];
    const unsigned present = kTables.boxes[w & kRow0] | kTables.boxes[(w >> 9) & kRow0] << 3 |
                             kTables.boxes[w >> 18] << 6;
    w &= kTables.keep[present];
    if (!w) return false;
    where[b][d] = w;
    for (unsigned rows = (open_rows[b] >> 3 * d) & 7; rows; rows &= rows - 1) {
      const int k = Lowest(rows);
      const std::uint32_t row = w & (kRow0 << 9 * k);
      if (One(row)) Settle(d, b, k, row);
    }
    return true;
  }

  bool Solved() const { return !(open[0] | open[1] | open[2]); }

  // Places every single until none is left: false on a contradiction.
  // Hidden singles in rows and boxes come out of Update; naked singles and
  // hidden singles in columns are looked for only when Update has no more.
  bool Propagate() {
    for (;;) {
      while (dirty) {
        const int i = Lowest(dirty);
        dirty &= dirty - 1;
        if (!Update(i / 9, i % 9)) return false;
      }
      if (Solved()) return true;
      bool placed = false;
      for (int b = 0; b < 3; ++b) {
        if (!open[b]) continue;
        std::uint32_t once = 0, twice = 0;
        for (int d = 0; d < 9; ++d) {
          twice |= once & where[b][d];
          once |= where[b][d];
        }
        if (open[b] & ~once) return false;
        for (std::uint32_t singles = open[b] & ~twice; singles; singles &= singles - 1) {
          const int pos = Lowest(singles);
          int d = 0;
          while (d < 9 && !(where[b][d] >> pos & 1)) ++d;
          if (d == 9) return false;  // an earlier single took its last digit
          Put(d, b, pos);
          placed = true;
        }
      }
      if (placed) continue;
      const std::uint32_t open_rows_all = open_rows[0] | open_rows[1] | open_rows[2];
      for (int d = 0; d < 9; ++d) {
        if (!(open_rows_all >> 3 * d & 7)) continue;
        // The columns where the digit has some cell, two or more, a settled one.
        std::uint32_t any[3], all = 0, many = 0, settled = 0;
        for (int b = 0; b < 3; ++b) {
          const std::uint32_t w = where[b][d];
          const std::uint32_t r0 = w & kRow0, r1 = (w >> 9) & kRow0, r2 = w >> 18;
          any[b] = r0 | r1 | r2;
          many |= (r0 & r1) | (r2 & (r0 | r1)) | (all & any[b]);
          all |= any[b];
          const std::uint32_t set = w & ~open[b];
          settled |= set | set >> 9 | set >> 18;
        }
        if (all != kRow0) return false;
        for (std::uint32_t single = all & ~many & ~settled; single; single &= single - 1) {
          const int c = Lowest(single);
          const int b = any[0] >> c & 1 ? 0 : any[1] >> c & 1 ? 1 : 2;
          const std::uint32_t cell = where[b][d] & (kColumn0 << c);
          if (!cell) return false;  // a single placed just now took the column's last cell
          Put(d, b, Lowest(cell));
          placed = true;
        }
      }
      if (!placed) return true;
    }
  }
};

struct Counter {
  int found = 0;
  long guesses = 0;
  bool stopped = false;

  // The open cell of fewest candidates, the first two-candidate cell when
  // there is one: its band, position and digits.
  static void Choose(const Board& s, int& band, int& pos, unsigned& digits) {
    int fewest = 10;
    for (int b = 0; b < 3; ++b) {
      if (!s.open[b]) continue;
      std::uint32_t once = 0, twice = 0, thrice = 0;
      for (int d = 0; d < 9; ++d) {
        const std::uint32_t w = s.where[b][d];
        thrice |= twice & w;
        twice |= once & w;
        once |= w;
      }
      if (const std::uint32_t pairs = s.open[b] & twice & ~thrice) {
        band = b;
        pos = Lowest(pairs);
        break;
      }
      for (std::uint32_t m = s.open[b]; m; m &= m - 1) {
        const int at = Lowest(m);
        int n = 0;
        for (int d = 0; d < 9; ++d) n += (s.where[b][d] >> at) & 1;
        if (n < fewest) {
          fewest = n;
          band = b;
          pos = at;
        }
      }
    }
    digits = 0;
    for (int d = 0; d < 9; ++d) digits |= ((s.where[band][d] >> pos) & 1u) << d;
  }

  // Tries each digit of the chosen cell on a copy but the last, which takes
  // the board itself; a digit tried is taken from the cell for the rest.
  void Search(Board& s) {
    for (;;) {
      if (!s.Propagate()) return;
      if (s.Solved()) {
        ++found;
        return;
      }
      int band = 0, pos = 0;
      unsigned digits = 0;
      Choose(s, band, pos, digits);
      for (; digits & (digits - 1); digits &= digits - 1) {
        const int d = Lowest(digits);
        if (++guesses % kPollEvery == 0 && PollSearch()) {
          stopped = true;
          return;
        }
        Board next = s;
        next.Put(d, band, pos);
        Search(next);
        if (found >= 2 || stopped) return;
        s.Take(band, d, 1u << pos);
      }
      if (++guesses % kPollEvery == 0 && PollSearch()) {
        stopped = true;
        return;
      }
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
  for (auto& band : s.where)
    for (auto& w : band) w = kBand;
  s.open[0] = s.open[1] = s.open[2] = kBand;
  s.open_rows[0] = s.open_rows[1] = s.open_rows[2] = kBand;
  s.dirty = kBand;
  bool possible = true;
  for (int c = 1; c <= 9 && possible; ++c)
    for (int r = 1; r <= 9 && possible; ++r) {
      const CellWord m = Grid[c][r] & CellCandidates;
      if (CandidateCount(m) == 9) continue;
      const int band = (r - 1) / 3, pos = (r - 1) % 3 * 9 + c - 1;
      const int d = m ? __builtin_ctz(static_cast<unsigned>(m)) - 1 : 0;
      // No candidate, or a value that a peer placed already: no solution.
      possible = m && (s.where[band][d] >> pos & 1);
      if (possible) s.Put(d, band, pos);
    }
  Counter counter;
  if (possible) counter.Search(s);
  SolutionCount = counter.found;
  if (counter.stopped) return -2;
  Searching = 0;
  return 0;
}

}  // namespace quill
