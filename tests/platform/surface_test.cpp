// The drawing surface: what each operation paints, pixel by pixel.
#include "platform/surface.h"

#include <QFontInfo>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>

#include "platform/surface_widget.h"
#include "engine/util.h"
#include "platform/units.h"

namespace quill {
namespace {

// Colour words keep red in the low byte and blue in the third, the reverse of the usual RRGGBB.
constexpr std::int32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000;

// The pixels of a surface that are not the back colour, as (x, y) pairs.
QList<QPoint> Painted(const Surface& s) {
  // A pixel drawn in the back colour cannot be told from an untouched one, so the cases that use
  // this draw in a colour other than the background.
  QList<QPoint> points;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Point(x, y) != s.BackColor()) points.append(QPoint(x, y));
  return points;
}

QRect Bounds(const QList<QPoint>& points) {
  // A null rectangle united with another gives the other, so the first point sets the bounds and
  // an empty list returns a null rectangle.
  QRect r;
  for (const QPoint& p : points) r |= QRect(p, QSize(1, 1));
  return r;
}

// Drawing at any coordinates: the surface every case draws on, and what each
// case expects, worked out in 64 bits from the corners alone.
constexpr int kSurfaceWidth = 20, kSurfaceHeight = 16;
// The extremes a caller can pass. The distance from kMin to kMax is 4294967295, more than an int
// holds, which is why the expectations are computed in 64 bits.
constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();

// The pixels of a surface for which `shown` holds, in the order Painted lists them.
QList<QPoint> PixelsWhere(const std::function<bool(std::int64_t, std::int64_t)>& shown) {
  QList<QPoint> points;
  for (int y = 0; y < kSurfaceHeight; ++y)
    for (int x = 0; x < kSurfaceWidth; ++x)
      if (shown(x, y)) points.append(QPoint(x, y));
  return points;
}

// The box between two corners, both included, whatever their order.
struct Corners {
  // The constructor sorts each axis by itself: the corners (9, 7) and (2, 3) give left 2, top 3,
  // right 9, bottom 7.
  std::int64_t left, top, right, bottom;
  Corners(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
      : left(std::min(x1, x2)), top(std::min(y1, y2)), right(std::max(x1, x2)), bottom(std::max(y1, y2)) {}
  bool Contains(std::int64_t x, std::int64_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  // Contains is needed as well, because the line of a side runs on beyond the box: for the box
  // 2..9 by 3..7 the point (2, 12) has x == left but is no part of the rim.
  bool OnRim(std::int64_t x, std::int64_t y) const {
    return Contains(x, y) && (x == left || x == right || y == top || y == bottom);
  }
  // In 64 bits the growth cannot wrap, even for a side that lies at kMin or kMax.
  Corners Grown(std::int64_t by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool MeetsSurface() const { return right >= 0 && bottom >= 0 && left < kSurfaceWidth && top < kSurfaceHeight; }
};

// The size of a block from `from` to `to`, both included, as the int a caller
// would pass (clamped to the int range).
int Extent(std::int64_t from, std::int64_t to) {
  // From 2 to 9 gives 8. Reversed, from 9 to 2, gives -6, which the callers take for no block at
  // all. From kMin to kMax gives 4294967296, cut down to kMax.
  return static_cast<int>(std::clamp<std::int64_t>(to - from + 1, kMin, kMax));
}

// Bresenham's walk stamped pixel by pixel, the whole way: what a line must paint.
QList<QPoint> WalkedLine(int x1, int y1, int x2, int y2, int pen) {
  // Holds py * width + px, one number for each pixel of the surface. Stamps of a wide pen overlap,
  // and the set counts such a pixel once.
  QSet<std::int64_t> hit;
  const std::int64_t dx = std::abs(std::int64_t{x2} - x1), dy = -std::abs(std::int64_t{y2} - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  std::int64_t err = dx + dy, x = x1, y = y1;
  // The end point is tested before it is stamped, so the walk leaves it out and a line of length
  // zero paints nothing.
  while (x != x2 || y != y2) {
    // The stamp reaches pen / 2 to the left and up: at 5 a pen of 2 covers 4 and 5, and a pen of 3
    // covers 4 to 6.
    for (std::int64_t py = y - pen / 2; py < y - pen / 2 + pen; ++py)
      for (std::int64_t px = x - pen / 2; px < x - pen / 2 + pen; ++px)
        if (px >= 0 && py >= 0 && px < kSurfaceWidth && py < kSurfaceHeight) hit.insert(py * kSurfaceWidth + px);
    // Both tests use the error from before the step, so one round can move along both axes. From
    // (0, 0) to (3, 1) the error starts at 3 - 1 = 2 and the walk paints (0, 0), (1, 0) and (2,
    // 1).
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
  return PixelsWhere([&](std::int64_t px, std::int64_t py) { return hit.contains(py * kSurfaceWidth + px); });
}

// A picture whose every pixel tells where it is: red the column, green the row.
Surface Numbered(int width, int height) {
  Surface s(width, height, 0);
  // With blue at 0x80 no pixel can equal the white of a fresh surface, so Painted sees each copied
  // one. qRgb takes red first, unlike the colour words.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.Image().setPixel(x, y, qRgb(x + 1, y + 1, 0x80));
  return s;
}

}  // namespace

// Every case builds its own surfaces, so none depends on another. A surface made without a colour
// starts out white, with a pen one pixel wide and no filling.
class SurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void twips_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // At 96 dots an inch a pixel is 1440 / 96 = 15 twips, so 810 make 54.
    QTest::newRow("toolbar design height") << 810 << 54;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("part of a pixel drops") << 29 << 1;
    QTest::newRow("zero") << 0 << 0;
  }
  void twips() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips), pixels);
    // The round trip holds from the pixels' side only: 29 twips give 1 pixel, which goes back as
    // 15 twips.
    QCOMPARE(TwipsToPixels(PixelsToTwips(pixels)), pixels);
  }

