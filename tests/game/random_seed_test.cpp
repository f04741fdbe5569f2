#include "game/random_seed.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

struct SeedCase {
  const char* name;
  int year, month, day;
  float seconds;
  std::int32_t seed;
  bool overflowed;
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class RandomSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(RandomSeedTest, Formula) {
  const SeedCase& c = GetParam();
  const SeedResult r = RandomSeed(c.year, c.month, c.day, c.seconds);
  EXPECT_EQ(r.seed, c.seed);
  EXPECT_EQ(r.overflowed, c.overflowed);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, RandomSeedTest,
    ::testing::Values(
        // 2000 counts as one year away: x = 30 x 12 + 31 = 391.
        SeedCase{"NewYearsEve2000", 2000, 12, 31, 100.0f, 391 * 100000 + 100, false},
        SeedCase{"HalfSecondRoundsToEven", 2026, 1, 2, 10.5f, (30 + 2) * 26 * 100000 + 10, false},
        SeedCase{"OddHalfRoundsUp", 2026, 1, 2, 11.5f, (30 + 2) * 26 * 100000 + 12, false},
        SeedCase{"BeforeTheYear2000", 1990, 6, 15, 0.0f, (180 + 15) * 10 * 100000, false},
        // From about 2055 the product wraps: (30 x 12 + 31) x 60 x 100000 mod 2^32.
        SeedCase{"ProductWraps", 2060, 12, 31, 0.0f, -1948967296, false},
        // Close below 2^31: the sum overflows and the seed stays x.
        SeedCase{"SumOverflows", 1327, 11, 21, 30000.0f, 236223, true},
        SeedCase{"SumJustFits", 1327, 11, 21, 20127.0f, 2147483647, false},
        SeedCase{"DayZero", 1899, 12, 30, 4321.5f, 4322, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
