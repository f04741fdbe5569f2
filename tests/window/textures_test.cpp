// The texture strip and the win animation's plain random colours.
#include "window/textures.h"

#include <QtTest>
#include <set>

#include "engine/util.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "window/win_animation.h"

namespace quill {
namespace {

// Tiles are stacked from top to bottom: with a side of 56, tile 2 covers rows 112 to 167.
QImage Tile(const Surface& strip, int i) {
  return strip.Image().copy(0, TextureTile * i, TextureTile, TextureTile);
}

}  // namespace

class TexturesTest : public QObject {
  Q_OBJECT

 private slots:
  void strip_holds_thirteen_tiles() {
    Surface strip;
    MakeTextureStrip(strip);
    // One tile wide and thirteen high: 13 x 56 = 728.
    QCOMPARE(strip.Width(), 56);
    QCOMPARE(strip.Height(), 728);
  }

  void tile_0_is_plain_white() {
    Surface strip;
    MakeTextureStrip(strip);
    for (int y = 0; y < TextureTile; ++y)
      for (int x = 0; x < TextureTile; ++x) QCOMPARE(strip.Point(x, y), 0xFFFFFF);
  }

  void every_texture_is_a_grey_pattern_of_its_own() {
    Surface strip;
    MakeTextureStrip(strip);
    // Starts at 1 because tile 0 is plain white and would fail the check for more than one grey.
    for (int i = 1; i < TextureCount; ++i) {
      std::set<std::int32_t> greys;
      for (int y = 0; y < TextureTile; ++y)
        for (int x = 0; x < TextureTile; ++x) {
          const std::int32_t c = strip.Point(x, TextureTile * i + y);
          QVERIFY2(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c), qPrintable(QString::number(i)));
          greys.insert(c);
        }
      QVERIFY2(greys.size() > 1, qPrintable(QString("tile %1 is plain").arg(i)));
      // Taking only j < i compares each pair once, and j = 0 sets every pattern against the white
      // tile as well.
      for (int j = 0; j < i; ++j) QVERIFY2(Tile(strip, i) != Tile(strip, j), qPrintable(QString("%1 = %2").arg(i).arg(j)));
    }
  }

  void random_colours_are_never_black_and_repeat_from_the_start() {
    // Puts the random sequence back to its start. The second call below relies on this: the first
    // 20 colours must then come again in the same order.
    SetWinAnimationStartValues();
    std::set<std::int32_t> seen;
    std::vector<std::int32_t> first;
    for (int i = 0; i < 2000; ++i) {
      const std::int32_t c = RandomPaletteColor();
      QVERIFY(c != PaletteColor(0));
      seen.insert(c);
      if (i < 20) first.push_back(c);
    }
    // The set holds distinct colours, so 15 also means that no two of these entries share a
    // colour.
    QCOMPARE(static_cast<int>(seen.size()), 15);  // palette entries 1..15 all come up
    SetWinAnimationStartValues();
    for (std::int32_t c : first) QCOMPARE(RandomPaletteColor(), c);
  }

  void plain_random_lies_in_0_to_1() {
    SetWinAnimationStartValues();
    for (int i = 0; i < 1000; ++i) {
      // The upper end is excluded: 0 may come up, 1 may not.
      const double u = PlainRandom();
      QVERIFY(u >= 0 && u < 1);
    }
  }
};

}  // namespace quill

QTEST_MAIN(quill::TexturesTest)
#include "textures_test.moc"
