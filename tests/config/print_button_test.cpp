// The Print button end to end: the current game and a two-page run through
// the PDF printer, read back from the file, and the current game through a
// real CUPS default printer of the test's own.
#include <QtTest>

#include "config_fixture.h"
#include "support/puzzles.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/cups_server.h"
#include "support/pdf_tools.h"

namespace quill {

using testing::OpenConfigure;
using testing::StartWithConfigure;
using testing::TempFolder;

namespace {

void LoadPuzzle() {
  testing::LoadGrid(testing::kSamplePuzzle);
  CountGivens();
}

// The current game at 4 x 4 inches, one inch from the left and the top.
void PrintCurrentGame(frmConfigure& d) {
  d.optPrintGame[0]->SetValue(true);
  testing::FreePrintBoxes(d);
  d.txtPrintWidth->SetText("4");
  d.txtPrintHeight->SetText("4");
  d.txtPrintLeft->SetText("1");
  d.txtPrintTop->SetText("1");
  d.cmdPrint->click();
}

}  // namespace

class PrintButtonTest : public QObject {
  Q_OBJECT

  // Started before anything in the process asks for a printer.
  std::unique_ptr<testing::CupsServer> cups_;
  std::vector<std::string> messages_;

 private slots:
  void initTestCase() { cups_ = std::make_unique<testing::CupsServer>(); }
  void cleanupTestCase() { cups_.reset(); }
  void init() {
    messages_.clear();
    SetDialogResponder([this](const DialogRequest& r) {
      messages_.push_back(r.text);
      return DialogAnswer{kIdOk, std::nullopt};
    });
  }
  void cleanup() {
    SetPrinterSource({});
    SetDialogResponder(nullptr);
  }

  void currentGameAndARunThroughThePdfPrinter() {
    if (!testing::HavePdfTools()) QSKIP("pdfinfo and pdftoppm are not installed");
    TempFolder folder;
    const QString path = QString::fromStdString(folder.Path()) + "printed.pdf";
    SetPrinterSource([&path] { return OpenPdfPrinter(path, 300); });
    auto main = StartWithConfigure(folder);
    LoadPuzzle();
    main->DrawBoard();
    main->mnuPrint_Click();
    frmConfigure& d = OpenConfigure(*main);
    PrintCurrentGame(d);
    QVERIFY2(messages_.empty(), messages_.empty() ? "" : messages_[0].c_str());
    QCOMPARE(testing::PdfPageCount(path), 1);
    // At 100 dots an inch the board covers 125 .. 525 both ways (the page's
    // quarter-inch margin, then one inch); the primary line under its top
    // band of boxes runs dark across it, and the page outside stays white.
    const QImage page = testing::RenderPdfPage(path, 1, 100);
    QVERIFY(page.save(QString(QUILL_OUTPUT_DIR) + "/printed-current-game.png"));
    QVERIFY(testing::DarkPixels(page, QRect(140, 252, 360, 18)) > 2000);
    QCOMPARE(testing::DarkPixels(page, QRect(30, 30, 80, 80)), 0);

    ChosenLevels = Pow2[1];
    ApplySolveLogic = 0;
    d.optPrintGame[1]->SetValue(true);
    d.cmbGamesPerPage->SetListIndex(1);
    d.txtNumPages->SetText("2");
    d.chkIncludeSolutions->SetValue(0);
    d.cmdPrint->click();
    QVERIFY2(messages_.empty(), messages_.empty() ? "" : messages_[0].c_str());
    QCOMPARE(testing::PdfPageCount(path), 2);
    const QImage second = testing::RenderPdfPage(path, 2, 100);
    QVERIFY(second.save(QString(QUILL_OUTPUT_DIR) + "/printed-games-page.png"));
    QVERIFY(testing::DarkPixels(second, QRect(0, 0, second.width(), second.height() / 2)) > 1000);
  }

  void currentGameThroughTheCupsDefaultPrinter() {
    if (!cups_->Running()) QSKIP(qPrintable("no CUPS scheduler: " + cups_->Why()));
    TempFolder folder;
    auto main = StartWithConfigure(folder);
    QVERIFY(PrintableWidth > 0 && PrintableHeight > 0);
    LoadPuzzle();
    main->DrawBoard();
    main->mnuPrint_Click();
    PrintCurrentGame(OpenConfigure(*main));
    QVERIFY2(messages_.empty(), messages_.empty() ? "" : messages_[0].c_str());
    const QString pdf = cups_->TakePdf();
    QVERIFY2(!pdf.isEmpty(), qPrintable(cups_->Log()));
    QCOMPARE(testing::PdfPageCount(pdf), 1);
    const QImage page = testing::RenderPdfPage(pdf, 1, 100);
    QVERIFY(page.save(QString(QUILL_OUTPUT_DIR) + "/cups-print-button-page.png"));
    QVERIFY(testing::DarkPixels(page, QRect(0, 0, page.width(), page.height() / 2)) > 1000);
  }
};

}  // namespace quill

QTEST_MAIN(quill::PrintButtonTest)
#include "print_button_test.moc"
