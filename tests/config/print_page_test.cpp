// The Print page of the Configure dialog: the page fit, the aspect and
// centring rules, the number of games, and the current game's preview.
#include <QTest>

#include "config_fixture.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "window/main_window.h"

namespace quill {

using testing::OpenConfigure;
using testing::StartWithConfigure;
using testing::TempFolder;

namespace {

int PixelsOf(const Surface& s, std::int32_t color) {
  int n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.Point(x, y) == color;
  return n;
}

}  // namespace

class PrintPageTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<frmMain> main_;

  // The dialog at the Print page with the printable area of 8 x 10.5 inches
  // and a board image of the given size.
  frmConfigure& PrintPage(int board_width, int board_height) {
    PrintableWidth = 8;
    PrintableHeight = 10.5;
    main_->board().build().Resize(board_width, board_height);
    main_->mnuPrint_Click();
    frmConfigure& d = OpenConfigure(*main_);
    testing::FreePrintBoxes(d);
    return d;
  }

 private slots:
  void init() {
    SetDialogResponder([](const DialogRequest&) { return DialogAnswer{kIdNo, std::nullopt}; });
    folder_ = std::make_unique<TempFolder>();
    main_ = StartWithConfigure(*folder_);
  }
  void cleanup() {
    main_.reset();
    folder_.reset();
    SetDialogResponder(nullptr);
    PrintableWidth = PrintableHeight = 0;
  }

  void pageFit_data() {
    QTest::addColumn<int>("board_width");
    QTest::addColumn<int>("board_height");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("square board fits the width") << 450 << 450 << true << "8.0" << "8.0";
    QTest::newRow("tall board fits the height") << 300 << 450 << true << "7.0" << "10.5";
    QTest::newRow("no aspect: the whole area") << 450 << 450 << false << "8.0" << "10.5";
  }
  void pageFit() {
    QFETCH(int, board_width);
    QFETCH(int, board_height);
    QFETCH(bool, aspect);
    QFETCH(QString, width);
    QFETCH(QString, height);
    frmConfigure& d = PrintPage(board_width, board_height);
    d.chkAspect->SetValue(aspect ? 1 : 0);
    d.chkFullPage->SetValue(1);
    QCOMPARE(d.txtPrintWidth->text(), width);
    QCOMPARE(d.txtPrintHeight->text(), height);
    QVERIFY(d.chkPrintCenter->Value() == 1 && !d.chkPrintCenter->isEnabled());
    QVERIFY(!d.txtPrintWidth->isEnabled() && !d.txtPrintLeft->isEnabled());
    QCOMPARE(FitFullPage, -1);
    QCOMPARE(PrintCenter, -1);
    if (!aspect) {
      QCOMPARE(d.txtPrintLeft->text(), QString("0.0"));
      QCOMPARE(d.txtPrintTop->text(), QString("0.0"));
    }
    QCOMPARE(d.Updating, 0);
  }

  void aspectAndCentring() {
    frmConfigure& d = PrintPage(300, 450);
    d.txtPrintWidth->SetText("5");
    d.chkAspect->SetValue(1);
    QCOMPARE(d.txtPrintHeight->text(), QString("7.5"));
    QCOMPARE(d.txtPrintWidth->text(), QString("5.0"));
    // Typing a width with the aspect kept changes the height at each stroke.
    d.txtPrintWidth->SetText("2");
    QCOMPARE(d.txtPrintHeight->text(), QString("3.0"));
    d.chkAspect->SetValue(0);
    d.txtPrintWidth->SetText("10");
    QCOMPARE(d.txtPrintHeight->text(), QString("3.0"));
    d.chkPrintCenter->SetValue(1);
    QCOMPARE(d.txtPrintLeft->text(), QString("-1.0"));
    QCOMPARE(d.txtPrintTop->text(), QString("3.75"));
    QVERIFY(!d.txtPrintLeft->isEnabled());
    d.chkPrintCenter->SetValue(0);
    QCOMPARE(d.txtPrintLeft->text(), QString("-1.0"));
    QVERIFY(d.txtPrintLeft->isEnabled());
  }

