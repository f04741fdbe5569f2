// The Configure dialog's frame and layout, driven through the real dialog:
// the tab hit test, the access keys, the page layouts and scrolling, the
// clipboard keys, closing, and the dialog reopening where it was left.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTextBrowser>
#include <QTest>

#include "config_fixture.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "game/settings.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "game/last_error.h"

namespace quill {

using testing::FreePrintBoxes;
using testing::OpenConfigure;
using testing::ResizeClient;
using testing::StartWithConfigure;
using testing::TempFolder;

namespace {

// Client heights for a container height H: the container's top is 61 and 25 stay below it.
int ClientHeight(int h) { return h + 86; }

// Clicks the tab of page p where the strip shows it: the front row holds the
// current page's group of four, the back row (8 pixels further right) the other.
void ClickTab(frmConfigure& d, int page) {
  // Two pages share a row exactly when both are in 0..3 or both in 4..7. With page 6 current, page
  // 4 is in the front row and page 1 in the back row.
  const bool front = (page < 4) == (ConfigTab < 4);
  // With tabs 105 wide and page 2 current, page 5 is column 1 of the back row: its left edge is 19
  // + 105 = 124, and the click lands at x 176, y 20.
  const int left = (front ? 11 : 19) + d.TabWidth * (page % 4);
  QTest::mouseClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(left + d.TabWidth / 2, front ? 40 : 20));
}

}  // namespace

