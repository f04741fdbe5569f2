// The printer on a real CUPS default printer: a scheduler of the test's own
// with the cups-pdf printer as the default, whose PDF is read back.
#include <QPainter>
#include <QPrinterInfo>
#include <QtTest>
#include <memory>

#include "platform/printer.h"
#include "support/cups_server.h"
#include "support/pdf_tools.h"

namespace quill {

class CupsPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Before anything of this process asks for a printer: the CUPS client
    // reads the server's place once.
    server_ = std::make_unique<testing::CupsServer>();
    if (!server_->Running()) QSKIP(qPrintable("no CUPS scheduler of the test's own: " + server_->Why()));
  }
  void cleanupTestCase() { server_.reset(); }

  void theDefaultPrinterIsThePdfPrinter() {
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QString(testing::CupsServer::kPrinter));
    const auto area = DefaultPrintableArea();
    QVERIFY(area);
    QVERIFY(area->width > 5 && area->width < 12);
    QVERIFY(area->height > 5 && area->height < 15);
  }

  void aPageReachesThePrinter() {
    auto printer = OpenDefaultPrinter("quill-cups-test");
    QVERIFY2(!printer->Failed(), printer->ErrorText().c_str());
    QVERIFY(printer->WidthPixels() > 0);
    const auto area = printer->AreaInches();
    QVERIFY(qAbs(printer->WidthPixels() * printer->TwipsPerPixelX() / 1440 - area.width) < 0.01);

    QImage frame(100, 100, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter(&frame).fillRect(10, 10, 80, 80, Qt::white);
    const int side = static_cast<int>(printer->WidthPixels() / 2);
    printer->Print(" ", false);
    printer->StretchImage(frame, 0, 0, side, side);
    printer->SetCurrentY(side);
    printer->Print("Easy", false);
    printer->NewPage();
    printer->EndDoc();
    QVERIFY2(!printer->Failed(), printer->ErrorText().c_str());

    const QString pdf = server_->TakePdf();
    QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF from the printer; the scheduler said: " + server_->Log()));
    if (!testing::HavePdfTools()) QSKIP("pdfinfo and pdftoppm are not installed");
    QCOMPARE(testing::PdfPageCount(pdf), 1);
    const QImage page = testing::RenderPdfPage(pdf, 1, 50);
    QVERIFY(!page.isNull());
    QVERIFY(page.save(QString(QUILL_OUTPUT_DIR) + "/cups-printed-page.png"));
    // The square covers half the printable width from its top-left corner;
    // its frame is dark, its middle and the right half of the page are not.
    const int w = page.width();
    QVERIFY(testing::DarkPixels(page, QRect(0, 0, w / 2, w / 2)) > w * w / 4 / 5);
    QCOMPARE(testing::DarkPixels(page, QRect(w / 6, w / 6, w / 6, w / 6)), 0);
    QCOMPARE(testing::DarkPixels(page, QRect(w * 3 / 4, 0, w / 4, page.height())), 0);
  }

  void aKilledJobNeverReachesThePrinter() {
    auto killed = OpenDefaultPrinter("quill-killed");
    killed->Print("Easy", false);
    killed->KillDoc();
    QVERIFY(!killed->Failed());
    // The printer takes jobs in order: the next PDF is the job after.
    auto after = OpenDefaultPrinter("quill-after");
    after->Print("Easy", false);
    after->EndDoc();
    const QString pdf = server_->TakePdf();
    QVERIFY(!pdf.isEmpty());
    if (!testing::HavePdfTools()) QSKIP("pdfinfo is not installed");
    const QString title = testing::PdfInfo(pdf, "Title");  // the PDF maker may bracket it
    QVERIFY2(title.contains("quill-after"), qPrintable(title));
  }

  void aPrinterThatRefusesJobsReportsIt() {
    QVERIFY(server_->RefuseJobs(true));
    auto printer = OpenDefaultPrinter("quill-refused");
    printer->Print("Easy", false);
    printer->EndDoc();
    server_->RefuseJobs(false);
    QVERIFY(printer->Failed());
    QVERIFY2(printer->ErrorText().find("refused") != std::string::npos, printer->ErrorText().c_str());
  }

  void aSchedulerWithoutPrintersHasNoDefaultPrinter() {
    QVERIFY2(server_->RemovePrinter(), qPrintable(server_->Log()));
    auto printer = OpenDefaultPrinter("quill-no-printer");
    const bool added = server_->AddPrinter();
    QVERIFY(printer->Failed());
    QCOMPARE(printer->ErrorText(), std::string("No default printer"));
    QVERIFY2(added, qPrintable(server_->Log()));
  }

  // Stops the scheduler, so it comes last.
  void aPrintServiceThatStoppedIsToldAsSuch() {
    auto during = OpenDefaultPrinter("quill-stopped");
    QVERIFY2(!during->Failed(), during->ErrorText().c_str());
    during->Print("Easy", false);
    server_->Stop();
    during->EndDoc();
    QVERIFY(during->Failed());
    QCOMPARE(during->ErrorText(), std::string(kPrintServiceUnreachable));
    // A print command after the stop finds no printer for the same reason.
    auto after = OpenDefaultPrinter("quill-after-stop");
    QVERIFY(after->Failed());
    QCOMPARE(after->ErrorText(), std::string(kPrintServiceUnreachable));
  }

 private:
  std::unique_ptr<testing::CupsServer> server_;
};

}  // namespace quill

QTEST_MAIN(quill::CupsPrinterTest)
#include "cups_printer_test.moc"