  // A size that keeps the board's aspect stays as typed when the board
  // painter asks the page to keep the aspect again after a redraw.
  void aSizeInAspectStaysAsTyped() {
    frmConfigure& d = PrintPage(1000, 744);
    d.chkAspect->SetValue(1);
    d.txtPrintWidth->SetText("99999");
    QCOMPARE(d.txtPrintHeight->text(), QString("74399.26"));
    d.chkAspect_Click();
    QCOMPARE(d.txtPrintWidth->text(), QString("99999.0"));
    QCOMPARE(d.txtPrintHeight->text(), QString("74399.26"));
  }

  void numberOfGames_data() {
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("per_page_index");
    QTest::addColumn<QString>("label");
    QTest::newRow("one page of one") << "1" << 0 << "1 game";
    QTest::newRow("two pages of one") << "2" << 0 << "2 games";
    QTest::newRow("two pages of four") << "2" << 3 << "8 games";
    QTest::newRow("three pages of twelve") << "3" << 6 << "36 games";
    QTest::newRow("no pages") << "0" << 0 << "0 games";
    QTest::newRow("empty box") << "" << 0 << "0 games";
  }
  void numberOfGames() {
    QFETCH(QString, pages);
    QFETCH(int, per_page_index);
    QFETCH(QString, label);
    frmConfigure& d = PrintPage(450, 450);
    QCOMPARE(d.lblNumGames->text(), QString("1 game"));
    d.cmbGamesPerPage->SetListIndex(per_page_index);
    d.txtNumPages->SetText(pages);
    QCOMPARE(d.lblNumGames->text(), label);
  }

  void loadKeepsTheStoredHeightWithTheAspect() {
    PrintWidth = 3;
    PrintHeight = 5;
    MaintainAspect = -1;
    FitFullPage = 0;
    PrintCenter = 0;
    PrintableWidth = 8;
    PrintableHeight = 10.5;
    main_->board().build().Resize(100, 200);
    frmConfigure& d = OpenConfigure(*main_);
    QCOMPARE(d.txtPrintWidth->text(), QString("2.5"));
    QCOMPARE(d.txtPrintHeight->text(), QString("5.0"));
  }

  void boardWithoutSizeOrPrinterDividesByNothing() {
    MaintainAspect = -1;
    FitFullPage = -1;
    PrintWidth = 3;
    main_->board().build().Resize(0, 0);
    frmConfigure& d = OpenConfigure(*main_);  // the fits are skipped, nothing ends the program
    QCOMPARE(d.txtPrintWidth->text(), QString("3"));
    ConfigTab = kPagePrint;
    d.ShowTab();
    d.txtPrintWidth->SetText("999999");
    d.picPrintPreview_Paint();
    QCOMPARE(d.Updating, 0);
  }

  // A colour changed on the Colors page is in the preview when the Print
  // page shows again, for the current game and for new games.
  void thePreviewFollowsAChangeMadeOnAnotherPage_data() {
    QTest::addColumn<int>("print_option");
    QTest::newRow("current game") << 0;
    QTest::newRow("new games") << 1;
  }
  void thePreviewFollowsAChangeMadeOnAnotherPage() {
    QFETCH(int, print_option);
    PrintableWidth = 8;
    PrintableHeight = 10.5;
    main_->mnuPrint_Click();
    frmConfigure& d = OpenConfigure(*main_);
    d.optPrintGame[print_option]->SetValue(true);
    constexpr std::int32_t kRed = 0x0000FF;
    const Surface& preview = d.picPrintPreview->surface();
    QCOMPARE(PixelsOf(preview, kRed), 0);
    d.cmdAltKeys_Click(kPageColors);
    d.optTableColors[1]->SetValue(true);  // unknown cells
    d.hsbColor[0]->SetValue(255);
    d.hsbColor[1]->SetValue(0);
    d.hsbColor[2]->SetValue(0);
    QCOMPARE(Colors[1], kRed);
    d.cmdAltKeys_Click(kPagePrint);
    QVERIFY(PixelsOf(preview, kRed) > 100);
  }

