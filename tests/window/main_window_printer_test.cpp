// The start-up reads the page of the default printer: here a CUPS scheduler
// of the test's own with its PDF printer as the default.
#include <QtTest>
#include <memory>

#include "game/last_error.h"
#include "main_window_fixture.h"
#include "platform/printer.h"
#include "support/cups_server.h"

namespace quill {

class MainWindowPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    server_ = std::make_unique<testing::CupsServer>();  // before anything asks for a printer
    if (!server_->Running()) QSKIP(qPrintable("no CUPS scheduler of the test's own: " + server_->Why()));
  }
  void cleanupTestCase() { server_.reset(); }

  void startUpReadsThePrintableArea() {
    const auto area = DefaultPrintableArea();
    QVERIFY(area);
    testing::Folder folder;
    LastError.clear();
    auto w = testing::Start(folder);
    QVERIFY(PrintableWidth > 5 && PrintableWidth < 12);
    QVERIFY(PrintableHeight > PrintableWidth && PrintableHeight < 15);
    // Single precision, as the printer reports it.
    QCOMPARE(PrintableWidth, static_cast<double>(static_cast<float>(area->width)));
    QCOMPARE(PrintableHeight, static_cast<double>(static_cast<float>(area->height)));
    QVERIFY2(LastError.find("Printer") == std::string::npos, LastError.c_str());
  }

 private:
  std::unique_ptr<testing::CupsServer> server_;
};

}  // namespace quill

QTEST_MAIN(quill::MainWindowPrinterTest)
#include "main_window_printer_test.moc"
