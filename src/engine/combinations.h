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

// For each set of `size` numbers 1..9 (by its bits), the keys 0..31 for
// which those numbers' places (9-bit sets, at[1..9] of each key) join in
// exactly `size` places, each number having one place or more, and every
// place shared by two of them unless `single`; for fewer numbers, the keys
// for which some combination beginning with them does. Worked out key by key.
class ExactReach {
 public:
  ExactReach(int size, bool single) : size_(size), single_(single) {}

  // mask: the numbers' Pow2 bits.
  std::uint32_t Keys(std::int32_t mask) const { return keys_[(mask >> 1) & 0x1FF]; }
  void Forget(std::uint32_t which) {
    for (auto& k : keys_) k &= ~which;
  }
  void Of(int key, const std::uint16_t* at) {
    int few[9], n = 0;  // the numbers with one to `size` places
    for (int v = 1; v <= 9; ++v)
      if (at[v] && Count(at[v]) <= size_) few[n++] = v;
    Extend(at, few, n, 0, 0, 0, 0, 0, 1u << key);
  }

 private:
  static int Count(unsigned places) { return NineBitCounts.count[places & 0x1FF]; }

  bool Extend(const std::uint16_t* at, const int* few, int n, int from, int chosen,
              unsigned mask, unsigned once, unsigned twice, std::uint32_t bit) {
    if (chosen + 1 == size_) return Last(at, few, n, from, mask, once, twice, bit);
    bool any = false;
    // Only while enough numbers are left to complete the combination.
    for (int i = from; i <= n - (size_ - chosen); ++i) {
      const unsigned a = at[few[i]];
      const unsigned o = once | a;
      if (Count(o) > size_) continue;
      const unsigned m = mask | (1u << (few[i] - 1));
      if (Extend(at, few, n, i + 1, chosen + 1, m, o, twice | (once & a), bit)) {
        keys_[m] |= bit;
        any = true;
      }
    }
    return any;
  }

  // The last number of the combination.
  bool Last(const std::uint16_t* at, const int* few, int n, int from, unsigned mask,
            unsigned once, unsigned twice, std::uint32_t bit) {
    bool any = false;
    for (int i = from; i < n; ++i) {
      const unsigned a = at[few[i]];
      const unsigned o = once | a;
      if (Count(o) == size_ && (single_ || o == (twice | (once & a)))) {
        keys_[mask | (1u << (few[i] - 1))] |= bit;
        any = true;
      }
    }
    return any;
  }

  int size_;
  bool single_;
  std::uint32_t keys_[512] = {};  // by the numbers' bits shifted down by one
};

}  // namespace quill