  // A click into a box selects its whole text, as the Tab key does, so what
  // is typed next replaces it.
  void aClickIntoABoxSelectsItsText_data() {
    QTest::addColumn<bool>("pages_box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Width") << false << "5.32" << "7";
    QTest::newRow("# of pages") << true << "1" << "3";
  }
  void aClickIntoABoxSelectsItsText() {
    QFETCH(bool, pages_box);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    frmConfigure& d = PrintPage(450, 450);
    d.optPrintGame[pages_box ? 1 : 0]->SetValue(true);
    TextBox& box = pages_box ? *d.txtNumPages : *d.txtPrintWidth;
    box.SetText(text);
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.cmdPrint->setFocus();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 4, box.height() / 2));
    QVERIFY(box.hasFocus());
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), typed);
    // A second click, in the box that has the focus, places the caret as usual.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 4, box.height() / 2));
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), typed + typed);
  }

  // What the page writes into a box is kept whole, however long; the box's
  // length limit holds for what the user types.
  void aValueThePageWritesIsKeptWhole() {
    frmConfigure& d = PrintPage(1000, 939);
    d.chkAspect->SetValue(1);
    d.txtPrintWidth->SetText("99999");
    QCOMPARE(d.txtPrintHeight->text(), QString("93899.06"));
    d.chkAspect->SetValue(0);
    d.txtPrintWidth->SetText("999999");
    d.chkPrintCenter->SetValue(1);
    QCOMPARE(d.txtPrintLeft->text(), QString("-499995.5"));
    d.CloseForm();
    QCOMPARE(PrintLeft, -499995.5);
    QCOMPARE(PrintHeight, 93899.06);
    // Typing still stops at six characters.
    d.txtPrintWidth->selectAll();
    QTest::keyClicks(d.txtPrintWidth, "1234567");
    QCOMPARE(d.txtPrintWidth->text(), QString("123456"));
  }

  // Without a printer there is no page: the boxes keep the stored size and
  // place, fitted and centred or not.
  void withoutAPrinterNothingIsFittedOrCentred() {
    PrintableWidth = PrintableHeight = 0;
    PrintWidth = 3;
    PrintHeight = 4;
    PrintLeft = 1.25;
    PrintTop = 2;
    MaintainAspect = 0;
    PrintCenter = -1;
    FitFullPage = -1;
    main_->mnuPrint_Click();
    frmConfigure& d = OpenConfigure(*main_);
    QCOMPARE(d.txtPrintWidth->text(), QString("3"));
    QCOMPARE(d.txtPrintHeight->text(), QString("4"));
    QCOMPARE(d.txtPrintLeft->text(), QString("1.25"));
    QCOMPARE(d.txtPrintTop->text(), QString("2"));
    QCOMPARE(d.lblPrintableArea->text(), QString("Printable area"));
    QVERIFY(d.chkPrintCenter->Value() == 1 && !d.txtPrintWidth->isEnabled());
  }

  void previewShowsTheBoardAtItsPlace() {
    frmConfigure& d = PrintPage(450, 450);
    main_->board().build().Image().fill(Qt::black);
    d.txtPrintWidth->SetText("4");
    d.txtPrintHeight->SetText("5.25");
    d.txtPrintLeft->SetText("4");
    d.txtPrintTop->SetText("0");
    const Surface& preview = d.picPrintPreview->surface();
    // The board fills the right half of the top half of the printable area.
    QCOMPARE(preview.Point(preview.Width() * 3 / 4, preview.Height() / 4), 0);
    QCOMPARE(preview.Point(preview.Width() / 4, preview.Height() / 4), 0xFFFFFF);
    QCOMPARE(preview.Point(preview.Width() * 3 / 4, preview.Height() * 3 / 4), 0xFFFFFF);
    QVERIFY(d.lblPrintableArea->text() == "Printable area:  8.0 x 10.5");
    // A huge size is cut at the preview's edge, not drawn into a huge picture.
    d.txtPrintWidth->SetText("999999");
    QCOMPARE(preview.Point(preview.Width() - 1, 0), 0);
  }
};

}  // namespace quill

QTEST_MAIN(quill::PrintPageTest)
#include "print_page_test.moc"
