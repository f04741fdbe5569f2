/*
 * Checks the generator against the known Mersenne Twister sequence and the scaling of its real
 * output to the range from 0 up to but excluding 1.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

TEST(RandomTest, PublishedSequenceForSeed5489) {
  init_genrand(5489u);
  EXPECT_EQ(genrand_int32(), 3499211612u);
  // Output 1 is already taken; this skips outputs 2 to 9999, so the next call gives the 10000th.
  for (int i = 2; i < 10000; ++i) genrand_int32();
  EXPECT_EQ(genrand_int32(), 4123659995u);
}

TEST(RandomTest, Real2IsTheNextOutputTimesTwoToMinus32) {
  init_genrand(5489u);
  EXPECT_DOUBLE_EQ(genrand_real2(), 3499211612.0 / 4294967296.0);
  init_genrand(1u);
  const std::uint32_t first = genrand_int32();
  init_genrand(1u);
  EXPECT_DOUBLE_EQ(genrand_real2(), first / 4294967296.0);
}

TEST(RandomTest, Real2StaysBelowOne) {
  init_genrand(42u);
  for (int i = 0; i < 100000; ++i) {
    const double x = genrand_real2();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
}

}  // namespace
}  // namespace quill
