#include "engine/fish.h"

#include <string>

#include "engine/names.h"
#include "engine/technique.h"
#include "engine/combinations.h"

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
  FishScan(bool baseRows, int size) : baseRows_(baseRows), size_(size) {}

  CellWord& Cell(int base, int cover) const {
    return baseRows_ ? Grid[cover][base] : Grid[base][cover];
  }

  // The number of distinct cover lines in which `digit` occurs in the base
  // lines, or 0 when the digit gives no fish: a base line without the digit,
  // more cover lines than the size, or a cover line holding it in one base
  // line only. The cover lines' bits go to coverSet.
  int Covers(const int* bases, int digit, std::int32_t& coverSet) const {
    int counts[10] = {};
    int covers = 0;
    coverSet = 0;
    for (int i = 0; i < size_; ++i) {
      bool holds = false;
      for (int x = 1; x <= 9; ++x) {
        if (!(Cell(bases[i], x) & Pow2[digit])) continue;
        holds = true;
        if (counts[x]++ == 0) {
          coverSet |= Pow2[x];
          if (++covers > size_) return 0;
        }
      }
      if (!holds) return 0;
    }
    for (int x = 1; x <= 9; ++x)
      if (counts[x] == 1) return 0;
    return covers;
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

  void Run(int mode, std::int32_t& changed) const {
    ForEachCombination(size_, [&](const int* bases, std::int32_t baseSet) {
      for (int digit = 1; digit <= 9; ++digit) {
        std::int32_t coverSet;
        if (Covers(bases, digit, coverSet) != size_) continue;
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
          }
        }
      }
      return false;
    });
  }

 private:
  bool baseRows_;
  int size_;
};

}  // namespace

// Fish on columns: `size` columns in which every cell holding a digit lies in
// `size` rows, each of those rows holding it in two or more of the columns.
// The digit must fill those rows inside the columns, so it is removed from
// the rest of the rows.
void FindFishInColumns(int mode, std::int32_t& changed, int size) {
  FishScan(false, size).Run(mode, changed);
}

// Fish on rows: `size` rows in which every cell holding a digit lies in
// `size` columns, each holding it in two or more of the rows. The digit is
// removed from the rest of those columns.
void FindFishInRows(int mode, std::int32_t& changed, int size) {
  FishScan(true, size).Run(mode, changed);
}

}  // namespace quill
