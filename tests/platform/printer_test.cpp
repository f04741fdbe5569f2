// The printer: the pen, the sheets a job begins, failure, and the PDF
// backend read back with the poppler tools.
#include "platform/printer.h"

#include <QPainter>
#include <QPrinterInfo>
#include <QtTest>

#include "support/pdf_tools.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"

namespace quill {
namespace {

using testing::RecordingPrinter;

// A white square with a black frame a tenth of its side thick.
QImage FramedSquare(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::black);
  // With a side of 50 the white part starts at 5 and is 40 wide, which leaves 5 black on each
  // side. A side below 10 gives no frame, as side / 10 is then 0. The unnamed painter ends with
  // this statement, before the image is returned.
  QPainter(&image).fillRect(side / 10, side / 10, side - side / 5, side - side / 5, Qt::white);
  return image;
}

}  // namespace

class PrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void pageAndUnits() {
    RecordingPrinter printer;
    // At 300 pixels an inch this is 8 by 10.5 inches, a letter sheet less a quarter inch on each
    // side. An inch has 1440 twips, and 1440 / 300 gives the 4.8 below.
    QCOMPARE(printer.WidthPixels(), 2400.0);
    QCOMPARE(printer.HeightPixels(), 3150.0);
    QCOMPARE(printer.TwipsPerPixelX(), 4.8);
    QCOMPARE(printer.TwipsPerPixelY(), 4.8);
    QCOMPARE(printer.Font().family(), QString("Arial"));
    QCOMPARE(printer.Font().pointSizeF(), 10.0);
  }

  void penMovesPastTextOrToTheNextLine() {
    RecordingPrinter printer;
    printer.SetCurrentX(100);
    printer.SetCurrentY(200);
    // The second argument false keeps the pen on the line, right behind the text. Left out, as in
    // the second call below, it sends the pen to x 0 and one text height down.
    printer.Print("Easy", false);
    const double w = printer.TextWidth("Easy");
    QVERIFY(w > 50 && w < 300);  // about 2 em at 10 points, 300 pixels an inch
    QCOMPARE(printer.CurrentX(), 100 + w);
    QCOMPARE(printer.CurrentY(), 200.0);
    printer.Print("next");
    QCOMPARE(printer.CurrentX(), 0.0);
    QCOMPARE(printer.CurrentY(), 200 + printer.TextHeight("next"));
    const auto texts = printer.OfKind(RecordingPrinter::kText);
    QCOMPARE(texts.size(), size_t(2));
    QCOMPARE(texts[0].x, 100.0);
    QCOMPARE(texts[1].x, 100 + w);
    QCOMPARE(texts[1].y, 200.0);
  }

  void widerFontsMeasureWider() {
    RecordingPrinter printer;
    const double ten = printer.TextWidth("# given cells: 25");
    printer.SetFontSize(20);
    // Twice the size should give twice the width. The 2 percent leave room for glyph widths that
    // do not scale exactly.
    QVERIFY(qAbs(printer.TextWidth("# given cells: 25") / (2 * ten) - 1) < 0.02);
    printer.SetFontBold(true);
    QVERIFY(printer.TextWidth("# given cells: 25") > 2 * ten);
  }

  void sheets_data() {
    QTest::addColumn<QString>("script");  // o output, n new page, e end, k kill
    QTest::addColumn<int>("pages");
    // The rows fix one rule: output begins a sheet, a page break only ends the one that is open.
    // In "onnoe" the first n closes sheet 1, the second finds none open, and the next o begins
    // sheet 2.
    QTest::newRow("nothing printed") << "e" << 0;
    QTest::newRow("one page") << "ooe" << 1;
    QTest::newRow("page break before the end adds no sheet") << "one" << 1;
    QTest::newRow("two page breaks in a row make one") << "onnoe" << 2;
    QTest::newRow("each page then a break") << "ononone" << 3;
    QTest::newRow("a break before the first output") << "noe" << 1;
    QTest::newRow("no output after the end") << "oeo" << 1;
    QTest::newRow("killed job takes no more") << "okno" << 1;
  }
  void sheets() {
    QFETCH(QString, script);
    QFETCH(int, pages);
    RecordingPrinter printer;
    for (QChar step : script) {
      // A blank is enough to count as output, so the text itself plays no part in the number of
      // sheets.
      if (step == 'o') printer.Print(" ", false);
      if (step == 'n') printer.NewPage();
      if (step == 'e') printer.EndDoc();
      if (step == 'k') printer.KillDoc();
    }
    QCOMPARE(printer.Pages(), pages);
    // Killing a job is the caller's choice and must not be reported as an error, as the last row
    // shows.
    QVERIFY(!printer.Failed());
  }

  void newPageMovesThePenHome() {
    RecordingPrinter printer;
    printer.SetCurrentX(40);
    printer.SetCurrentY(50);
    // Without a line end the pen stands at y 50 behind the text, so both coordinates have to be
    // reset by NewPage itself.
    printer.Print("x", false);
    printer.NewPage();
    QCOMPARE(printer.CurrentX(), 0.0);
    QCOMPARE(printer.CurrentY(), 0.0);
  }

  void imagesAreStretchedWholeIntoTheRectangle() {
    RecordingPrinter printer;
    printer.StretchImage(FramedSquare(50), 10, 20, 300, 0);  // empty: nothing, and no sheet
    QCOMPARE(printer.Pages(), 0);
    printer.StretchImage(FramedSquare(50), 10, 20, 300, 400);
    const auto images = printer.OfKind(RecordingPrinter::kImage);
    QCOMPARE(images.size(), size_t(1));
    // The picture is handed on at its own 50 by 50 and only the rectangle says 300 by 400, so the
    // proportions are not kept.
    QCOMPARE(images[0].source, QSize(50, 50));
    QCOMPARE(QRect(images[0].x, images[0].y, images[0].width, images[0].height), QRect(10, 20, 300, 400));
  }

  void aRefusingPrinterFailsAndDropsTheJob() {
    RecordingPrinter printer;
    printer.RefuseSheets();
    printer.Print("Easy");
    QVERIFY(printer.Failed());
    QVERIFY(!printer.ErrorText().empty());
    // Callers may go on drawing after a failure without asking each time. The calls leave nothing
    // in the log, and EndDoc does not turn the dropped job into a finished one.
    printer.StretchImage(FramedSquare(10), 0, 0, 10, 10);
    printer.EndDoc();
    QVERIFY(printer.OfKind(RecordingPrinter::kText).empty());
    QVERIFY(printer.OfKind(RecordingPrinter::kImage).empty());
    QVERIFY(printer.Killed());
    QVERIFY(!printer.Ended());
  }

  void noDefaultPrinterIsAFailedPrinter() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer answers on this machine");
    QVERIFY(!DefaultPrintableArea());
    // With no printer there is no printable area to report, yet OpenDefaultPrinter still returns
    // an object. Callers learn of the trouble from Failed(), not from a null pointer.
    auto printer = OpenDefaultPrinter();
    QVERIFY(printer->Failed());
    // Which of the two depends on whether this machine's print service
    // answers; cups_printer_test shows each on a scheduler of its own.
    const std::string& error = printer->ErrorText();
    QVERIFY2(error == "No default printer" || error == kPrintServiceUnreachable, error.c_str());
    QCOMPARE(printer->WidthPixels(), 0.0);
    printer->Print("Easy");  // does nothing, and does not crash
    printer->EndDoc();
    QCOMPARE(printer->Pages(), 0);
  }

  void testsCanInstallTheirPrinter() {
    {
      // While this object lives OpenPrinter returns a recording printer. The inner block ends its
      // life, so the check after the block meets the usual printer again.
      testing::RecordPrinting recording;
      auto printer = OpenPrinter();
      printer->Print("Easy", false);
      printer->NewPage();
      printer->Print("Hard", false);
      printer->EndDoc();
      printer.reset();  // the log outlives the printer
      QCOMPARE(recording.Log().jobs, 1);
      QCOMPARE(recording.Log().Texts(), (std::vector<QString>{"Easy", "Hard"}));
      QCOMPARE(recording.Log().Pages(), 2);
      QVERIFY(recording.Log().Ended());
    }
    if (QPrinterInfo::defaultPrinter().isNull()) QVERIFY(OpenPrinter()->Failed());  // the default again
  }

  void pdfPagesReadBack() {
    if (!testing::HavePdfTools()) QSKIP("pdfinfo and pdftoppm are not installed");
    testing::TempFolder folder;
    const QString path = QString::fromStdString(folder.Path()) + "frames.pdf";
    auto printer = OpenPdfPrinter(path, 300);
    QCOMPARE(printer->WidthPixels(), 2400.0);
    QCOMPARE(printer->HeightPixels(), 3150.0);
    QCOMPARE(printer->TwipsPerPixelX(), 4.8);
    printer->Print(" ", false);
    // Positions count 300 to the inch from the corner of the printable area. At 50 dots they
    // shrink by 6: 300 / 6 + 12.5 = 62.5 for the near edge, and 1200 / 6 = 200 for the side. The
    // frame is 10 of 100 source pixels, so 120 here and 20 there.
    printer->StretchImage(FramedSquare(100), 300, 300, 1200, 1200);
    printer->SetCurrentX(300);
    printer->SetCurrentY(1500);
    printer->Print("Game #1", false);
    printer->NewPage();
    printer->Print(" ", false);
    // Fills the printable area of the second sheet to its last pixel. This page is only counted,
    // not looked at.
    printer->StretchImage(FramedSquare(100), 0, 0, 2400, 3150);
    printer->NewPage();  // the break before the end adds no sheet
    printer->EndDoc();
    QVERIFY2(!printer->Failed(), printer->ErrorText().c_str());
    QCOMPARE(testing::PdfPageCount(path), 2);

    // At 50 dots an inch the printable area starts 12.5 pixels in (the margin
    // of a quarter inch) and the square covers 62.5 .. 262.5 each way, with a
    // frame 20 pixels thick.
    const QImage page = testing::RenderPdfPage(path, 1, 50);
    QCOMPARE(page.size(), QSize(425, 550));
    QVERIFY(page.save(QString(QUILL_OUTPUT_DIR) + "/printer-frames.png"));
    // Each probe keeps clear of the edges, where rendering blends black and white. The bar takes
    // columns 65 to 70 of a frame that runs from 62.5 to 82.5, and the inner square starts at 88.
    const QRect left_bar(65, 70, 6, 180), inside(88, 88, 148, 148), outside(0, 0, 55, 550);
    QVERIFY(testing::DarkPixels(page, left_bar) > 0.95 * left_bar.width() * left_bar.height());
    QCOMPARE(testing::DarkPixels(page, inside), 0);
    QCOMPARE(testing::DarkPixels(page, outside), 0);
    // The text was printed at y 1500, which is 262.5 here, so the strip starts just below the
    // frame. A few pixels suffice, as letters this small are mostly blended.
    QVERIFY(testing::DarkPixels(page, QRect(62, 264, 80, 16), 160) > 10);  // the text under the square
  }

  void killedPdfLeavesNoFile() {
    testing::TempFolder folder;
    const QString path = QString::fromStdString(folder.Path()) + "killed.pdf";
    auto printer = OpenPdfPrinter(path);
    printer->Print("Easy");
    // Output has already been made by now, so whatever the job began to write must be gone again
    // after the kill.
    printer->KillDoc();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!printer->Failed());
  }

  void pdfToAFolderThatIsNotThereFails() {
    auto printer = OpenPdfPrinter("/nonexistent-folder/x.pdf");
    printer->Print("Easy");
    // Failed() is asked only after the whole job, so it does not matter here whether opening,
    // printing or ending notices the missing folder.
    printer->EndDoc();
    QVERIFY(printer->Failed());
  }
};

}  // namespace quill

QTEST_MAIN(quill::PrinterTest)
#include "printer_test.moc"
