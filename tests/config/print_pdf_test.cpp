// The print image on paper: boards rendered for print and laid out on the
// pages of the PDF printer, read back from the PDF.
#include <QtTest>

#include "config/print_layout.h"
#include "config/print_renderer.h"
#include "platform/printer.h"
#include "support/pdf_tools.h"
#include "support/temp_folder.h"
#include "window/board_fixture.h"
#include "window/textures.h"

namespace quill {

class PrintPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    testing::ResetBoardState();
    InitGridModel();
    const char* puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    for (int i = 0; i < 81; ++i)
      Grid[i % 9 + 1][i / 9 + 1] = puzzle[i] == '.' ? CellCandidates : CellGiven | Pow2[puzzle[i] - '0'];
  }

  void boardsOnTwoPages() {
    if (!testing::HavePdfTools()) QSKIP("pdfinfo and pdftoppm are not installed");
    testing::TempFolder folder;
    const QString path = QString::fromStdString(folder.Path()) + "boards.pdf";
    auto printer = OpenPdfPrinter(path, 300);
    Surface strip, picPrint;
    MakeTextureStrip(strip);
    DrawPrintBoard(picPrint, strip, true);

    const PageSlots one = LayOutPage(PrintLayout(0), printer->WidthPixels(), printer->HeightPixels());
    printer->Print(" ", false);
    printer->StretchImage(picPrint.Image(), one.Left(0), one.Top(0), one.side, one.side);
    printer->SetCurrentX(one.Left(0));
    printer->SetCurrentY(one.Top(0) + one.side);
    printer->Print("Easy", false);
    printer->SetCurrentX(one.Left(0) + one.side - printer->TextWidth("Game #1"));
    printer->Print("Game #1", false);
    printer->NewPage();
    const PageSlots four = LayOutPage(PrintLayout(3), printer->WidthPixels(), printer->HeightPixels());
    printer->Print(" ", false);
    for (int k = 0; k < four.Count(); ++k)
      printer->StretchImage(picPrint.Image(), four.Left(k), four.Top(k), four.side, four.side);
    printer->NewPage();
    printer->EndDoc();
    QVERIFY2(!printer->Failed(), printer->ErrorText().c_str());
    QCOMPARE(testing::PdfPageCount(path), 2);

    // At 100 dots an inch, a third of the printer's pixels, after the margin
    // of 25: the board covers 145 .. 705 across and 270 .. 830 down. Its last
    // primary line (image pixels 475 to 482 of 493) is black.
    const QImage page = testing::RenderPdfPage(path, 1, 100);
    QCOMPARE(page.size(), QSize(850, 1100));
    QVERIFY(page.save(QString(QUILL_OUTPUT_DIR) + "/printed-page.png"));
    const int line_left = 145 + 475 * 560 / 493, line_right = 145 + 483 * 560 / 493;
    const QRect last_line(line_left + 1, 300, line_right - line_left - 2, 500);
    QVERIFY(testing::DarkPixels(page, last_line) > 0.95 * last_line.width() * last_line.height());
    QCOMPARE(testing::DarkPixels(page, QRect(0, 0, 130, 1100)), 0);  // left of the board
    QVERIFY(testing::DarkPixels(page, QRect(145, 832, 60, 20), 160) > 10);  // "Easy"
    QVERIFY(testing::DarkPixels(page, QRect(640, 832, 65, 20), 160) > 10);  // "Game #1"

    // Four boards: the frame of the bottom-right one.
    const QImage second = testing::RenderPdfPage(path, 2, 100);
    const int left = (four.Left(3) + 75) / 3, top = (four.Top(3) + 75) / 3, side = four.side / 3;
    const int x = left + 478 * side / 493;
    QVERIFY(testing::DarkPixels(second, QRect(x, top + 30, 1, side - 60)) > side - 70);
  }
};

}  // namespace quill

QTEST_MAIN(quill::PrintPdfTest)
#include "print_pdf_test.moc"
