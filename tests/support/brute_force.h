// A tiny independent solver for cross-checks: plain depth-first search over
// an 81-character puzzle, counting solutions up to a limit.
#pragma once

#include <string>

namespace quill::testing {

class BruteForce {
 public:
  // Counts the completions of `puzzle` ('1'..'9' given, anything else empty), at most `limit`.
  static int Count(const std::string& puzzle, int limit) {
    BruteForce b;
    for (int i = 0; i < 81; ++i) {
      const char ch = i < static_cast<int>(puzzle.size()) ? puzzle[i] : '.';
      b.cells_[i] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
    }
    for (int i = 0; i < 81; ++i)
      if (b.cells_[i] && !b.Fits(i, b.cells_[i])) return 0;
    b.limit_ = limit;
    b.Search(0);
    return b.found_;
  }

 private:
  bool Fits(int i, int d) const {
    const int r = i / 9, c = i % 9, br = r / 3 * 3, bc = c / 3 * 3;
    for (int k = 0; k < 9; ++k) {
      if (k != c && cells_[r * 9 + k] == d) return false;
      if (k != r && cells_[k * 9 + c] == d) return false;
      const int j = (br + k / 3) * 9 + bc + k % 3;
      if (j != i && cells_[j] == d) return false;
    }
    return true;
  }
  void Search(int i) {
    while (i < 81 && cells_[i]) ++i;
    if (i == 81) {
      ++found_;
      return;
    }
    for (int d = 1; d <= 9 && found_ < limit_; ++d) {
      if (!Fits(i, d)) continue;
      cells_[i] = d;
      Search(i + 1);
      cells_[i] = 0;
    }
  }

  int cells_[81] = {};
  int limit_ = 0;
  int found_ = 0;
};

}  // namespace quill::testing