  void colors_data() {
    QTest::addColumn<int>("word");
    QTest::addColumn<QColor>("color");
    QTest::newRow("red is the low byte") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("blue is the third byte") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("mixed") << 0x506020 << QColor(32, 96, 80);
  }
  void colors() {
    QFETCH(int, word);
    QFETCH(QColor, color);
    QCOMPARE(ToQColor(word), color);
    QCOMPARE(FromQColor(color), word);
    // 0x7F rather than 0xFF keeps the word within the positive range of an int.
    QCOMPARE(ToQColor(word | 0x7F000000), color);  // the top byte is ignored
  }

  void palette() {
    QCOMPARE(PaletteColor(0), 0x000000);
    QCOMPARE(PaletteColor(1), 0x800000);
    QCOMPARE(PaletteColor(12), 0x0000FF);
    QCOMPARE(PaletteColor(15), 0xFFFFFF);
    // Numbers on either side of 0 to 15 give black.
    QCOMPARE(PaletteColor(16), 0);
    QCOMPARE(PaletteColor(-1), 0);
  }

  // Boxes include both corners whatever order the corners come in.
  void boxes_data() {
    // QRect serves here as a pair of points. Built from two points it keeps them as given, so a
    // reversed pair still returns 6 as left() and 2 as right().
    QTest::addColumn<QRect>("corners");  // x1, y1 as topLeft, x2, y2 as bottomRight
    QTest::addColumn<QRect>("covered");
    QTest::newRow("plain") << QRect(QPoint(2, 3), QPoint(6, 5)) << QRect(QPoint(2, 3), QPoint(6, 5));
    QTest::newRow("corners reversed")
        << QRect(QPoint(6, 5), QPoint(2, 3)) << QRect(QPoint(2, 3), QPoint(6, 5));
    QTest::newRow("zero width run") << QRect(QPoint(4, 1), QPoint(4, 7)) << QRect(QPoint(4, 1), QPoint(4, 7));
    QTest::newRow("zero height run") << QRect(QPoint(9, 2), QPoint(1, 2)) << QRect(QPoint(1, 2), QPoint(9, 2));
    QTest::newRow("single pixel") << QRect(QPoint(3, 3), QPoint(3, 3)) << QRect(3, 3, 1, 1);
    QTest::newRow("clipped at the edges")
        << QRect(QPoint(-5, -5), QPoint(30, 30)) << QRect(0, 0, 12, 10);
  }
  void boxes() {
    QFETCH(QRect, corners);
    QFETCH(QRect, covered);
    const int x1 = corners.left(), y1 = corners.top(), x2 = corners.right(), y2 = corners.bottom();
    Surface filled(12, 10);
    filled.FillBox(x1, y1, x2, y2, kRed);
    const auto fill = Painted(filled);
    QCOMPARE(Bounds(fill), covered);
    // Bounds alone would accept a box with holes, so the pixels are counted too.
    QCOMPARE(fill.size(), covered.width() * covered.height());
    // The current point goes to the second corner as given, not to the lower right one, and is not
    // clipped: in the last row it becomes (30, 30).
    QCOMPARE(filled.CurrentX(), x2);
    QCOMPARE(filled.CurrentY(), y2);

    Surface outlined(12, 10);
    outlined.Box(x1, y1, x2, y2, kRed);
    const auto outline = Painted(outlined);
    // When the box reaches beyond the surface its rim lies outside and leaves no bounds to
    // compare, so the clipped row skips this check.
    if (QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized() == covered) QCOMPARE(Bounds(outline), covered);
    for (const QPoint& p : outline)  // only the rim, never the inside
      QVERIFY(p.x() == covered.left() || p.x() == covered.right() || p.y() == covered.top() ||
              p.y() == covered.bottom() || !QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().contains(p));
  }

