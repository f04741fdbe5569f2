// The about box: its place, its animated grids, Esc and Ctrl+Alt+E.
#include "window/about_box.h"

#include <QtTest>

#include "game/last_error.h"
#include "platform/message_box.h"
#include "platform/units.h"

namespace quill {

// The place is checked as plain arithmetic, without a window. The other tests show a real box and
// pass it their own number source, so a run does not depend on chance.
class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // The centred row by hand: x is 3000 + 9855 / 2 - 4695 / 2 = 5580. The 359 client pixels are
  // 5385 units high at 15 to a pixel, so y is 5205 - 2692.5 = 2512.5, rounded to 2512.
  void place_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("place");
    const QSize screen(28800, 16200);
    // 359 client pixels: the vertical centring uses the client height.
    QTest::newRow("centred") << QRect(3000, 0, 9855, 10410) << screen
                             << QPoint(5580, 2512);  // 5205 - 2692.5, halves to even
    // Centring gives -9000 + 4927.5 - 2347.5 = -6420, so x stops at 0.
    QTest::newRow("main window far left") << QRect(-9000, 0, 9855, 10410) << screen << QPoint(0, 2512);
    QTest::newRow("main window low") << QRect(3000, 14000, 9855, 10410) << screen
                                     << QPoint(5580, 16200 - 5385 - 500);
    // Centring gives x = -847.5. The right limit, 3000 - 4695 = -1695, has the last word over the
    // left limit of 0.
    QTest::newRow("screen narrower than the box") << QRect(0, 0, 3000, 3000) << QSize(3000, 16200)
                                                  << QPoint(3000 - 4695, 0);
  }

  void place() {
    QFETCH(QRect, main);
    QFETCH(QSize, screen);
    QFETCH(QPoint, place);
    QCOMPARE(AboutBoxPlace(main, QSize(4695, 5385), 359, screen), place);
  }

  void gridsNeverBlackAndChangeEveryTick() {
    double next = 0;
    frmAbout box(nullptr, [&next] {
      // Steps through the range from 0 up to but not including 1, so successive ticks get
      // different numbers.
      next += 0.0371;
      if (next >= 1) next -= 1;
      return next;
    });
    QCOMPARE(box.windowTitle(), QString("About Quillmere"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The colours are 0 until the timer has ticked, so the snapshot below waits for that.
    QTRY_VERIFY(box.CellColors()[17] != 0);
    const auto first = box.CellColors();
    for (std::int32_t c : first) QVERIFY(c != 0);
    QTRY_VERIFY(box.CellColors() != first);
    const QImage shot = box.grab().toImage();
    // The first cell of the left grid shows its colour; the raised frame is black at its bottom-right.
    QCOMPARE(shot.pixelColor(5 + 19, 24).rgb(), ToQColor(box.CellColors()[0]).rgb());
    QCOMPARE(shot.pixelColor(19 + 29, 48).rgb(), QColor(Qt::black).rgb());
  }

  void noGridBeforeTheFirstTick() {
    frmAbout box(nullptr, [] { return 0.5; });
    box.show();
    // Painted at once, before the timer has run: the cells are not drawn black.
    const QImage shot = box.grab().toImage();
    // No event loop has run since show, so no tick could come: the colour is still 0, and the grey
    // shows where the cell would be.
    QVERIFY(box.CellColors()[0] == 0);
    QCOMPARE(shot.pixelColor(5 + 19, 24).rgb(), ToQColor(0xC0C0C0).rgb());
    QCOMPARE(shot.pixelColor(5 + 264, 24).rgb(), ToQColor(0xC0C0C0).rgb());
  }

  void escapeCloses() {
    frmAbout box(nullptr, [] { return 0.5; });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
  }

  void ctrlAltEShowsTheLastError() {
    std::vector<DialogRequest> shown;
    SetDialogResponder([&](const DialogRequest& r) {
      shown.push_back(r);
      return DialogAnswer{};
    });
    frmAbout box(nullptr, [] { return 0.5; });
    box.show();
    LastError.clear();
    QTest::keyClick(&box, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(shown.empty());
    RecordError("File not found", 53, "Form Main Form_load");
    // An error is recorded by now, but with Shift added the keys must still show nothing; the
    // exact combination is needed.
    QTest::keyClick(&box, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(shown.empty());
    QTest::keyClick(&box, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].title, std::string("Last Error"));
    QCOMPARE(shown[0].text, std::string("File not found, Error #53\r occurred, at: Form Main Form_load"));
    SetDialogResponder(nullptr);
  }
};

}  // namespace quill

QTEST_MAIN(quill::AboutBoxTest)
#include "about_box_test.moc"
