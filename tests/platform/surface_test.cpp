// The drawing surface: what each operation paints, pixel by pixel.
#include "platform/surface.h"

#include <QFontInfo>
#include <QtTest>

#include "platform/surface_widget.h"
#include "engine/util.h"
#include "platform/units.h"

namespace quill {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000;

// The pixels of a surface that are not the back colour, as (x, y) pairs.
QList<QPoint> Painted(const Surface& s) {
  QList<QPoint> points;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Point(x, y) != s.BackColor()) points.append(QPoint(x, y));
  return points;
}

QRect Bounds(const QList<QPoint>& points) {
  QRect r;
  for (const QPoint& p : points) r |= QRect(p, QSize(1, 1));
  return r;
}

}  // namespace

class SurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void twips_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("toolbar design height") << 810 << 54;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("part of a pixel drops") << 29 << 1;
    QTest::newRow("zero") << 0 << 0;
  }
  void twips() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips), pixels);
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
    QCOMPARE(ToQColor(word | 0x7F000000), color);  // the top byte is ignored
  }

  void palette() {
    QCOMPARE(PaletteColor(0), 0x000000);
    QCOMPARE(PaletteColor(1), 0x800000);
    QCOMPARE(PaletteColor(12), 0x0000FF);
    QCOMPARE(PaletteColor(15), 0xFFFFFF);
    QCOMPARE(PaletteColor(16), 0);
    QCOMPARE(PaletteColor(-1), 0);
  }

  // Boxes include both corners whatever order the corners come in.
  void boxes_data() {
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
    QCOMPARE(fill.size(), covered.width() * covered.height());
    QCOMPARE(filled.CurrentX(), x2);
    QCOMPARE(filled.CurrentY(), y2);

    Surface outlined(12, 10);
    outlined.Box(x1, y1, x2, y2, kRed);
    const auto outline = Painted(outlined);
    if (QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized() == covered) QCOMPARE(Bounds(outline), covered);
    for (const QPoint& p : outline)  // only the rim, never the inside
      QVERIFY(p.x() == covered.left() || p.x() == covered.right() || p.y() == covered.top() ||
              p.y() == covered.bottom() || !QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().contains(p));
  }

  // A line leaves out its last point; the current point moves there.
  void lines_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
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
    QCOMPARE(QFontInfo(s.Font()).family(), QString("Liberation Sans"));
    QCOMPARE(s.Image().logicalDpiX(), 96);  // whatever the screen says
    QCOMPARE(s.Image().logicalDpiY(), 96);
    s.SetFontSize(12);  // 16 pixels to the em
    const double w = s.TextWidth("0123456789"), h = s.TextHeight("0");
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
    BitBlt(target, 0, 0, 56, 56, tile, 0, 0, RasterOp::SourceAnd);
    QCOMPARE(target.Point(29, 29), 0x506020);
  }

  void resize_keeps_the_picture() {
    Surface s(5, 5, kWhite);
    s.FillBox(0, 0, 4, 4, kRed);
    s.Resize(8, 3);
    QCOMPARE(s.Width(), 8);
    QCOMPARE(s.Point(4, 2), kRed);
    QCOMPARE(s.Point(7, 2), kWhite);
    s.Resize(-3, 2);
    QCOMPARE(s.Width(), 0);
    QCOMPARE(s.Point(0, 0), -1);
  }

  void widget_shows_its_surface() {
    SurfaceWidget widget;
    widget.SetSurfaceSize(30, 20);
    QCOMPARE(widget.size(), QSize(30, 20));
    widget.surface().FillBox(0, 0, 29, 19, 0x00FF00);
    widget.surface().FillBox(10, 5, 12, 7, kRed);
    widget.Refresh();
    const QImage shown = widget.grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(0, 255, 0));
    QCOMPARE(shown.pixelColor(11, 6), QColor(255, 0, 0));
  }
};

}  // namespace quill

QTEST_MAIN(quill::SurfaceTest)
#include "surface_test.moc"
