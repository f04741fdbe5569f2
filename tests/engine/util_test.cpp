/*
 * Pins the rounding, colour and volume helpers to exact values, such as 2.5 going to 2 and 237.5
 * to 238.
 */
#include "engine/util.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

TEST(UtilTest, RoundsHalvesToEven) {
  const double in[] = {0.5, 1.5, 2.5, -0.5, -1.5, 2.4999, 2.5001, 212.5, 237.5};
  // The integer -0 is plain 0, and -0.0 compares equal to it, so the sign of a zero result is not
  // checked.
  const double out[] = {0, 2, 2, -0, -2, 2, 3, 212, 238};
  for (std::size_t i = 0; i < std::size(in); ++i) EXPECT_EQ(RoundHalfEven(in[i]), out[i]) << in[i];
  EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(UtilTest, ColoursKeepRedInTheLowByte) {
  EXPECT_EQ(Rgb(32, 96, 80), 0x506020);
  EXPECT_EQ(Rgb(255, 0, 0), 0xFF);
  EXPECT_EQ(RedOf(0xFDA236), 0x36);
  EXPECT_EQ(GreenOf(0xFDA236), 0xA2);
  EXPECT_EQ(BlueOf(0xFDA236), 0xFD);
}

TEST(UtilTest, VolumeWordHoldsTheVolumeInBothHalves) {
  EXPECT_EQ(VolumeWord(32000), 32000u * 65536u + 32000u);
  EXPECT_EQ(VolumeWord(65535), 0xFFFFFFFFu);
  EXPECT_EQ(VolumeWord(0), 0u);
}

}  // namespace
}  // namespace quill
