/*
 * Checks the helpers that place windows and filter typed text, by passing them plain values; no
 * test here opens a window. PlaceOnScreen works in twips and repairs a stored place and size,
 * while FitInRoom works in pixels and also counts the window's frame. The key tests ask
 * AcceptNumericKey about one key at a time, either directly or through Type, which builds up a
 * text from the accepted keys.
 */
#include "window/window_helpers.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

// In twips, 15 to the pixel: 28800 x 16200, the numbers the expected places are worked out from.
const QSize kScreen(1920 * 15, 1080 * 15);

TEST(PlaceOnScreenTest, KeepsWindowsReachable) {
  // The left limit is reckoned from this width, not the stored 5000: 1200 - 6000 = -4800. A stored
  // size of 0 x 0 is replaced by this size.
  const QSize current(6000, 4000);
  struct Case {
    const char* name;
    TwipsRect stored, placed;
  } cases[] = {
      {"top far above", {100, -300, 5000, 3000}, {100, 0, 5000, 3000}},
      {"top a little above", {100, -150, 5000, 3000}, {100, -150, 5000, 3000}},
      {"below the screen", {100, 20000, 5000, 3000}, {100, 16200 - 900, 5000, 3000}},
      {"far to the left", {-90000, 0, 5000, 3000}, {1200 - 6000, 0, 5000, 3000}},
      {"far to the right", {90000, 0, 5000, 3000}, {28800 - 500, 0, 5000, 3000}},
      {"first opening keeps the design size", {0, 0, 0, 0}, {0, 0, 6000, 4000}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceOnScreen(c.stored, current, kScreen), c.placed) << c.name;
}

TEST(PlaceOnScreenTest, SizesNoWindowCouldHaveTakeTheDesignSize) {
  // Both limits are themselves allowed. The cases just outside miss them by 15 twips, one pixel:
  // 1485 x 2235 falls back to the design size.
  const QSize design(6000, 4000), smallest(1500, 2250), room(1920 * 15, 1040 * 15);
  struct Case {
    const char* name;
    std::int32_t width, height;
    QSize placed;
  } cases[] = {
      {"usable", 5000, 3000, {5000, 3000}},
      {"the smallest", 1500, 2250, {1500, 2250}},
      {"the whole room", room.width(), room.height(), room},
      {"below the smallest", 1485, 2235, design},
      {"wider and higher than the room", room.width() + 15, room.height() + 15, design},
      {"large negative", -2000000000, -2000000000, design},
      {"two thousand million", 2000000000, 2000000000, design},
      {"the ends of the range", INT32_MAX, INT32_MIN, design},
  };
  for (const Case& c : cases) {
    const TwipsRect placed = PlaceOnScreen({100, 100, c.width, c.height}, design, kScreen, smallest, room);
    EXPECT_EQ(QSize(placed.width, placed.height), c.placed) << c.name;
  }
}

TEST(FitInRoomTest, KeepsTheFrameInTheRoomChangingNoMoreThanItMust) {
  // A room below a 30-pixel panel, and a frame of a title bar and thin edges.
  const QRect room(0, 30, 640, 450);
  // The frame leaves 640 - 1 - 1 = 638 by 450 - 20 - 5 = 425 for the inside. A 400 x 300 window
  // off the right and bottom therefore goes to x = 640 - 402 = 238 and y = 480 - 325 = 155.
  const QMargins frame(1, 20, 1, 5);
  const QSize smallest(240, 259);
  struct Case {
    const char* name;
    QRect placed, fitted;  // the frame's corner and the inside
  } cases[] = {
      {"fits", {30, 60, 400, 300}, {30, 60, 400, 300}},
      {"fills the room to the pixel", {0, 30, 638, 425}, {0, 30, 638, 425}},
      {"off the right and the bottom", {500, 400, 400, 300}, {238, 155, 400, 300}},
      {"off the left and under the panel", {-50, 0, 400, 300}, {0, 30, 400, 300}},
      {"wider and higher than the room", {-8, 0, 657, 694}, {0, 30, 638, 425}},
      {"higher only, off the bottom", {100, 200, 400, 440}, {100, 30, 400, 425}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitInRoom(c.placed, frame, room, smallest), c.fitted) << c.name;
  // A room smaller than the window can be: its least size, at the room's corner.
  EXPECT_EQ(FitInRoom({50, 50, 300, 300}, frame, QRect(0, 0, 200, 200), smallest), QRect(0, 0, 240, 259));
}

// Qt takes a single ampersand in a label or button text as the mark of a shortcut key; a doubled
// one is drawn as one.
TEST(EscapeAmpersandsTest, DoublesEveryAmpersand) {
  EXPECT_EQ(EscapeAmpersands("plain"), "plain");
  EXPECT_EQ(EscapeAmpersands("&&"), "&&&&");
  EXPECT_EQ(EscapeAmpersands("Tom & Jerry.sdk"), "Tom && Jerry.sdk");
}

// Types the keys one by one at the end of the box's text, as a user would.
QString Type(const QString& keys, int decimals, bool negative, int max_length = 0, QString text = {}) {
  // A refused key is dropped and typing goes on, so the result shows which keys got through. The
  // caret is always at the end and nothing is selected; a max_length of 0 sets no limit.
  for (const QChar key : keys)
    if (AcceptNumericKey(text, static_cast<int>(text.size()), 0, max_length, key.unicode(), decimals, negative))
      text += key;
  return text;
}

TEST(FilterNumericKeyTest, PrintSizeBox) {
  EXPECT_EQ(Type("-1.250", 3, true, 6), "-1.250");
  EXPECT_EQ(Type("-1.2505", 3, true, 7), "-1.250") << "a fourth decimal";
  EXPECT_EQ(Type("--1..5", 3, true, 6), "-1.5") << "a second minus and a second point";
  EXPECT_FALSE(AcceptNumericKey("-1.2", 0, 0, 6, u'3', 3, true)) << "nothing in front of the sign";
  EXPECT_FALSE(AcceptNumericKey("12345", 1, 0, 0, u'.', 3, true)) << "four characters would follow the point";
  EXPECT_TRUE(AcceptNumericKey("12345", 2, 0, 0, u'.', 3, true));
}

TEST(FilterNumericKeyTest, WholeNumberBoxes) {
  EXPECT_EQ(Type("4.0", 0, false, 2), "40");
  EXPECT_EQ(Type("-7x 1", 0, false, 2), "71");
  EXPECT_FALSE(AcceptNumericKey("40", 2, 0, 2, u'1', 0, false)) << "full box";
  // The numbers after the text are the caret, the selected length and the maximum length: one of
  // two characters is replaced, so the text stays at 2.
  EXPECT_TRUE(AcceptNumericKey("40", 0, 1, 2, u'1', 0, false)) << "a selected character makes room";
  EXPECT_TRUE(AcceptNumericKey("40", 2, 0, 2, 8, 0, false)) << "backspace always passes";
  EXPECT_FALSE(AcceptNumericKey("4", 1, 0, 2, 13, 0, false)) << "Enter is no digit";
}

TEST(FilterNumericKeyTest, FourteenDigitsBeforeThePoint) {
  const QString fourteen(14, '9');
  // With no maximum length set, it is the fifteenth digit before the point that is refused.
  EXPECT_FALSE(AcceptNumericKey(fourteen, 14, 0, 0, u'1', 3, false));
  EXPECT_TRUE(AcceptNumericKey(fourteen + ".1", 16, 0, 0, u'2', 3, false)) << "after the point";
  EXPECT_TRUE(AcceptNumericKey(QString(13, '9'), 13, 0, 0, u'1', 3, false));
}

}  // namespace
}  // namespace quill