// Each test has a folder and a main window of its own, while the settings are globals that the
// dialog shares, so tests set and read them directly. A test of stored settings replaces the
// window but keeps the folder, so that the second window starts from what the first one saved.
class ConfigureFrameTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> folder_;
  // Declared after the folder and so destroyed before it, since the folder is the window's program
  // folder.
  std::unique_ptr<frmMain> main_;

  // Opens the dialog when it is closed, so a check that it is closed has to ask
  // main_->ConfigureWindow() instead. The reference dies with the dialog: after a close or a
  // restart it must be fetched again.
  frmConfigure& Dialog() { return OpenConfigure(*main_); }

 private slots:
  void init() {
    // Set before the window starts, so that a message raised during the start is answered No as
    // well and cannot hold up the test.
    SetDialogResponder([](const DialogRequest&) { return DialogAnswer{kIdNo, std::nullopt}; });
    folder_ = std::make_unique<TempFolder>();
    main_ = StartWithConfigure(*folder_);
  }
  void cleanup() {
    // A failed check returns from the test at once and can leave Searching at -1, in which state
    // the dialog refuses to close.
    Searching = 0;
    main_.reset();
    folder_.reset();
    SetDialogResponder(nullptr);
  }

  void opensFromTheMenusAtTheirPages() {
    // Starts from another page than the one expected, so that the 3 below can only come from the
    // menu command.
    ConfigTab = 0;
    main_->mnuAlerts_Click();
    frmConfigure& d = Dialog();
    QCOMPARE(ConfigTab, 3);
    QVERIFY(d.picTabLogic()->isVisible());
    QCOMPARE(ConfigureOpen, -1);
    // The dialog is already open here: the command must turn the same window to page 2, whose help
    // context is 202 + 2 * 2 = 206.
    main_->mnuPrint_Click();
    QCOMPARE(ConfigTab, 2);
    QVERIFY(d.picTabPrint()->isVisible());
    QVERIFY(!d.picTabLogic()->isVisible());
    QCOMPARE(d.HelpContext(), 206);
  }

  // With tabs 105 wide, front column c covers x 11 + 105c to 115 + 105c, so column 3 ends at 430.
  // The back row is shifted by 8. A click that misses the tabs is expected to leave the current
  // page, which is why those rows repeat it as the result.
  void tabHitTest_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("page");
    QTest::newRow("front x 11 column 0") << 2 << 11 << 40 << 0;
    QTest::newRow("front x 115 column 0") << 2 << 115 << 40 << 0;
    QTest::newRow("front x 116 column 1") << 2 << 116 << 40 << 1;
    QTest::newRow("front x 430 column 3") << 2 << 430 << 40 << 3;
    QTest::newRow("front x 431 nothing") << 2 << 431 << 40 << 2;
    QTest::newRow("front x 10 nothing") << 2 << 10 << 40 << 2;
    QTest::newRow("back x 19 column 0") << 2 << 19 << 20 << 4;
    QTest::newRow("back x 18 nothing") << 2 << 18 << 20 << 2;
    QTest::newRow("y 29 is the back row") << 2 << 19 << 29 << 4;
    QTest::newRow("y 30 is the front row") << 2 << 11 << 30 << 0;
    QTest::newRow("y 9 nothing") << 2 << 11 << 9 << 2;
    QTest::newRow("y 51 nothing") << 2 << 11 << 51 << 2;
    // 130 - 19 = 111 lies in the second tab of 105 pixels, and the back row starts at page 4,
    // which gives page 5.
    QTest::newRow("back second tab shows Grid") << 2 << 130 << 20 << 5;
    QTest::newRow("rows swapped: front shows 4..7") << 6 << 11 << 40 << 4;
    QTest::newRow("rows swapped: back shows 0..3") << 6 << 130 << 20 << 1;
  }
  void tabHitTest() {
    QFETCH(int, current);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, page);
    frmConfigure& d = Dialog();
    ResizeClient(d, 440, 500);
    // The x values of the data hold only for this tab width.
    QCOMPARE(d.TabWidth, 105);
    ConfigTab = current;
    // Storing the page number alone moves nothing; ShowTab lays out the strip and the page for it.
    d.ShowTab();
    QTest::mouseClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QCOMPARE(ConfigTab, page);
    QVERIFY(d.pages[page]->isVisible());
  }

  void f1OpensTheHelpOfThePageShown() {
    main_->mnuPrint_Click();
    frmConfigure& d = Dialog();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The first F1 goes to a text box and the second to the dialog itself, so both ways to the
    // help are covered. The topics follow 202 + 2 * page: 206 for page 2 and 214 for page 6.
    d.txtPrintWidth->setFocus();
    QTest::keyClick(d.txtPrintWidth, Qt::Key_F1);
    QVERIFY(CurrentHelpWindow());
    QCOMPARE(CurrentHelpWindow()->browser().source(), HelpTopicUrl(206));
    ConfigTab = kPageColors;
    d.ShowTab();
    QTest::keyClick(&d, Qt::Key_F1);
    QCOMPARE(CurrentHelpWindow()->browser().source(), HelpTopicUrl(214));
  }

  void clickOnTheCurrentTabCausesNoLayout() {
    frmConfigure& d = Dialog();
    ConfigTab = 1;
    d.ShowTab();
    ConfigureHeight = 1;  // any layout would store the real height
    // x 140 is inside the second front tab, which covers 116 to 220, so the click hits the page
    // that is already shown.
    QTest::mouseClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(140, 40));
    QCOMPARE(ConfigTab, 1);
    QCOMPARE(ConfigureHeight, 1);
  }

  void accessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");
    QTest::newRow("Alt+E Preset Grids") << int(Qt::Key_E) << 4;
    QTest::newRow("Alt+O Coordinates") << int(Qt::Key_O) << 7;
    QTest::newRow("Alt+N New Games") << int(Qt::Key_N) << 0;
    QTest::newRow("Alt+L Logic") << int(Qt::Key_L) << 3;
  }
  void accessKeys() {
    QFETCH(int, key);
    QFETCH(int, page);
    frmConfigure& d = Dialog();
    // Starts on a page other than the target, so that a key that does nothing fails the test.
    ConfigTab = page == 0 ? 1 : 0;
    d.ShowTab();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(&d, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(ConfigTab, page);
    QCOMPARE(d.HelpContext(), 202 + 2 * page);
  }

  // (tab width, container height H, page) -> the page's place and size and the scroll range (-1 hidden).
  void pageLayouts_data() {
    // The container is 4 * tab width - 21 wide, 399 for tabs of 105. A page that scrolls has a
    // range of its height less H, and one that fits has its bar hidden, except where the New Games
    // row expects a visible bar with range 0.
    QTest::addColumn<int>("tab_width");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("range");
    // Centred in 399 x 140: (399 - 313) / 2 = 43 and (140 - 129) / 2 = 5, fractions dropped.
    QTest::newRow("Sound centred, never scrolls") << 105 << 140 << 1 << QRect(43, 5, 313, 129) << -1;
    // The page is 325 high, so 325 - 140 = 185 pixels can be scrolled, and the bar takes 17 of the
    // 399 pixels of width.
    QTest::newRow("Print at H 140") << 105 << 140 << 2 << QRect(0, 0, 382, 325) << 185;
    QTest::newRow("New Games narrow, H 300") << 105 << 300 << 0 << QRect(0, 0, 378, 475) << 175;
    QTest::newRow("New Games wide, H 315") << 118 << 315 << 0 << QRect(0, 0, 430, 315) << 0;
    QTest::newRow("Logic H 466 centred") << 105 << 466 << 3 << QRect(28, 1, 343, 465) << -1;
    // One pixel less than the row above is enough to bring up the bar, with a range of 1.
    QTest::newRow("Logic H 465 scrolls") << 105 << 465 << 3 << QRect(11, 0, 343, 465) << 1;
    // The eight grids are rearranged by width, so the height of the page, and with it the range,
    // changes with the tab width: 290 - 250 = 40 here, 566 - 300 = 266 in two columns.
    QTest::newRow("Presets 4 x 2") << 155 << 250 << 4 << QRect(0, 0, 582, 290) << 40;
    QTest::newRow("Presets one row") << 305 << 200 << 4 << QRect(0, 0, 1199, 200) << -1;
    QTest::newRow("Presets 2 x 4") << 105 << 300 << 4 << QRect(0, 0, 382, 566) << 266;
    QTest::newRow("Grid narrow") << 105 << 500 << 5 << QRect(0, 0, 399, 500) << -1;
    QTest::newRow("Colors scrolls") << 105 << 300 << 6 << QRect(0, 0, 382, 356) << 56;
    QTest::newRow("Coordinates scrolls") << 105 << 300 << 7 << QRect(0, 0, 375, 536) << 236;
    QTest::newRow("Coordinates centred") << 105 << 600 << 7 << QRect(0, 32, 399, 536) << -1;
  }
  void pageLayouts() {
    QFETCH(int, tab_width);
    QFETCH(int, h);
    QFETCH(int, page);
    QFETCH(QRect, place);
    QFETCH(int, range);
    frmConfigure& d = Dialog();
    ConfigTab = page;
    d.ShowTab();
    // Wider tabs are (client width - 30) / 4, so 155 needs 650 pixels. At 440 the formula gives
    // only 102, but the tabs stay at 105, their smallest width.
    ResizeClient(d, tab_width == 105 ? 440 : 4 * tab_width + 30, ClientHeight(h));
    QCOMPARE(d.TabWidth, tab_width);
    QCOMPARE(d.picTabContainer->size(), QSize(4 * tab_width - 21, h));
    QCOMPARE(d.pages[page]->geometry(), place);
    // A hidden bar reads as -1, which keeps it apart from a visible bar with nothing to scroll.
    QCOMPARE(d.vsbTabContainer->isVisible() ? d.vsbTabContainer->maximum() : -1, range);
    QCOMPARE(d.Updating, 0);
  }

  void pageControlPlaces() {
    frmConfigure& d = Dialog();
    ConfigTab = kPagePrint;
    d.ShowTab();
    ResizeClient(d, 440, ClientHeight(140));
    QCOMPARE(d.picPrintPreview->pos(), QPoint(4, 0));
    QCOMPARE(d.Frame2->pos(), QPoint(241, -8));
    QCOMPARE(d.cmdPrint->pos(), QPoint(265, 296));
    ConfigTab = kPageNewGames;
    d.ShowTab();
    ResizeClient(d, 440, ClientHeight(300));
    QCOMPARE(d.frameDifficulty->pos(), QPoint(64, 0));
    QCOMPARE(d.frameExposures->pos(), QPoint(64, 160));
    QCOMPARE(d.txtMinNumGivens->pos(), QPoint(212, 53));
    ConfigTab = kPagePresetGrids;
    d.ShowTab();
    ResizeClient(d, 4 * 155 + 30, ClientHeight(250));
    // In two rows the grids fill column by column: grid 1 is below grid 0, and grid 2 starts the
    // next column, 142 pixels to the right.
    QCOMPARE(d.picPresetGrid[0]->pos(), QPoint(12, 10));
    QCOMPARE(d.picPresetGrid[1]->pos(), QPoint(12, 150));
    QCOMPARE(d.picPresetGrid[2]->pos(), QPoint(154, 10));
    // At 1250 pixels the tabs are 305 wide and all eight grids stand in one row, 147 pixels apart.
    ResizeClient(d, 4 * 305 + 30, ClientHeight(200));
    QCOMPARE(d.picPresetGrid[0]->pos(), QPoint(17, 35));
    QCOMPARE(d.picPresetGrid[7]->pos(), QPoint(17 + 7 * 147, 35));
  }

  // Every width from the smallest the dialog accepts to its design width, on
  // every page, at its lowest height and at the lowest that shows the whole
  // strip: the tab strip is drawn as at the design width, cut at the window's
  // right edge (where the one-pixel window edge runs).
  void drawsAtEveryWidthOnEveryPage() {
    frmConfigure& d = Dialog();
    // Qt raises a size below the minimum to the minimum, so the size read back is the smallest the
    // dialog accepts.
    d.resize(1, 1);
    QCoreApplication::processEvents();
    const QSize smallest = d.size();
    for (const int height : {smallest.height(), ClientHeight(140)}) {
      for (int page = 0; page < 8; ++page) {
        ConfigTab = page;
        d.ShowTab();
        ResizeClient(d, 440, height);
        // Taken anew for each page, because the strip shows which page is current. The 60 rows end
        // above the container, whose top is at 61.
        const QImage design = d.grab(QRect(0, 0, 440, 60)).toImage();
        for (int width = smallest.width(); width <= 440; ++width) {
          ResizeClient(d, width, height);
          QCOMPARE(d.size(), QSize(width, height));
          QCOMPARE(d.TabWidth, 105);
          QVERIFY(d.pages[page]->isVisible());
          const QRect inside(0, 0, width - 1, std::min(height - 1, 60));  // within the window's edge
          // Size, tab width and page are checked at each width, the pixels only at multiples of 20
          // and at the smallest width. An empty rectangle has no pixels to compare.
          if ((width % 20 == 0 || width == smallest.width()) && !inside.isEmpty())
            QCOMPARE(d.grab(inside).toImage(), design.copy(inside));
        }
      }
    }
  }

  // A narrow size the settings file holds: the dialog comes back at it, shows
  // every page by its tab, and opens at it again from Ctrl+P and View > Alerts.
  void aStoredNarrowSizeReopensAndChangesPage() {
    frmConfigure& d = Dialog();
    ConfigTab = kPageCoordinates;
    d.ShowTab();
    ResizeClient(d, 420, 300);
    // The width is stored in twips, 15 to the pixel: 420 * 15 = 6300.
    QCOMPARE(ConfigureWidth, 420 * 15);
    main_->close();
    main_.reset();
    main_ = StartWithConfigure(*folder_);
    // Asked before Dialog() is called, which would open the dialog itself and hide that it had not
    // come back.
    QVERIFY(main_->ConfigureWindow());
    frmConfigure& again = Dialog();
    QCOMPARE(again.size(), QSize(420, 300));
    QVERIFY(again.picTabCoordinates()->isVisible());
    for (const int page : {0, 1, 2, 3, 4, 5, 6, 7}) {
      // The rows swap as the pages change: from page 7 the tab of page 0 is in the back row, and
      // from page 3 so is that of page 4.
      ClickTab(again, page);
      QCOMPARE(ConfigTab, page);
      QVERIFY(again.pages[page]->isVisible());
      // Nothing is compared here; the grab makes the page paint at the narrow size.
      again.grab();
    }
    // A check that fails in this lambda returns from the lambda only: the failure is recorded and
    // the test goes on with the next command.
    const auto opened_by = [&](void (frmMain::*command)(), int page) {
      Dialog().close();
      // A closed dialog is deleted through a deferred delete event. Delivering it here makes sure
      // the command has to build a new dialog instead of finding the old one.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!main_->ConfigureWindow());
      (main_.get()->*command)();
      frmConfigure& opened = Dialog();
      QCOMPARE(opened.size(), QSize(420, 300));
      QVERIFY(opened.pages[page]->isVisible());
      opened.grab();
    };
    opened_by(&frmMain::mnuPrint_Click, kPagePrint);
    opened_by(&frmMain::mnuAlerts_Click, kPageLogic);
  }

  void tabWidthFollowsTheOuterWidth() {
    frmConfigure& d = Dialog();
    const int frame = d.frameGeometry().width() - d.width();
    // The frame is taken off because this limit is on the outer width: 458 * 15 = 6870.
    ResizeClient(d, 458 - frame, 400);  // an outer width of 6870 twips: still the design width
    QCOMPARE(d.TabWidth, 105);
    QCOMPARE(d.picTabContainer->width(), 399);
    ResizeClient(d, 492, 400);
    QCOMPARE(d.TabWidth, 115);  // (492 - 30) / 4 = 115.5, truncated
    // 100 - 86 would leave the container 14 pixels; it keeps its lowest height of 140 and reaches
    // past the window.
    ResizeClient(d, 440, 100);
    QCOMPARE(d.picTabContainer->height(), 140);
  }

  void coordinatesRowFirstPutsRowFirst() {
    frmConfigure& d = Dialog();
    CoordRowFirst = -1;
    ConfigTab = kPageCoordinates;
    d.ShowTab();
    QVERIFY(d.frameRow->x() < d.frameCol->x());
    // The button sits between the two frames, so its middle must be right of the first frame and
    // left of the second, whichever order is shown.
    const int button_middle = d.cmdCoordFirst->x() + d.cmdCoordFirst->width() / 2;
    QVERIFY(button_middle > d.frameRow->x() + d.frameRow->width());
    QVERIFY(button_middle < d.frameCol->x());
    CoordRowFirst = 0;
    d.ShowTab();
    QVERIFY(d.frameCol->x() < d.frameRow->x());
  }

  void eachPageKeepsItsScrollPosition() {
    frmConfigure& d = Dialog();
    ConfigTab = kPageColors;
    d.ShowTab();
    // The page is 356 high, so the range is 156 and both positions used below, 50 and 100, are
    // valid.
    ResizeClient(d, 440, ClientHeight(200));
    d.vsbTabContainer->setValue(50);
    QCOMPARE(d.picTabTableColors()->y(), -50);
    ConfigTab = kPagePrint;
    d.ShowTab();
    QCOMPARE(d.picTabPrint()->y(), 0);
    ConfigTab = kPageColors;
    d.ShowTab();
    QCOMPARE(d.picTabTableColors()->y(), -50);
    QCOMPARE(d.vsbTabContainer->value(), 50);
    // A container that grows shrinks the range below the position: clamped.
    d.vsbTabContainer->setValue(100);
    // 356 - 301 leaves a range of 55, less than the position of 100.
    ResizeClient(d, 440, ClientHeight(301));
    QCOMPARE(d.vsbTabContainer->maximum(), 55);
    QCOMPARE(d.vsbTabContainer->value(), 55);
    QCOMPARE(d.picTabTableColors()->y(), -55);
  }

  void layoutDuringAPrintRunStaysBusy() {
    frmConfigure& d = Dialog();
    // A layout must put Updating back to the value it found. Clearing it to 0 would end the busy
    // state of a print run that is still going on.
    d.Updating = -1;
    ResizeClient(d, 500, 400);
    ConfigTab = kPageGrid;
    d.ShowTab();
    QCOMPARE(d.Updating, -1);
    d.Updating = 0;
  }

  void clipboardKeysInTextBoxes() {
    frmConfigure& d = Dialog();
    ConfigTab = kPagePrint;
    d.ShowTab();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Without this the boxes could be rewritten after each change, and the texts compared below
    // would not be the ones entered.
    FreePrintBoxes(d);
    TextBox& box = *d.txtPrintLeft;
    box.setFocus();
    QApplication::clipboard()->setText("kept");
    box.setSelection(0, 0);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));  // empty selection: clipboard untouched
    box.SetText("12.5");
    box.setSelection(0, 2);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("12"));
    QApplication::clipboard()->setText("3x");
    box.SetText("");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("3x"));  // once, letters included
    // Ctrl+Shift+V must not paste; if it did, the box would read 3x3x.
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box.text(), QString("3x"));
  }

  void closingDuringASearchIsRefused() {
    frmConfigure& d = Dialog();
    // Turns null when the dialog is destroyed, so it can still be asked when d no longer refers to
    // a living object.
    QPointer<QWidget> window(&d);
    Searching = -1;
    d.close();
    // Delivered after the refused close too, to show that the refusal left no deletion pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QCOMPARE(ConfigureOpen, -1);
    Searching = 0;
    d.close();
    // The flag falls during the close itself, before the dialog is deleted.
    QCOMPARE(ConfigureOpen, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(!main_->ConfigureWindow());
  }

  void outOfRangeSettingsFailTheirAssignment() {
    ColumnFormat = 7;
    PrimGridThick = 60;
    Grid3DPrim = 5;
    Volume[3] = 70000;
    LastError.clear();
    // The load asks for a wave device, so the answer must be in place before the dialog opens; it
    // is removed right after.
    SetWaveDeviceAnswer([] { return true; });
    frmConfigure& d = Dialog();
    SetWaveDeviceAnswer(nullptr);
    // 7 matches no option, so none is chosen and the setting keeps its value. The thickness of 60
    // is treated alike: its bar stays at 0.
    for (OptionButton* option : d.optColumnFormat) QVERIFY(!option->Value());
    QCOMPARE(ColumnFormat, 7);
    QCOMPARE(d.hsbPrimGridThick->value(), 0);
    QCOMPARE(PrimGridThick, 60);
    QCOMPARE(d.chk3DPrimGrid->Value(), 0);
    QCOMPARE(d.hsbVolume[3]->value(), 255);  // clamped to 65535 first
    QVERIFY(QString::fromStdString(LastError).contains("Form Configure Form_load"));
    // Failed assignments must not leave the dialog in its loading state.
    QCOMPARE(d.Loading, 0);
  }

  void viewCoordinatesMovesTheMarginBar() {
    ShowCoordinates = 0;
    ExtMarginThick = 10;
    frmConfigure& d = Dialog();
    QCOMPARE(d.hsbExtMarginThickness->value(), 10);
    main_->Action("mnuViewCoordinates")->setChecked(true);
    // setChecked does not emit the action's triggered signal, so the command is called by hand
    // after the tick it reads is set.
    main_->mnuViewCoordinates_Click();
    QCOMPARE(ExtMarginThick, 28);
    QCOMPARE(d.hsbExtMarginThickness->value(), 28);
    QCOMPARE(d.lblExtMarginThickness->text(), QString("28"));
  }

  void closeFormStoresThePrintBoxes() {
    frmConfigure& d = Dialog();
    FreePrintBoxes(d);
    // The leading number counts and the rest is dropped, so 3.5in gives 3.5; a text without a
    // number gives 0.
    d.txtPrintWidth->SetText("3.5in");
    d.txtPrintHeight->SetText("abc");
    d.CloseForm();
    QCOMPARE(PrintWidth, 3.5);
    QCOMPARE(PrintHeight, 0.0);
  }

  void reopensWhereItWasLeft() {
    Dialog();
    main_->mnuAlerts_Click();
    frmConfigure& d = Dialog();
    d.move(120, 90);
    ResizeClient(d, 520, 560);
    const QRect place = d.frameGeometry();
    // A change on every page, made through its controls.
    d.chkDifficulty[1]->SetValue(0);
    d.chkDifficulty[3]->SetValue(1);
    d.chkDisableAllSound->SetValue(1);
    // Fit and aspect go off before the width is entered, since either could rewrite it.
    d.chkFullPage->SetValue(0);
    d.chkAspect->SetValue(0);
    d.txtPrintWidth->SetText("3.25");
    d.chkShowConflicts[2]->click();
    d.picPresetGrid_Click(3);
    d.hsbSecGridThick->SetValue(3);
    // Chosen before the bar is moved, because the bar changes the colour that is selected: 17
    // becomes the low byte of Colors[4], and Colors[0] keeps its value.
    d.optTableColors[4]->SetValue(true);
    d.hsbColor[0]->SetValue(17);
    d.optColumnFormat[2]->SetValue(true);
    // Read after the changes and compared after the restart, when the globals have been loaded
    // again from the folder.
    const std::int32_t alerts = AlertMask, unknown_numbers = Colors[4], given_cells = Colors[0];
    main_->close();
    main_.reset();
    main_ = StartWithConfigure(*folder_);
    QVERIFY(main_->ConfigureWindow());
    frmConfigure& again = Dialog();
    QCOMPARE(ConfigTab, 3);
    QVERIFY(again.picTabLogic()->isVisible());
    QCOMPARE(again.frameGeometry(), place);
    QCOMPARE(again.chkDifficulty[1]->Value(), 0);
    QCOMPARE(again.chkDifficulty[3]->Value(), 1);
    QVERIFY(!(ChosenLevels & Pow2[1]) && (ChosenLevels & Pow2[3]));
    QCOMPARE(again.chkDisableAllSound->Value(), 1);
    QCOMPARE(again.txtPrintWidth->text(), QString("3.25"));
    QCOMPARE(AlertMask, alerts);
    QCOMPARE(again.chkShowConflicts[2]->Value(), (alerts & Pow2[2]) ? 1 : 0);
    QCOMPARE(Colors[0], given_cells);
    QCOMPARE(Colors[4], unknown_numbers);
    QCOMPARE(Colors[4] & 0xFF, 17);
    QCOMPARE(again.hsbSecGridThick->value(), 3);
    QVERIFY(again.optColumnFormat[2]->Value());
    QCOMPARE(ColumnFormat, 2);
    // Closed by the user first: it stays closed at the next start.
    again.close();
    main_->close();
    main_.reset();
    main_ = StartWithConfigure(*folder_);
    // Dialog() cannot be used for this check, as it would open the dialog.
    QVERIFY(!main_->ConfigureWindow());
  }

  void aStoredPageOutsideTheTabsReadsAsTheFirst() {
    Dialog();
    main_->close();
    main_.reset();
    ConfigTab = 9;  // what a damaged settings file may hold
    {
      // No make_configure is given, so this window has no dialog that could correct the page
      // before it is saved.
      StartOptions options;
      options.program_folder = folder_->Path();
      options.show_about_box = false;
      frmMain without_dialog(options);  // saves what it read, the dialog's flag included
      // Set again after the start has read the settings, so that the close writes 9.
      ConfigTab = 9;
      without_dialog.close();
    }
    main_ = StartWithConfigure(*folder_);
    QCOMPARE(ConfigTab, 0);
    QVERIFY(Dialog().picTabNewGame()->isVisible());
  }

  void screenshotOfThePrintPage() {
    main_->mnuPrint_Click();
    frmConfigure& d = Dialog();
    // The Print page is 325 high, so an H of 340 shows all of it without a scroll bar.
    ResizeClient(d, 440, ClientHeight(340));
    testing::SaveScreenshot(d, "configure-print.png");
  }
};

}  // namespace quill

QTEST_MAIN(quill::ConfigureFrameTest)
#include "configure_frame_test.moc"