  // A line leaves out its last point; the current point moves there.
  void lines_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The longer of the two distances, as the walk paints one pixel for each step: 9 to 1 upwards
    // makes 8.
    QTest::addColumn<int>("count");
    QTest::newRow("horizontal") << QPoint(2, 4) << QPoint(9, 4) << 7;
    QTest::newRow("vertical upwards") << QPoint(5, 9) << QPoint(5, 1) << 8;
    QTest::newRow("diagonal") << QPoint(0, 10) << QPoint(10, 0) << 10;
    QTest::newRow("length zero") << QPoint(3, 3) << QPoint(3, 3) << 0;
  }
  void lines() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, count);
    Surface s(12, 12);
    s.Line(from.x(), from.y(), to.x(), to.y(), kBlue);
    const auto points = Painted(s);
    QCOMPARE(points.size(), count);
    if (count) QVERIFY(points.contains(from));
    QVERIFY(!points.contains(to));
    QCOMPARE(QPoint(s.CurrentX(), s.CurrentY()), to);
  }

  void joined_lines_from_the_current_point() {
    Surface s(20, 20);
    s.PSet(2, 2, kRed);
    s.LineTo(10, 2, kRed);
    s.LineTo(10, 8, kRed);
    // The first line covers x 2 to 9 and repaints the pixel set by PSet, the second covers y 2 to
    // 7 at x 10. No pixel is counted twice.
    QCOMPARE(Painted(s).size(), 8 + 6);
    QCOMPARE(s.Point(10, 2), kRed);   // the joint, painted by the second line
    QCOMPARE(s.Point(10, 8), kWhite);  // the last end point
  }

  void pen_width_two_covers_left_and_upper_neighbours() {
    Surface s(10, 10);
    s.SetPenWidth(2);
    s.PSet(5, 5, kRed);
    QCOMPARE(Bounds(Painted(s)), QRect(4, 4, 2, 2));
    s.SetPenWidth(0);  // a pen is at least one pixel wide
    QCOMPARE(s.PenWidth(), 1);
  }

  // Radius and aspect: below 1 the radius is horizontal, from 1 on vertical.
  void ellipses_data() {
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<int>("across");  // half the painted width, rounded
    QTest::addColumn<int>("down");
    // The given radius holds along one axis and the aspect yields the other: 10 * 0.5 = 5 down in
    // the flat case, 10 / 2.0 = 5 across in the tall one.
    QTest::newRow("circle") << 10.0 << 1.0 << 10 << 10;
    QTest::newRow("flat, radius across") << 10.0 << 0.5 << 10 << 5;
    QTest::newRow("tall, radius down") << 10.0 << 2.0 << 5 << 10;
  }
  void ellipses() {
    QFETCH(double, radius);
    QFETCH(double, aspect);
    QFETCH(int, across);
    QFETCH(int, down);
    Surface s(41, 41);
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(kBlue);
    s.Ellipse(20, 20, radius, kRed, aspect);
    const QRect r = Bounds(Painted(s));
    // The width counts both ends and the centre, so radius 10 gives about 21, halved to 10. One
    // pixel either way is left to rounding.
    QVERIFY2(qAbs(r.width() / 2 - across) <= 1, qPrintable(QString::number(r.width())));
    QVERIFY2(qAbs(r.height() / 2 - down) <= 1, qPrintable(QString::number(r.height())));
    QCOMPARE(s.Point(20, 20), kBlue);        // filled
    QCOMPARE(s.Point(r.left(), 20), kRed);   // outlined
    QCOMPARE(QPoint(s.CurrentX(), s.CurrentY()), QPoint(20, 20));

    Surface hollow(41, 41);
    hollow.Ellipse(20, 20, radius, kRed, aspect);
    QCOMPARE(hollow.Point(20, 20), kWhite);
  }

  void ellipse_of_radius_zero_is_a_point() {
    Surface s(10, 10);
    s.Ellipse(5, 5, 0, kRed);
    QCOMPARE(Painted(s), QList<QPoint>{QPoint(5, 5)});
  }

  // "Arial" is found through fontconfig; sizes are points at 96 dots an inch.
  void text_is_transparent_and_measured_at_96_dpi() {
    Surface s(200, 60, kBlue);
    // The width limits below rest on this font's metrics, so another substitute for Arial is
    // reported here first.
    QCOMPARE(QFontInfo(s.Font()).family(), QString("Liberation Sans"));
    QCOMPARE(s.Image().logicalDpiX(), 96);  // whatever the screen says
    QCOMPARE(s.Image().logicalDpiY(), 96);
    s.SetFontSize(12);  // 16 pixels to the em
    const double w = s.TextWidth("0123456789"), h = s.TextHeight("0");
    // Ten digits of 0.556 em at 16 pixels come to about 89, well between the limits.
    QVERIFY2(w > 80 && w < 100, qPrintable(QString::number(w)));  // digits are 0.556 em wide
    QVERIFY2(h > 17 && h < 20, qPrintable(QString::number(h)));
    s.SetForeColor(kWhite);
    s.SetCurrentPoint(20, 10);
    s.Print("8");
    QCOMPARE(s.CurrentX(), 20 + qRound(s.TextWidth("8")));
    const QRect box(20, 10, qCeil(s.TextWidth("8")), qCeil(h));
    int ink = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const auto c = s.Point(x, y);
        if (!box.contains(x, y)) QCOMPARE(c, kBlue);
        // The background is pure blue with no red in it and the text is white, so the red part
        // tells how much ink a pixel got.
        if (RedOf(c) > 0xC0) ++ink;  // white, or nearly where the edges blend
      }
    QVERIFY(ink > 10);
    QCOMPARE(s.Point(20, 10), kBlue);  // no background box
  }

  void block_copies_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("expected");
    QTest::newRow("source copy") << int(RasterOp::SourceCopy) << 0x808080;
    QTest::newRow("and darkens") << int(RasterOp::SourceAnd) << (0x8000C0 & 0x808080);
  }
  void block_copies() {
    QFETCH(int, op);
    QFETCH(int, expected);
    Surface source(4, 4, 0x808080);
    Surface target(10, 10, 0x8000C0);
    // Columns 8 to 11 are cut to 8 and 9, and rows -1 to 2 to 0 to 2. The points below probe the
    // corners that remain and the pixels just beyond them.
    BitBlt(target, 8, -1, 4, 4, source, 0, 0, static_cast<RasterOp>(op));
    QCOMPARE(target.Point(8, 0), expected);
    QCOMPARE(target.Point(9, 2), expected);
    QCOMPARE(target.Point(9, 3), 0x8000C0);  // the block was 3 rows after clipping
    QCOMPARE(target.Point(7, 0), 0x8000C0);
  }

  void white_tile_leaves_the_picture() {
    Surface tile(56, 56);
    Surface target(30, 30);
    target.FillBox(0, 0, 29, 29, 0x506020);
    // White has all bits set, so combining by AND changes nothing. The tile is also larger than
    // the target and must be clipped to it.
    BitBlt(target, 0, 0, 56, 56, tile, 0, 0, RasterOp::SourceAnd);
    QCOMPARE(target.Point(29, 29), 0x506020);
  }

  void resize_keeps_the_picture() {
    Surface s(5, 5, kWhite);
    s.FillBox(0, 0, 4, 4, kRed);
    // Wider and lower at once: what still fits is kept, and the new columns on the right take the
    // back colour.
    s.Resize(8, 3);
    QCOMPARE(s.Width(), 8);
    QCOMPARE(s.Point(4, 2), kRed);
    QCOMPARE(s.Point(7, 2), kWhite);
    s.Resize(-3, 2);
    QCOMPARE(s.Width(), 0);
    // Outside the surface Point returns -1, which is no colour word, so it cannot be mistaken for
    // a painted pixel.
    QCOMPARE(s.Point(0, 0), -1);
  }

  // Every operation at any coordinates: boxes wholly or partly off each side,
  // corners in either order, huge and negative values. Each paints exactly the
  // part that lies on the surface and touches nothing else (a write beside the
  // picture would show on a neighbouring row, or to the sanitizers).
  void drawing_anywhere_paints_only_what_lies_on_the_surface_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::newRow("inside") << 2 << 3 << 9 << 7;
    QTest::newRow("inside, corners reversed") << 9 << 7 << 2 << 3;
    QTest::newRow("wholly left") << -10 << 2 << -1 << 8;
    // Column 20 and row 16 are the first ones off a surface of 20 by 16, so the rows that start
    // there catch an error of one.
    QTest::newRow("just right") << 20 << 2 << 30 << 8;
    QTest::newRow("wholly right") << 25 << 2 << 30 << 8;
    QTest::newRow("wholly above") << 2 << -9 << 8 << -1;
    QTest::newRow("wholly below") << 2 << 18 << 8 << 25;
    QTest::newRow("wholly beyond a corner, reversed") << 40 << 30 << 25 << 20;
    QTest::newRow("over the left edge") << -5 << 2 << 3 << 8;
    QTest::newRow("over the right edge") << 15 << 2 << 25 << 8;
    QTest::newRow("over the top edge") << 2 << -5 << 8 << 3;
    QTest::newRow("over the bottom edge") << 2 << 12 << 8 << 30;
    QTest::newRow("over every edge") << -3 << -3 << 22 << 18;
    QTest::newRow("over two edges, reversed") << 25 << 12 << 15 << -4;
    QTest::newRow("a point left of the surface") << -1 << 5 << -1 << 5;
    QTest::newRow("a point right of the surface") << 20 << 5 << 20 << 5;
    QTest::newRow("a point below the surface") << 4 << 16 << 4 << 16;
    QTest::newRow("a run just below") << 3 << 16 << 9 << 16;
    QTest::newRow("a run just right") << 20 << 0 << 20 << 15;
    // On this line x is always -y, so the corner (0, 0) is the one pixel it shares with the
    // surface.
    QTest::newRow("far diagonal through a corner") << -1000 << 1000 << 1000 << -1000;
    QTest::newRow("huge, wholly left") << kMin << 2 << -1 << 8;
    QTest::newRow("huge, wholly right") << 20 << 2 << kMax << 8;
    QTest::newRow("huge, wholly above") << 2 << kMin << 8 << -1;
    QTest::newRow("huge, wholly below") << 2 << 16 << 8 << kMax;
    QTest::newRow("huge, across the middle") << kMin << 5 << kMax << 9;
    QTest::newRow("huge, down the middle") << 5 << kMin << 9 << kMax;
    QTest::newRow("the whole range") << kMin << kMin << kMax << kMax;
    QTest::newRow("the whole range, reversed") << kMax << kMax << kMin << kMin;
  }
  // The four numbers serve every operation in turn: as corners for boxes and lines, as a frame for
  // the ellipse, as position and size for block copies. Each operation gets a blank surface, so
  // its pixels can be compared alone.
  void drawing_anywhere_paints_only_what_lies_on_the_surface() {
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    using i64 = std::int64_t;
    const Corners box(x1, y1, x2, y2);
    const auto blank = [] { return Surface(kSurfaceWidth, kSurfaceHeight); };
    const auto within = [](const Surface& s, const Corners& c) {
      const QList<QPoint> painted = Painted(s);
      return std::all_of(painted.begin(), painted.end(), [&](QPoint p) { return c.Contains(p.x(), p.y()); });
    };

    Surface filled = blank();
    filled.FillBox(x1, y1, x2, y2, kRed);
    QCOMPARE(Painted(filled), PixelsWhere([&](i64 x, i64 y) { return box.Contains(x, y); }));
    QCOMPARE(QPoint(filled.CurrentX(), filled.CurrentY()), QPoint(x2, y2));

    Surface outlined = blank();
    outlined.Box(x1, y1, x2, y2, kRed);
    QCOMPARE(Painted(outlined), PixelsWhere([&](i64 x, i64 y) { return box.OnRim(x, y); }));

    Surface along = blank();  // the top and the left side, each without its last point
    along.Line(x1, y1, x2, y1, kRed);
    along.Line(x1, y1, x1, y2, kRed);
    QCOMPARE(Painted(along), PixelsWhere([&](i64 x, i64 y) {
               // For the corners (2, 3) and (9, 7) this is row 3 from x 2 to 8 and column 2 from y
               // 3 to 6. A side of length zero adds nothing.
               return box.Contains(x, y) && ((y == y1 && x != x2) || (x == x1 && y != y2));
             }));

    Surface across = blank();
    across.Line(x1, y1, x2, y2, kRed);
    // WalkedLine takes every step singly and would need some four billion for the widest rows. For
    // those the line is only required to stay within its box.
    if (box.right - box.left <= 100000 && box.bottom - box.top <= 100000)
      QCOMPARE(Painted(across), WalkedLine(x1, y1, x2, y2, 1));
    else
      QVERIFY(within(across, box));
    QCOMPARE(QPoint(across.CurrentX(), across.CurrentY()), QPoint(x2, y2));

    Surface point = blank();
    point.PSet(x2, y2, kRed);
    QCOMPARE(Painted(point), PixelsWhere([&](i64 x, i64 y) { return x == x2 && y == y2; }));

    Surface thick = blank();  // a pen of 4 reaches 2 pixels left and up, 1 right and down
    thick.SetPenWidth(4);
    thick.Box(x1, y1, x2, y2, kRed);
    // The other diagonal is there for boxes that enclose the surface: their rim lies wholly
    // outside, and without this line nothing would be painted.
    thick.Line(x1, y2, x2, y1, kRed);
    thick.PSet(x1, y1, kRed);
    QVERIFY(within(thick, box.Grown(2)));
    // The reverse is not asked for. A box just right of the surface, from x 20, misses it, but the
    // pen still reaches columns 18 and 19.
    if (box.MeetsSurface()) QVERIFY(!Painted(thick).isEmpty());

    Surface round = blank();
    round.SetFillStyle(FillStyle::Solid);
    round.SetFillColor(kBlue);
    const double across_radius = (box.right - box.left) / 2.0;
    // A box without width would divide by zero, so it takes aspect 1 with radius 0, a single
    // point.
    const double aspect = box.right > box.left ? (box.bottom - box.top) / (box.right - box.left + 0.0) : 1.0;
    const int cx = static_cast<int>((i64{x1} + x2) / 2), cy = static_cast<int>((i64{y1} + y2) / 2);
    // From aspect 1 on the radius counts downwards, so the half width is turned into the half
    // height. The box 2..8 by -5..3 has half width 3 and aspect 8 / 6, which makes 4.
    round.Ellipse(cx, cy, aspect < 1 ? across_radius : across_radius * aspect, kRed, aspect);
    QVERIFY(within(round, box.Grown(1)));
    // A solid filling covers the centre, so a centre on the surface must leave pixels there,
    // however large the radius.
    if (cx >= 0 && cy >= 0 && cx < kSurfaceWidth && cy < kSurfaceHeight) QVERIFY(!Painted(round).isEmpty());
    QCOMPARE(QPoint(round.CurrentX(), round.CurrentY()), QPoint(cx, cy));

    Surface text = blank();
    text.SetForeColor(kRed);
    text.SetCurrentPoint(x1, y1);
    text.Print("Wg");
    const i64 advance = RoundToInt(text.TextWidth("Wg"));
    // Letters may lean a little out of their advance width, hence 2 pixels at either side. Above
    // the current point nothing is allowed.
    QVERIFY(within(text, Corners(i64{x1} - 2, y1, i64{x1} + advance + 2, i64{y1} + RoundToInt(text.TextHeight("Wg")))));
    // Near kMax the current point stops at the end of the int range and does not wrap to a
    // negative value.
    QCOMPARE(text.CurrentX(), static_cast<int>(std::clamp<i64>(i64{x1} + advance, kMin, kMax)));

    const int w = Extent(x1, x2), h = Extent(y1, y2);
    // The clamped size can make the block smaller than the box. For the whole range w is kMax, and
    // kMin + kMax - 1 = -2, so this block ends left of the surface and nothing is painted.
    const Corners block(x1, y1, i64{x1} + w - 1, i64{y1} + h - 1);
    const bool has_block = w > 0 && h > 0;
    Surface stretched = blank();
    StretchBlt(stretched, x1, y1, w, h, Surface(8, 6, kBlue));
    QCOMPARE(Painted(stretched), PixelsWhere([&](i64 x, i64 y) { return has_block && block.Contains(x, y); }));

    // On a white target AND leaves the source's colours as they are, so one expectation fits both
    // operations.
    for (const RasterOp op : {RasterOp::SourceCopy, RasterOp::SourceAnd}) {
      const Surface source = Numbered(8, 6);
      Surface copied = blank();
      BitBlt(copied, x1, y1, w, h, source, 0, 0, op);
      // A plain copy does not stretch, so it covers at most the 8 by 6 pixels the source has.
      const Corners from(x1, y1, i64{x1} + std::min(w, 8) - 1, i64{y1} + std::min(h, 6) - 1);
      QCOMPARE(Painted(copied), PixelsWhere([&](i64 x, i64 y) { return has_block && from.Contains(x, y); }));
      for (const QPoint& p : Painted(copied))
        QCOMPARE(copied.Point(p.x(), p.y()), source.Point(static_cast<int>(p.x() - i64{x1}),
                                                          static_cast<int>(p.y() - i64{y1})));
    }
  }

  // A block copy clips to both pictures at any offsets, the source's included.
  void block_copies_at_any_offsets_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");
    // The source column for a target column tx is -3 + tx - 2, so the copy starts at column 5, and
    // at row 4 in the same way.
    QTest::newRow("source partly left and above") << 2 << 2 << 8 << 6 << -3 << -2;
    QTest::newRow("source partly right and below") << 2 << 2 << 8 << 6 << 5 << 4;
    QTest::newRow("source wholly off") << 2 << 2 << 8 << 6 << 8 << 0;
    QTest::newRow("target and source both off the left") << -4 << 3 << 10 << 3 << -2 << 0;
    QTest::newRow("negative size") << 4 << 4 << -5 << 3 << 0 << 0;
    // From (15, 12) the surface has room for 5 columns and 4 rows, so the corner of the source
    // fills it however large the size is.
    QTest::newRow("huge size") << 15 << 12 << kMax << kMax << 0 << 0;
    QTest::newRow("huge negative source offsets") << 0 << 0 << kMax << kMax << kMin << kMin;
    QTest::newRow("huge source offsets") << 0 << 0 << 8 << 6 << kMax << kMax;
    QTest::newRow("huge target, huge source offsets") << kMin << kMax << kMax << kMax << kMax << kMin;
    QTest::newRow("smallest target, block over the surface") << kMin << kMin << kMax << kMax << kMax << kMax;
  }
  void block_copies_at_any_offsets() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, sx);
    QFETCH(int, sy);
    using i64 = std::int64_t;
    const Surface source = Numbered(8, 6);
    Surface target(kSurfaceWidth, kSurfaceHeight);
    BitBlt(target, x, y, w, h, source, sx, sy, RasterOp::SourceCopy);
    for (int ty = 0; ty < kSurfaceHeight; ++ty)
      for (int tx = 0; tx < kSurfaceWidth; ++tx) {
        // The source pixel due at this target pixel, in 64 bits because sx - x can reach twice the
        // int range. With x -4 and sx -2 it is tx + 2, so columns 0 to 5 show the source's 2 to 7.
        const i64 fx = i64{sx} + tx - x, fy = i64{sy} + ty - y;
        const bool copied = tx - i64{x} >= 0 && tx - i64{x} < w && ty - i64{y} >= 0 && ty - i64{y} < h &&
                            fx >= 0 && fy >= 0 && fx < source.Width() && fy < source.Height();
        // The whole surface is compared, so a pixel written beside the block fails as surely as a
        // missing one.
        QCOMPARE(target.Point(tx, ty), copied ? source.Point(static_cast<int>(fx), static_cast<int>(fy)) : kWhite);
      }
  }

  // Lines from far outside paint on the surface exactly the pixels of their
  // whole walk, whatever the pen.
  void lines_from_far_outside_paint_as_their_whole_walk() {
    // The fixed seed repeats the same lines on every run, and the message names the line that
    // failed.
    std::mt19937 random(20);
    std::uniform_int_distribution<int> coordinate(-3000, 3000), near(-4, 24), pen(1, 3);
    for (int i = 0; i < 400; ++i) {
      const int x1 = coordinate(random), y1 = coordinate(random);
      // Every odd round ends on or near the surface. With both ends far away a line may well miss
      // it and prove little.
      const int x2 = i % 2 ? near(random) : coordinate(random), y2 = i % 2 ? near(random) : coordinate(random);
      const int width = pen(random);
      Surface s(kSurfaceWidth, kSurfaceHeight);
      s.SetPenWidth(width);
      s.Line(x1, y1, x2, y2, kRed);
      // Clipping must carry the walk's error along to the point where the line enters. Starting
      // afresh from that point would shift some of the pixels.
      QVERIFY2(Painted(s) == WalkedLine(x1, y1, x2, y2, width),
               qPrintable(QString("(%1, %2) to (%3, %4), pen %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(width)));
    }
  }

  void widget_shows_its_surface() {
    SurfaceWidget widget;
    widget.SetSurfaceSize(30, 20);
    QCOMPARE(widget.size(), QSize(30, 20));
    widget.surface().FillBox(0, 0, 29, 19, 0x00FF00);
    widget.surface().FillBox(10, 5, 12, 7, kRed);
    widget.Refresh();
    // grab() paints the widget into a pixmap through its own painting, so the widget need not be
    // shown on a screen.
    const QImage shown = widget.grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(0, 255, 0));
    QCOMPARE(shown.pixelColor(11, 6), QColor(255, 0, 0));
  }
};

}  // namespace quill

QTEST_MAIN(quill::SurfaceTest)
#include "surface_test.moc"
