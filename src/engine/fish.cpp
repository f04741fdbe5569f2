#include "engine/fish.h"

#include <string>

#include "engine/names.h"
#include "engine/quiet_boards.h"
#include "engine/technique.h"
#include "engine/combinations.h"
#include "engine/units.h"

namespace quill {
namespace {

// The fish's name by size 2..4.
const char* FishName(int size) {
  switch (size) {
    case 2: return "X-wing";
    case 3: return "Swordfish";
    default: return "Jellyfish";
  }
}

// One scan direction: base lines are rows when `baseRows` is set, else columns.
class FishScan {
 public:
  FishScan(bool baseRows, int size) : baseRows_(baseRows), size_(size), reach_(size, false) {}

  CellWord& Cell(int base, int cover) const {
    return baseRows_ ? Grid[cover][base] : Grid[base][cover];
  }

  // Where each digit lies: bit x of places_[digit][base] is set when the
  // cell (base, cover line x) holds it. Kept as the scan removes candidates.
  void FindPlaces() {
    for (auto& digit : places_)
      for (auto& line : digit) line = 0;
    for (int b = 1; b <= 9; ++b)
      for (int x = 1; x <= 9; ++x)
        for (CellWord m = Cell(b, x) & CellCandidates; m; m &= m - 1)
          places_[__builtin_ctz(static_cast<unsigned>(m))][b] |= static_cast<std::uint16_t>(1u << x);
    for (CellWord m = CellCandidates & ~quiet_digits_; m; m &= m - 1) FindReach(DigitOf(m));
  }

  // The sets of base lines that hold `digit` in exactly `size` cover lines,
  // each in two or more of them: only these can make a fish with it.
  void FindReach(int digit) {
    std::uint16_t at[10];
    for (int b = 0; b <= 9; ++b) at[b] = static_cast<std::uint16_t>(places_[digit][b] >> 1);
    reach_.Of(digit, at);
  }

  // Whether `digit` makes a fish of the base lines: each base line holds it,
  // exactly `size` cover lines hold it, each of them in two or more of the
  // base lines. The cover lines' bits go to coverSet.
  bool Covers(const int* bases, int digit, std::int32_t& coverSet) const {
    unsigned once = 0, twice = 0;
    for (int i = 0; i < size_; ++i) {
      const unsigned at = places_[digit][bases[i]];
      if (!at) return false;
      twice |= once & at;
      once |= at;
    }
    coverSet = static_cast<std::int32_t>(once);
    return NineBitCounts.count[once >> 1] == size_ && once == twice;
  }

  std::string BaseLabel(int line) const { return baseRows_ ? RowLabel(line) : ColumnLabel(line); }
  std::string CoverLabel(int line) const { return baseRows_ ? ColumnLabel(line) : RowLabel(line); }

  void Describe(Text text, const int* bases, std::int32_t coverSet, int digit, int column,
                int row) const {
    const std::string name = FishName(size_);
    if (WriteHint(text, std::string("There's a conflict with ") + (size_ == 2 ? "an " : "a ") + name + ".",
                  "It involves the number " + Digit(digit)))
      return;
    MsgTitle = "Conflict with " + name;
    const std::string size = Digit(size_);
    Msg += "Cell " + FormatCoordinates(column, row) + " contains a " + Digit(digit) +
           " which conflicts with a " + size + "-column/" + size + "-row " +
           (baseRows_ ? "exclusive intersection. " : "intersection ") + CR +
           (baseRows_ ? "Rows: " : "Columns: ");
    for (int i = 0; i < size_; ++i) Msg += BaseLabel(bases[i]);
    Msg += baseRows_ ? "    Columns: " : "    Rows: ";
    for (int x = 1; x <= 9; ++x)
      if (coverSet & Pow2[x]) Msg += CoverLabel(x);
    for (int i = 0; i < size_; ++i)
      for (int x = 1; x <= 9; ++x) {
        CellWord& word = Cell(bases[i], x);
        word |= (word & Pow2[digit]) ? CellHighlightA : CellHighlightB;
      }
  }

  // In mode 0 the digits whose cells are as on the last board this scan
  // changed nothing on are passed over: none of them gave a fish there.
  void Run(int mode, std::int32_t& changed, QuietBoard& quiet) {
    Board start;
    if (mode == kApply) {
      start.TakeGrid();
      quiet_digits_ = quiet.SameDigits(start, 0);
    }
    bool acted = false;
    FindPlaces();
    // No digit that makes a fish with lines beginning with the first base lines.
    const auto keep = [&](const int* bases, int count) {
      std::int32_t baseSet = 0;
      for (int i = 0; i < count; ++i) baseSet |= Pow2[bases[i]];
      return reach_.Keys(baseSet) != 0;
    };
    ForEachCombination(size_, keep, [&](const int* bases, std::int32_t baseSet) {
      std::int32_t digits = static_cast<std::int32_t>(reach_.Keys(baseSet));
      for (; digits; digits &= digits - 1) {
        const int digit = DigitOf(digits);
        std::int32_t coverSet;
        if (!Covers(bases, digit, coverSet)) continue;
        for (int x = 1; x <= 9; ++x) {
          if (!(coverSet & Pow2[x])) continue;
          for (int b = 1; b <= 9; ++b) {
            const CellWord word = Cell(b, x);
            if ((baseSet & Pow2[b]) || (word & CellGiven) || !(word & Pow2[digit])) continue;
            const int column = baseRows_ ? x : b, row = baseRows_ ? b : x;
            if (ActOnTarget(mode, Target{column, row, Pow2[digit]}, changed, [&](Text text) {
                  Describe(text, bases, coverSet, digit, column, row);
                }))
              return true;
            acted |= mode == kApply;
            if (!(Cell(b, x) & Pow2[digit])) {
              quiet_digits_ &= ~Pow2[digit];
              places_[digit][b] &= static_cast<std::uint16_t>(~(1u << x));
              reach_.Forget(Pow2[digit]);
              FindReach(digit);
            }
          }
        }
      }
      return false;
    });
    if (mode == kApply && !acted) quiet.Remember(start, 0);
  }

 private:
  bool baseRows_;
  int size_;
  std::uint16_t places_[10][10];  // [digit 1..9][base line 1..9]: bit x for cover line x
  CellWord quiet_digits_ = 0;     // digits left out in mode 0
  ExactReach reach_;              // by digit
};

}  // namespace

// Fish on columns: `size` columns in which every cell holding a digit lies in
// `size` rows, each of those rows holding it in two or more of the columns.
// The digit must fill those rows inside the columns, so it is removed from
// the rest of the rows.
void FindFishInColumns(int mode, std::int32_t& changed, int size) {
  static QuietBoard quiet[5];
  FishScan(false, size).Run(mode, changed, quiet[size]);
}

// Fish on rows: `size` rows in which every cell holding a digit lies in
// `size` columns, each holding it in two or more of the rows. The digit is
// removed from the rest of those columns.
void FindFishInRows(int mode, std::int32_t& changed, int size) {
  static QuietBoard quiet[5];
  FishScan(true, size).Run(mode, changed, quiet[size]);
}

}  // namespace quill
