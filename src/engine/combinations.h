// The walk over combinations of distinct numbers 1..9 that the subset scans
// (digits) and the fish scans (base lines) share.
#pragma once

#include <cstdint>

#include "engine/grid.h"

namespace quill {

// Every set of `size` (1..4) distinct numbers from 1..9 in lexicographic order,
// the smallest outermost and the largest changing fastest: (1,2), (1,3), ...,
// (8,9) for size 2. Calls visit(members, mask) with the members ascending in
// members[0..size-1] and mask the Or of their Pow2 bits; stops as soon as
// visit returns true, and then returns true itself.
template <class Visit>
bool ForEachCombination(int size, Visit&& visit) {
  int members[4];
  for (int i = 0; i < size; ++i) members[i] = i + 1;
  for (;;) {
    std::int32_t mask = 0;
    for (int i = 0; i < size; ++i) mask |= Pow2[members[i]];
    if (visit(static_cast<const int*>(members), mask)) return true;
    int i = size - 1;
    while (i >= 0 && members[i] == 9 - (size - 1 - i)) --i;
    if (i < 0) return false;
    ++members[i];
    for (int j = i + 1; j < size; ++j) members[j] = members[j - 1] + 1;
  }
}

namespace combinations_detail {

template <class Keep, class Visit>
bool From(int size, int depth, int* members, std::int32_t mask, Keep& keep, Visit& visit) {
  for (int v = depth ? members[depth - 1] + 1 : 1; v <= 9 - (size - 1 - depth); ++v) {
    members[depth] = v;
    if (depth == size - 1) {
      if (visit(static_cast<const int*>(members), mask | Pow2[v])) return true;
    } else if (keep(static_cast<const int*>(members), depth + 1) &&
               From(size, depth + 1, members, mask | Pow2[v], keep, visit)) {
      return true;
    }
  }
  return false;
}

}  // namespace combinations_detail

// The same walk that passes over every combination starting with
// members[0..count-1] when keep(members, count) is false, for count 1 to
// size - 1. keep is asked when the first such combination would come, so it
// may read state that visits change; it must be false only when none of
// those combinations would make visit do anything.
template <class Keep, class Visit>
bool ForEachCombination(int size, Keep&& keep, Visit&& visit) {
  int members[4];
  return combinations_detail::From(size, 0, members, 0, keep, visit);
}

// The And of one value per member over the first members of the combinations
// ForEachCombination hands out, for keep and visit: between two calls only
// the last of the members asked for changed, so each And is worked out from
// the one before. joining(members, k) gives member k's value, which may take
// members 0..k - 1 into account; call Reset when those values change.
template <class T>
class PrefixAnd {
 public:
  explicit PrefixAnd(T all) { kept_[0] = all; }
  void Reset() { fresh_ = 0; }
  template <class Joining>
  T Of(const int* members, int count, Joining&& joining) {
    for (int k = (fresh_ < count - 1 ? fresh_ : count - 1) + 1; k <= count; ++k)
      kept_[k] = kept_[k - 1] & joining(members, k - 1);
    fresh_ = count;
    return kept_[count];
  }

 private:
  T kept_[5];
  int fresh_ = 0;  // kept_[0..fresh_] hold for the current first members
};

}  // namespace quill
