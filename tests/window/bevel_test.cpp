// Bevel rings, 3-D grid lines and window edges, checked pixel by pixel.
#include "window/bevel.h"

#include <QPainter>
#include <QtTest>

#include "engine/util.h"
#include "game/settings.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace quill {
namespace {

// Its three parts differ, so no grey can equal it. PaintedCount takes a pixel of this colour as
// unpainted.
constexpr std::int32_t kBack = 0x123456;
constexpr std::int32_t Grey(int g) { return Rgb(g, g, g); }

// Counts a changed pixel once however often it was painted, so comparing with the expected area
// catches strays outside the pixels a test looks at.
int PaintedCount(const Surface& s) {
  int n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.Point(x, y) != kBack;
  return n;
}

// Ring k of the rectangle (l, w, t, h): its bottom row, right column, top row
// and left column, with the corners as the drawing order leaves them.
void CheckRing(const Surface& s, int k, int l, int w, int t, int h, std::int32_t bottom,
               std::int32_t right, std::int32_t top, std::int32_t left) {
  // With l = 10, w = 5, t = 20, h = 3 the rectangle covers columns 10 to 14 and rows 20 to 22.
  // Ring 0 then lies on columns 9 and 15 and rows 19 and 23, and ring 1 one pixel further out.
  const int x0 = l - 1 - k, x1 = l + w + k, y0 = t - 1 - k, y1 = t + h + k;
  for (int x = x0 + 1; x < x1; ++x) {
    QCOMPARE(s.Point(x, y1), bottom);
    QCOMPARE(s.Point(x, y0), top);
  }
  for (int y = y0 + 1; y < y1; ++y) {
    QCOMPARE(s.Point(x1, y), right);
    QCOMPARE(s.Point(x0, y), left);
  }
  // The corners, left out of the loops above: the right side has the bottom-right one, the top row
  // the top-right one, and the left side both of its own.
  QCOMPARE(s.Point(x1, y1), right);
  QCOMPARE(s.Point(x1, y0), top);
  QCOMPARE(s.Point(x0, y0), left);
  QCOMPARE(s.Point(x0, y1), left);
}

// Ring k has two rows of w + 2 + 2k pixels, corners included, and two columns of h + 2k. For w = 5
// and h = 3 that is 20 for ring 0 and 28 for ring 1, so 48 for thickness 2.
int RingPixels(int thickness, int w, int h) {
  int n = 0;
  for (int k = 0; k < thickness; ++k) n += 2 * (w + 2 + 2 * k) + 2 * (h + 2 * k);
  return n;
}

}  // namespace

class BevelTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so every row begins from the
  // start values of the settings.
  void init() { SetSettingStartValues(""); }

  // Styles 0 and 2 have colours of their own; 3 and -1 get those of style 1.
  void bevel_rings_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::newRow("raised, one ring") << 1 << 1 << Grey(64) << Grey(90) << Grey(235) << Grey(210);
    QTest::newRow("raised, two rings") << 1 << 2 << Grey(64) << Grey(90) << Grey(235) << Grey(210);
    QTest::newRow("style 3 is raised") << 3 << 2 << Grey(64) << Grey(90) << Grey(235) << Grey(210);
    QTest::newRow("style -1 is raised") << -1 << 1 << Grey(64) << Grey(90) << Grey(235) << Grey(210);
    QTest::newRow("sunken") << 0 << 2 << Grey(255) << Grey(218) << Grey(64) << Grey(90);
    QTest::newRow("soft raised") << 2 << 3 << Grey(64) << Grey(90) << Grey(190) << Grey(170);
  }
  void bevel_rings() {
    QFETCH(int, style);
    QFETCH(int, thickness);
    QFETCH(int, bottom);
    QFETCH(int, right);
    QFETCH(int, top);
    QFETCH(int, left);
    Surface s(40, 40, kBack);
    // The numbers after the thickness are left, width, top and height, in that order, as in
    // CheckRing.
    DrawBevel(s, style, thickness, 10, 5, 20, 3);
    for (int k = 0; k < thickness; ++k) CheckRing(s, k, 10, 5, 20, 3, bottom, right, top, left);
    QCOMPARE(PaintedCount(s), RingPixels(thickness, 5, 3));  // the rectangle itself untouched
  }

  void nothing_for_no_thickness_data() {
    QTest::addColumn<int>("thickness");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -2;
  }
  void nothing_for_no_thickness() {
    QFETCH(int, thickness);
    Surface s(40, 40, kBack);
    DrawBevel(s, 1, thickness, 10, 5, 20, 3);
    Draw3DGridFrame(s, 0, thickness, 10, 5, 20, 3);
    Draw3DHorizontalLine(s, 0, thickness, 10, 5, 20, 0);
    Draw3DVerticalLine(s, 0, thickness, 10, 0, 20, 5);
    QCOMPARE(PaintedCount(s), 0);
  }

  void bevel_box_on_a_window_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::newRow("sunken") << 0 << Grey(255) << Grey(218) << Grey(64) << Grey(90);
    // The light sides are brighter than those of a raised DrawBevel: 255 and 218 against 235 and
    // 210.
    QTest::newRow("raised") << 1 << Grey(64) << Grey(90) << Grey(255) << Grey(218);
    QTest::newRow("style 7 is raised") << 7 << Grey(64) << Grey(90) << Grey(255) << Grey(218);
  }
  void bevel_box_on_a_window() {
    QFETCH(int, style);
    QFETCH(int, bottom);
    QFETCH(int, right);
    QFETCH(int, top);
    QFETCH(int, left);
    Surface s(40, 40, kBack);
    {
      // The painter must end before the pixels are read, hence the inner block.
      QPainter painter(&s.Image());
      DrawBevelBox(painter, style, 2, 10, 5, 20, 3);
    }
    for (int k = 0; k < 2; ++k) CheckRing(s, k, 10, 5, 20, 3, bottom, right, top, left);
    QCOMPARE(PaintedCount(s), RingPixels(2, 5, 3));
  }

  void grid_frame_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("sunken");
    QTest::newRow("sunken") << 0 << true;
    QTest::newRow("raised") << 1 << false;
    QTest::newRow("style 2 is raised") << 2 << false;
  }
  void grid_frame() {
    QFETCH(int, style);
    QFETCH(bool, sunken);
    Colors[5] = Rgb(60, 100, 200);
    // The shade is each part less 70, but not below 0: 60 gives 0, 100 gives 30 and 200 gives 130.
    const std::int32_t light = Colors[5], shade = Rgb(0, 30, 130);
    Surface s(40, 40, kBack);
    Draw3DGridFrame(s, style, 2, 10, 5, 20, 3);
    for (int k = 0; k < 2; ++k) {
      if (sunken)
        CheckRing(s, k, 10, 5, 20, 3, light, light, shade, shade);
      else
        CheckRing(s, k, 10, 5, 20, 3, shade, shade, light, light);
    }
  }

  void shades_data() {
    QTest::addColumn<int>("light");
    QTest::addColumn<int>("shade");
    QTest::newRow("each part 70 darker, 0 at least") << Rgb(60, 100, 200) << Rgb(0, 30, 130);
    QTest::newRow("black stays black") << 0 << 0;
    QTest::newRow("top byte ignored") << (0x7F000000 | Rgb(80, 80, 80)) << Rgb(10, 10, 10);
  }
  void shades() {
    QFETCH(int, light);
    QFETCH(int, shade);
    QCOMPARE(GridLineShade(light), shade);
  }

  // Rows or columns of a ridge: (first, last) pixel per row or column, in the order drawn.
  void ridges_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("thickness");
    // Four numbers describe one line: 20, 10, 14, 0 is row 20 from column 10 to 14, both included,
    // in colour A.
    QTest::addColumn<QList<int>>("lines");  // index of the row/column, first, last, 0 = A / 1 = B
    // Horizontal: Left 10, Width 5, Top 20. Vertical: Left 10, Top 20, Height 5.
    QTest::newRow("horizontal ridge") << true << 0 << 1 << QList<int>{20, 10, 14, 0, 21, 10, 15, 1};
    QTest::newRow("horizontal groove") << true << 1 << 1 << QList<int>{20, 10, 14, 0, 21, 10, 15, 1};
    QTest::newRow("horizontal, two thick")
        << true << 0 << 2 << QList<int>{20, 10, 14, 0, 21, 9, 15, 0, 22, 9, 16, 1, 23, 10, 15, 1};
    QTest::newRow("vertical ridge") << false << 0 << 1 << QList<int>{10, 20, 25, 0, 11, 19, 25, 1};
    QTest::newRow("vertical, two thick")
        << false << 0 << 2 << QList<int>{10, 20, 25, 0, 11, 19, 26, 0, 12, 18, 26, 1, 13, 19, 25, 1};
  }
  void ridges() {
    QFETCH(bool, horizontal);
    QFETCH(int, style);
    QFETCH(int, thickness);
    QFETCH(QList<int>, lines);
    Colors[6] = Rgb(60, 100, 200);
    const std::int32_t light = Colors[6], shade = Rgb(0, 30, 130);
    // A groove covers the same pixels as a ridge, with the two colours swapped.
    const std::int32_t a = style == 0 ? light : shade, b = style == 0 ? shade : light;
    Surface s(40, 40, kBack);
    // The 99 stands where a horizontal line has its height and a vertical one its width. The
    // expected pixels do not depend on it.
    if (horizontal)
      Draw3DHorizontalLine(s, style, thickness, 10, 5, 20, 99);
    else
      Draw3DVerticalLine(s, style, thickness, 10, 99, 20, 5);
    int expected = 0;
    for (int i = 0; i < lines.size(); i += 4) {
      const int at = lines[i], first = lines[i + 1], last = lines[i + 2];
      const std::int32_t color = lines[i + 3] ? b : a;
      for (int v = first; v <= last; ++v)
        QCOMPARE(horizontal ? s.Point(v, at) : s.Point(at, v), color);
      // Each entry has a row or column of its own, so the lengths add up without overlap: 5 + 7 +
      // 8 + 6 = 26 for the horizontal line two thick.
      expected += last - first + 1;
    }
    QCOMPARE(PaintedCount(s), expected);
  }

  // No colour is set here, so the line is drawn in the one init leaves. The shade of black is
  // black again, so rows 20 and 21 must look the same.
  void black_lines_are_black_on_both_halves() {
    Surface s(40, 40, kBack);
    Draw3DHorizontalLine(s, 0, 1, 10, 5, 20, 0);
    QCOMPARE(s.Point(12, 20), 0);
    QCOMPARE(s.Point(12, 21), 0);
  }

  void form_edge() {
    Surface s(200, 100, kBack);
    {
      QPainter painter(&s.Image());
      DrawFormEdge(painter);
    }
    // The white runs stop at 98 and 198, one pixel short, because the grey right column and bottom
    // row own the corners where they meet.
    for (int y = 0; y <= 98; ++y) QCOMPARE(s.Point(0, y), 0xFFFFFF);
    for (int x = 0; x <= 198; ++x) QCOMPARE(s.Point(x, 0), 0xFFFFFF);
    for (int y = 0; y <= 99; ++y) QCOMPARE(s.Point(199, y), 0x808080);
    for (int x = 0; x <= 199; ++x) QCOMPARE(s.Point(x, 99), 0x808080);
    QCOMPARE(s.Point(1, 1), kBack);
    // The edge is one pixel wide: two full rows of 200 and the 98 pixels between them on either
    // side, 596 in all.
    QCOMPARE(PaintedCount(s), 2 * 200 + 2 * 98);
  }

  void primitives_keep_the_pen_width() {
    Surface s(40, 40, kBack);
    // The pen width belongs to the surface, so a call that left it at 2 would thicken what is
    // drawn there next.
    DrawBevel(s, 1, 2, 10, 5, 20, 3);
    Draw3DVerticalLine(s, 0, 2, 10, 0, 20, 5);
    QCOMPARE(s.PenWidth(), 1);
  }
};

}  // namespace quill

QTEST_MAIN(quill::BevelTest)
#include "bevel_test.moc"
