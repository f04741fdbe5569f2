// The Configure dialog's Logic, New Games, Sound and Coordinates pages,
// driven through the real dialog of a started main window on the offscreen
// platform.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <memory>

#include "config/configure.h"
#include "config_fixture.h"
#include "engine/alerts.h"
#include "engine/chains/stuck_states.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/names.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "support/marks.h"
#include "support/puzzles.h"
#include "support/temp_folder.h"
#include "window/main_window.h"

namespace quill {
namespace {

// One solution; 30 givens.
constexpr const char* kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// One sound as the observer saw it. The word carries the volume twice, once in each 16-bit half.
struct Played {
  std::string path;
  bool loop;
  std::uint32_t word;
};

// The puzzle with every open cell holding the digits no given among its
// peers holds: the hidden singles are then the only alerts of the alert set
// "Hidden singles".
void LoadCleanCandidates() {
  // The order matters: loading gives each open cell all nine candidates, and the second call then
  // strikes the digits of the givens from their peers.
  testing::LoadGrid(kPuzzle);
  testing::ClearGivenDigitsFromPeers();
}

// Counts the cells that have at least one bit of the mask. Columns and rows of Grid run from 1 to
// 9.
int CellsWith(CellWord bit) {
  int n = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) n += (Grid[c][r] & bit) ? 1 : 0;
  return n;
}

// Compares the whole array byte for byte, so a changed candidate or alert mark counts as much as a
// changed digit.
bool GridEquals(const GridArray& kept) { return std::memcmp(kept, Grid, sizeof(GridArray)) == 0; }

// A left click where a check box or option button takes it (its box, not
// the empty end of a wide caption).
void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(7, control->height() / 2)); }

// Sends the event straight to the box, so its focus handling runs even when the window is not
// active.
void Focus(QWidget& box) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&box, &in);
}

}  // namespace

// Open builds a new dialog from the settings as they stand, so a test sets the globals first,
// opens a page, works its controls and reads the globals back. Observers stand in for message
// boxes, sound output and the wave device.
class LogicPagesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::TempFolder> folder_;
  std::unique_ptr<frmMain> w_;
  std::vector<Played> played_;

  // The dialog opened at a page, loaded from the settings as they are now.
  frmConfigure& Open(int page) {
    // An open dialog would keep what it loaded earlier; removing it makes the load run again with
    // the settings the test has just set.
    Close();
    ConfigTab = page;
    w_->mnuConfigure_Click();
    auto* dialog = dynamic_cast<frmConfigure*>(w_->ConfigureWindow());
    // Ends the whole run, since there is no dialog to return a reference to.
    if (!dialog) qFatal("the Configure dialog did not open");
    return *dialog;
  }
  void Close() {
    // Deletes the dialog directly instead of closing it, so neither a refused close nor a deferred
    // deletion gets in the way. ConfigureOpen is cleared by hand for the same reason. References
    // from an earlier Open are dead afterwards.
    if (ConfigureDialog* dialog = w_->ConfigureWindow()) delete &dialog->Window();
    ConfigureOpen = 0;
  }

  // Opens the popup of a level label with a right click and chooses item
  // `item` (1..6), or closes it when item is 0. Returns whether a popup opened.
  bool ChooseLevel(frmConfigure& d, int t, int item, bool* red_while_open = nullptr, QPoint* at = nullptr) {
    bool opened = false;
    QObject scope;  // the timers die with this call
    // An open popup runs an event loop of its own and the right click does not return until it
    // closes. The choice is therefore queued before the click and made from inside that loop.
    QTimer::singleShot(0, &scope, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      opened = true;
      // The label is red only while its popup is open, so the colour has to be read here.
      if (red_while_open)
        *red_while_open = d.lblDifficulty[t]->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
      if (at) *at = menu->pos();
      if (item == 0) {
        menu->close();
        return;
      }
      // Return triggers the active item, which takes the same way as a choice made with the
      // keyboard.
      menu->setActiveAction(d.mnuLevel[item]);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    // Whatever the page does, no popup is left open to block the test.
    QTimer::singleShot(50, &scope, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::mouseClick(d.lblDifficulty[t], Qt::RightButton);
    // When no popup opened, the queued timer has not run yet. It runs here, finds no menu and
    // leaves the result false.
    QCoreApplication::processEvents();
    return opened;
  }

 private slots:
  void init() {
    SetDialogResponder([](const DialogRequest&) { return DialogAnswer{kIdOk, std::nullopt}; });
    played_.clear();
    // Calls with an empty path are left out, so played_ lists only sounds that name a file.
    SetSoundObserver([this](const std::string& path, bool loop, std::uint32_t word) {
      if (!path.empty()) played_.push_back({path, loop, word});
    });
    SetWaveDeviceAnswer([] { return true; });
    folder_ = std::make_unique<testing::TempFolder>();
    // Written before the window starts, and with ring 2 ahead of bell, so the sorted list the
    // tests expect does not come from the order of creation.
    for (const char* name : {"ring 2.alr", "bell.alr", "chime.ano", "fanfare.win"}) folder_->Write(name, "");
    w_ = testing::StartWithConfigure(*folder_);
    Searching = 0;
  }

  void cleanup() {
    Searching = 0;
    // The dialog is reached through the main window, so it must go first.
    Close();
    w_.reset();
    folder_.reset();
    SetDialogResponder(nullptr);
    // The observer holds a pointer to this object and must not stay behind.
    SetSoundObserver(nullptr);
    SetWaveDeviceAnswer(nullptr);
  }

  // -- the load --------------------------------------------------------------

  void loadVolumes_data() {
    // A bar shows volume / 256 and writes back bar * 256: 300 gives bar 1 and is stored as 256,
    // 65535 gives 255 and 65280. A volume of 200 leaves the bar at 0 and stays 200. Without a
    // device the bar is disabled at 0 and the setting is kept.
    QTest::addColumn<bool>("device");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("stored");
    QTest::newRow("32000") << true << 32000 << 125 << 32000;
    QTest::newRow("300") << true << 300 << 1 << 256;
    QTest::newRow("200") << true << 200 << 0 << 200;
    QTest::newRow("65535") << true << 65535 << 255 << 65280;
    QTest::newRow("damaged 70000") << true << 70000 << 255 << 65280;
    QTest::newRow("no device") << false << 32000 << 0 << 32000;
  }
  void loadVolumes() {
    QFETCH(bool, device);
    QFETCH(int, volume);
    QFETCH(int, bar);
    QFETCH(int, stored);
    // The load asks for the device, so the answer has to be set before the dialog opens.
    SetWaveDeviceAnswer([device] { return device; });
    for (std::int32_t& v : Volume) v = volume;
    frmConfigure& d = Open(kPageSound);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(d.hsbVolume[i]->value(), bar);
      QCOMPARE(d.hsbVolume[i]->isEnabled(), device);
      QCOMPARE(Volume[i], stored);
    }
  }

  void loadSoundLists_data() {
    // The two .alr files and "none" make indexes 0 to 2. A setting outside them, such as 3 or -1,
    // selects "none" and is itself set to 0.
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("index");
    QTest::newRow("bell") << 1 << 1;
    QTest::newRow("ring 2") << 2 << 2;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("beyond the list") << 3 << 0;
    QTest::newRow("negative") << -1 << 0;
  }
  void loadSoundLists() {
    QFETCH(int, setting);
    QFETCH(int, index);
    AlertSound = setting;
    AnnouncerSound = 1;
    // Only one .win file exists, so 7 is beyond that list and must fall back to 0.
    WinSound = 7;
    frmConfigure& d = Open(kPageSound);
    QCOMPARE(d.cmbSoundAlert->count(), 3);
    QCOMPARE(d.cmbSoundAlert->itemText(0), QString("none"));
    QCOMPARE(d.cmbSoundAlert->itemText(1), QString("bell"));
    QCOMPARE(d.cmbSoundAlert->itemText(2), QString("ring 2"));
    QCOMPARE(d.cmbSoundAlert->ListIndex(), index);
    QCOMPARE(AlertSound, index);
    QCOMPARE(d.cmbSoundAnnouncer->itemText(1), QString("chime.ano"));
    QCOMPARE(AnnouncerSound, 1);
    QCOMPARE(d.cmbSoundWin->ListIndex(), 0);
    QCOMPARE(WinSound, 0);
    QCOMPARE(d.cmbDiceSound->count(), 0);
  }

  void loadLevelLabels_data() {
    QTest::addColumn<int>("l1");
    QTest::addColumn<int>("l3");
    QTest::addColumn<int>("l5");
    QTest::addColumn<int>("required");
    QTest::addColumn<QString>("label");
    const int t = Pow2[9];
    // The label names the lowest level that holds the technique, so Easy and Hard together read
    // Easy. A technique in no level reads Extreme, the same as one held only there. The star comes
    // from LevelMask[6] and does not depend on the level.
    QTest::newRow("in no level") << 0 << 0 << 0 << 0 << "Extreme";
    QTest::newRow("only in Extreme") << 0 << 0 << t << 0 << "Extreme";
    QTest::newRow("Easy and Hard") << t << t << 0 << 0 << "Easy";
    QTest::newRow("Hard") << 0 << t << 0 << 0 << "Hard";
    QTest::newRow("required Hard") << 0 << t << 0 << t << "*  Hard";
    QTest::newRow("required, in no level") << 0 << 0 << 0 << t << "*  Extreme";
  }
  void loadLevelLabels() {
    QFETCH(int, l1);
    QFETCH(int, l3);
    QFETCH(int, l5);
    QFETCH(int, required);
    QFETCH(QString, label);
    for (int e = 1; e <= 6; ++e) LevelMask[e] = 0;
    LevelMask[1] = l1;
    LevelMask[3] = l3;
    LevelMask[5] = l5;
    LevelMask[6] = required;
    ChosenLevels = Pow2[2] | Pow2[4];
    // Bit 19 and, in SolveMask, bit 25 show that the load keeps bits that a user cannot see:
    // filling the boxes raises their handlers, which could write a mask without them.
    AlertMask = Pow2[1] | Pow2[19];
    SolveMask = Pow2[3] | Pow2[25];
    frmConfigure& d = Open(kPageLogic);
    QCOMPARE(d.lblDifficulty[9]->Caption(), label);
    QCOMPARE(d.lblDifficulty[1]->Caption(), QString("Extreme"));
    // isVisibleTo asks whether the note would show if the page did, so the result does not depend
    // on the window being on the screen.
    QCOMPARE(d.lblRequireMsg->isVisibleTo(d.picTabLogic()), required != 0);
    // The handlers the load raises store nothing of their own.
    QCOMPARE(ChosenLevels, Pow2[2] | Pow2[4]);
    for (int i = 1; i <= 5; ++i) QCOMPARE(d.chkDifficulty[i]->Value(), i == 2 || i == 4 ? 1 : 0);
    QCOMPARE(AlertMask, Pow2[1] | Pow2[19]);
    QCOMPARE(SolveMask, Pow2[3] | Pow2[25]);
    QCOMPARE(d.chkShowConflicts[19]->Value(), 1);
    QCOMPARE(d.chkUseLogic[3]->Value(), 1);
  }

  // -- Logic page ------------------------------------------------------------

  void alertBoxChangesWhatTheCheckerMarks() {
    LoadCleanCandidates();
    AlertMask = Pow2[2];
    frmConfigure& d = Open(kPageLogic);
    // Gives the count to compare with. After this the test never calls the checker: the clicks on
    // the box must refresh the marks themselves.
    CheckAlerts(1);
    const int with_hidden_singles = CellsWith(CellAlert);
    QVERIFY(with_hidden_singles > 0);
    Click(d.chkShowConflicts[2]);
    QCOMPARE(AlertMask, 0);
    QCOMPARE(CellsWith(CellAlert), 0);
    Click(d.chkShowConflicts[2]);
    QCOMPARE(AlertMask, Pow2[2]);
    QCOMPARE(CellsWith(CellAlert), with_hidden_singles);
  }

  void selectAndDeselectAll() {
    LoadCleanCandidates();
    AlertMask = 0;
    // Bit 4 has a box and bit 25 has none, so the buttons must change the first and keep the
    // second.
    SolveMask = Pow2[4] | Pow2[25];
    // Every chain of a grid this open would take long; short ones do.
    MaxXYLinks = MaxRPLinks = MaxSinglesLinks = 4;
    frmConfigure& d = Open(kPageLogic);
    Click(d.cmdSelectAllAlerts);
    QCOMPARE(AlertMask, 0xFFFFE);  // bits 1 to 19, the hidden row's too
    QVERIFY(CellsWith(CellAlert) > 0);
    Click(d.cmdDeselectAllAlerts);
    QCOMPARE(AlertMask, 0);
    QCOMPARE(CellsWith(CellAlert), 0);
    for (int t = 1; t <= 19; ++t) QCOMPARE(d.chkShowConflicts[t]->Value(), 0);

    Click(d.cmdSelectAllSolves);
    QCOMPARE(SolveMask, 0xFFFFE | Pow2[25]);
    Click(d.cmdDeselectAllSolves);
    QCOMPARE(SolveMask, Pow2[25]);  // a bit of no box stays
    // Starts from no ticks, so one click adds bit 7 alone, next to the bit that was kept.
    Click(d.chkUseLogic[7]);
    QCOMPARE(SolveMask, Pow2[25] | Pow2[7]);
  }

  void levelPopup_data() {
    QTest::addColumn<int>("start_level");
    QTest::addColumn<int>("required");  // LevelMask(6) at the start
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("level");     // the one level holding technique 5 afterwards
    QTest::addColumn<bool>("starred");
    QTest::addColumn<bool>("note");
    const int t5 = Pow2[5], t7 = Pow2[7];
    QTest::newRow("Hard") << 2 << 0 << QList<int>{3} << "Hard" << 3 << false << false;
    QTest::newRow("a level unstars") << 1 << t5 << QList<int>{2} << "Medium" << 2 << false << false;
    // Choosing a level takes only technique 5 out of the required set. Technique 7 is still in it,
    // so the note stays although the star is gone.
    QTest::newRow("another stays required") << 1 << (t5 | t7) << QList<int>{1} << "Easy" << 1 << false << true;
    QTest::newRow("Require") << 2 << 0 << QList<int>{6} << "*  Medium" << 2 << true << true;
    // Require is a switch: the second choice removes the star that the first one set, and the note
    // stays because of technique 7.
    QTest::newRow("Require twice") << 4 << t7 << QList<int>{6, 6} << "Very hard" << 4 << false << true;
    QTest::newRow("closed without a choice") << 4 << 0 << QList<int>{0} << "Very hard" << 4 << false << false;
  }
  void levelPopup() {
    QFETCH(int, start_level);
    QFETCH(int, required);
    QFETCH(QList<int>, items);
    QFETCH(QString, label);
    QFETCH(int, level);
    QFETCH(bool, starred);
    QFETCH(bool, note);
    // The other techniques keep their levels: the rater solves by level.
    for (int e = 1; e <= 6; ++e) LevelMask[e] &= ~Pow2[5];
    LevelMask[start_level] |= Pow2[5];
    // Replaces the whole required set, so the note below depends only on the techniques the row
    // names.
    LevelMask[6] = required;
    frmConfigure& d = Open(kPageLogic);
    for (int item : items) {
      bool red = false;
      QPoint at;
      QVERIFY(ChooseLevel(d, 5, item, &red, &at));
      QVERIFY(red);
      const QWidget& l = *d.lblDifficulty[5];
      // The popup opens 100 pixels from the dialog's left edge and 16 below the top of the label.
      // The label's y is relative to its page and the page's to the container, so the three are
      // added up.
      QCOMPARE(at, d.mapToGlobal(QPoint(100, d.picTabContainer->y() + d.picTabLogic()->y() + l.y() + 16)));
    }
    QCOMPARE(d.lblDifficulty[5]->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(d.lblDifficulty[5]->Caption(), label);
    // The technique must be in exactly one level: a choice has to take it out of the old one as
    // well as put it into the new.
    for (int e = 1; e <= 5; ++e) QCOMPARE((LevelMask[e] & Pow2[5]) != 0, e == level);
    QCOMPARE((LevelMask[6] & Pow2[5]) != 0, starred);
    QCOMPARE(d.lblRequireMsg->isVisibleTo(d.picTabLogic()), note);
  }

  void leftClickOnALevelOpensNothing() {
    frmConfigure& d = Open(kPageLogic);
    const QString before = d.lblDifficulty[3]->Caption();
    bool opened = false;
    QObject scope;
    // Closes a popup that should not have opened; otherwise the click below would not return and
    // the test would hang instead of failing.
    QTimer::singleShot(0, &scope, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        opened = true;
        popup->close();
      }
    });
    Click(d.lblDifficulty[3]);
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QCOMPARE(d.lblDifficulty[3]->Caption(), before);
  }

  void chainBoxes_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("select_all");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::newRow("99") << "81" << true << "99" << "99" << 99;
    QTest::newRow("82") << "81" << true << "82" << "82" << 82;
    // Backspace deletes the selected text, and an empty box is stored as 0.
    QTest::newRow("emptied") << "81" << true << "\b" << "" << 0;
    QTest::newRow("letters and signs rejected") << "5" << false << "x-. " << "5" << 5;
    QTest::newRow("a third digit rejected") << "40" << false << "1" << "40" << 40;
  }
  void chainBoxes() {
    QFETCH(QString, start);
    QFETCH(bool, select_all);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, stored);
    MaxXYLinks = MaxRPLinks = MaxSinglesLinks = start.toInt();
    frmConfigure& d = Open(kPageLogic);
    // The three boxes follow the same rules, so each gets the same keys and the three limits are
    // compared together afterwards.
    for (TextBox* box : {d.txtMaxXYLinks, d.txtMaxRPLinks, d.txtMaxSinglesLinks}) {
      if (select_all) {
        Focus(*box);  // focusing selects the whole text
        QCOMPARE(box->selectedText(), start);
      } else {
        // Puts the caret at the end with nothing selected, so that an accepted key would add to
        // the text: 40 and 1 would make 401.
        box->deselect();
        box->setCursorPosition(static_cast<int>(box->text().size()));
      }
      for (QChar key : keys) {
        if (key == u'\b')
          QTest::keyClick(box, Qt::Key_Backspace);
        else
          QTest::keyClicks(box, QString(key));
      }
      QCOMPARE(box->text(), text);
    }
    QCOMPARE(MaxXYLinks, stored);
    QCOMPARE(MaxRPLinks, stored);
    QCOMPARE(MaxSinglesLinks, stored);
  }

  // Limits up to 99 act as 81: no chain holds a cell twice.
  void chainLimit99WithTheChainTechniques() {
    const auto cases = testing::LoadPuzzles("hardest1106.txt", 10);
    if (cases.empty()) QSKIP("the shared puzzle data is not there");
    frmConfigure& d = Open(kPageLogic);
    // Returns the digits for a quick comparison and leaves the stuck grid in Grid, where the
    // candidates can be compared too.
    const auto run = [&](const std::string& puzzle) {
      testing::ApplyUntilStuck(puzzle, testing::AllChainTechniques(),
                               [](const testing::Technique&, std::int32_t) { return true; });
      return testing::GridDigits();
    };
    for (const auto& c : cases) {
      for (TextBox* box : {d.txtMaxXYLinks, d.txtMaxRPLinks, d.txtMaxSinglesLinks}) {
        box->selectAll();
        QTest::keyClicks(box, "99");
      }
      QCOMPARE(MaxXYLinks, 99);
      QCOMPARE(MaxRPLinks, 99);
      QCOMPARE(MaxSinglesLinks, 99);
      GridArray at99;
      const std::string digits99 = run(c.puzzle);
      std::memcpy(at99, Grid, sizeof at99);
      QVERIFY(FoundCol[0] >= 0 && FoundCol[0] <= 81);
      // The second run starts from the same puzzle with 81, the number of cells in the grid, and
      // must reach the same digits and the same candidates.
      MaxXYLinks = MaxRPLinks = MaxSinglesLinks = 81;
      QCOMPARE(run(c.puzzle), digits99);
      QVERIFY(GridEquals(at99));
      // The runs above left a grid that is already worked on, so the puzzle is loaded afresh for
      // the checker.
      testing::LoadGrid(c.puzzle);
      MaxXYLinks = MaxRPLinks = MaxSinglesLinks = 99;
      CheckAlerts(1);  // the alert checker walks every chain too
    }
  }

  // -- a search running --------------------------------------------------------

  void nothingTouchesTheEngineWhileASearchRuns() {
    LoadCleanCandidates();
    AlertMask = Pow2[2];
    SolveMask = 0;
    // Puts technique 5 in Medium alone, so that a level change slipping through would show in both
    // LevelMask and the label.
    for (int e = 1; e <= 6; ++e) LevelMask[e] &= ~Pow2[5];
    LevelMask[2] |= Pow2[5];
    MaxXYLinks = 81;
    IncludeSingles = 0;
    frmConfigure& d = Open(kPageLogic);
    GridArray kept;
    // Copied after the dialog has opened, because the load may touch the grid; from here on
    // nothing may.
    std::memcpy(kept, Grid, sizeof kept);
    Searching = -1;

    Click(d.chkShowConflicts[2]);
    Click(d.chkShowConflicts[3]);
    Click(d.chkUseLogic[4]);
    Click(d.cmdSelectAllAlerts);
    Click(d.cmdDeselectAllAlerts);
    Click(d.cmdSelectAllSolves);
    d.chkIncludeSingles->SetValue(1);
    d.txtMaxXYLinks->selectAll();
    QTest::keyClicks(d.txtMaxXYLinks, "5");
    QVERIFY(!ChooseLevel(d, 5, 3));
    // Calls the handler as if a popup had been open before the search began. Refusing to open the
    // popup is not enough; the handler has to refuse too.
    d.RatingTechnique = 5;
    d.mnuLevel_Click(3);

    QCOMPARE(Searching, -1);
    QVERIFY(GridEquals(kept));
    QCOMPARE(AlertMask, Pow2[2]);
    QCOMPARE(SolveMask, 0);
    QCOMPARE(IncludeSingles, 0);
    QCOMPARE(MaxXYLinks, 81);
    QVERIFY(LevelMask[2] & Pow2[5]);
    QVERIFY(!(LevelMask[3] & Pow2[5]));
    // The controls show the settings as they are.
    QCOMPARE(d.chkShowConflicts[2]->Value(), 1);
    QCOMPARE(d.chkShowConflicts[3]->Value(), 0);
    QCOMPARE(d.chkUseLogic[4]->Value(), 0);
    QCOMPARE(d.chkIncludeSingles->Value(), 0);
    QCOMPARE(d.txtMaxXYLinks->text(), QString("81"));
    QCOMPARE(d.lblDifficulty[5]->Caption(), QString("Medium"));

    Searching = 0;
    QCOMPARE(d.chkShowConflicts[3]->Value(), 0);
    // The first click after the search has to count. A box left out of step with its setting would
    // be unticked by it instead of ticked.
    Click(d.chkShowConflicts[3]);
    QCOMPARE(d.chkShowConflicts[3]->Value(), 1);
    QCOMPARE(AlertMask, Pow2[2] | Pow2[3]);
  }

  // A real search pumps events; a click then reaches the page mid-search.
  void clicksDuringARealSearchLeaveItAlone() {
    // The empty grid has a vast number of solutions, so the search has to guess and runs long
    // enough for the timer to fire within it.
    testing::LoadGrid(std::string(81, '.'));
    AlertMask = Pow2[2];
    SolveMask = -1;  // every technique and guessing
    frmConfigure& d = Open(kPageLogic);
    bool clicked = false, grid_kept = false;
    std::int32_t searching_after = 0;
    QTest::qWait(10);  // the search's first pass then lets events through
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
      // If the timer fires outside the search, clicked stays false and the test fails instead of
      // passing without having tried anything.
      if (Searching != -1) return;
      GridArray before;
      std::memcpy(before, Grid, sizeof before);
      Click(d.chkShowConflicts[1]);
      d.RatingTechnique = 5;
      d.mnuLevel_Click(1);
      clicked = true;
      // Compared inside the callback, since the search goes on changing the grid once it returns.
      grid_kept = GridEquals(before);
      searching_after = Searching;
    });
    QCOMPARE(SolveGrid(kSolveCount), 0);
    QVERIFY(clicked);
    QVERIFY(grid_kept);
    QCOMPARE(searching_after, -1);
    // The count stops at the second solution, which is enough to tell that the puzzle is not
    // unique.
    QCOMPARE(SolutionCount, 2);
    QCOMPARE(AlertMask, Pow2[2]);
    QCOMPARE(d.chkShowConflicts[1]->Value(), 0);
  }

  // -- New Games page ----------------------------------------------------------

  void difficultyBoxes_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("levels");
    QTest::newRow("clear all") << (Pow2[1] | Pow2[3]) << QList<int>{1, 3} << 0;
    QTest::newRow("tick one") << Pow2[2] << QList<int>{5} << (Pow2[2] | Pow2[5]);
    QTest::newRow("untick one") << (Pow2[1] | Pow2[4]) << QList<int>{1} << Pow2[4];
  }
  void difficultyBoxes() {
    QFETCH(int, start);
    QFETCH(QList<int>, clicks);
    QFETCH(int, levels);
    ChosenLevels = start;
    frmConfigure& d = Open(kPageNewGames);
    ChosenLevels |= Pow2[6];  // a stale bit no box holds
    for (int i : clicks) Click(d.chkDifficulty[i]);
    // The levels are built from the five boxes at each click, not changed bit by bit, so bit 6 is
    // gone after the first one.
    QCOMPARE(ChosenLevels, levels);
  }

  void givenCountsAndPatterns() {
    frmConfigure& d = Open(kPageNewGames);
    QCOMPARE(d.chkApplySolveLogic->text(), QString(" Apply selected \"Solve\" logic"));
    // Focusing selects the old count, so the digits typed next replace it.
    Focus(*d.txtMinNumGivens);
    QTest::keyClicks(d.txtMinNumGivens, "45");
    Focus(*d.txtMaxNumGivens);
    // The x is rejected, which leaves 3. Each key is stored as it is typed, without a comparison
    // of the two counts.
    QTest::keyClicks(d.txtMaxNumGivens, "3x");
    QCOMPARE(MinGivens, 45);  // above the maximum, stored as it is
    QCOMPARE(MaxGivens, 3);
    QTest::keyClick(d.txtMaxNumGivens, Qt::Key_Backspace);
    QCOMPARE(MaxGivens, 0);

    // Top to bottom: 0, 1, 9, 2 .. 8.
    const int order[10] = {0, 1, 9, 2, 3, 4, 5, 6, 7, 8};
    // Pattern 9 stands third in the column, so positions cannot be told from the index; each
    // button must be below the one before it in this order.
    for (int k = 1; k < 10; ++k) QVERIFY(d.optRevealPattern[order[k]]->y() > d.optRevealPattern[order[k - 1]]->y());
    Click(d.optRevealPattern[8]);
    QCOMPARE(RevealPattern, 8);
    Click(d.optRevealPattern[9]);
    QCOMPARE(RevealPattern, 9);
    // Qt takes a single ampersand as the mark of an access key, so a visible one is written twice.
    QCOMPARE(d.optRevealPattern[3]->text(), QString(" Diagonal && anti-diagonal reflection"));

    FillUnknownCells = ApplySolveLogic = 0;
    Click(d.chkFillPMs);
    Click(d.chkApplySolveLogic);
    QCOMPARE(FillUnknownCells, -1);
    QCOMPARE(ApplySolveLogic, -1);
    Click(d.chkFillPMs);
    QCOMPARE(FillUnknownCells, 0);
  }

  void newRandomAfterChoosingOnlyHard() {
    ChosenLevels = Pow2[1] | Pow2[2];
    frmConfigure& d = Open(kPageNewGames);
    // Clicks only the boxes that differ from the wanted state. From levels 1 and 2 that means
    // boxes 1, 2 and 3.
    for (int i = 1; i <= 5; ++i)
      if ((d.chkDifficulty[i]->Value() == 1) != (i == 3)) Click(d.chkDifficulty[i]);
    QCOMPARE(ChosenLevels, Pow2[3]);
    GameModified = 0;
    w_->mnuGameRandom_Click();
    // Hard is the only level left, so the new puzzle must be rated 3.
    QCOMPARE(Rating, 3);
  }

  // -- Sound page --------------------------------------------------------------

  void volumeBarsAndTestButtons_data() {
    // The volume is bar * 256, and the word repeats it in both halves: 15 gives 3840, or 0x0F00,
    // and so 0x0F000F00.
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("volume");
    QTest::addColumn<uint>("word");
    QTest::newRow("0") << 0 << 0 << 0u;
    QTest::newRow("15") << 15 << 3840 << 0x0F000F00u;
    QTest::newRow("255") << 255 << 65280 << 0xFF00FF00u;
  }
  void volumeBarsAndTestButtons() {
    QFETCH(int, bar);
    QFETCH(int, volume);
    QFETCH(uint, word);
    // 1000 loads as bar 3, so each of the three bar values is a real change, 0 included.
    Volume[2] = Volume[3] = 1000;
    AlertSound = 2;
    WinSound = 1;
    DisableAllSound = 0;
    frmConfigure& d = Open(kPageSound);
    Click(d.chkDisableAllSound);
    QCOMPARE(DisableAllSound, -1);  // the test buttons play all the same
    d.hsbVolume[2]->SetValue(bar);
    d.hsbVolume[3]->SetValue(bar);
    QCOMPARE(Volume[2], volume);
    QCOMPARE(Volume[3], volume);
    Click(d.cmdTestAlert);
    Click(d.cmdTestWin);
    QCOMPARE(played_.size(), std::size_t{2});
    // Index 2 is ring 2 because the list is sorted and "none" takes index 0.
    QCOMPARE(played_[0].path, folder_->Path() + "ring 2.alr");
    QCOMPARE(played_[1].path, folder_->Path() + "fanfare.win");
    for (const Played& p : played_) {
      QVERIFY(!p.loop);  // the win sound too plays once
      QCOMPARE(p.word, std::uint32_t{word});
    }
  }

  void soundListsStoreAndNoneIsSilent() {
    // Starts from a sound, so that choosing "none" is a change the list has to store.
    AlertSound = 2;
    frmConfigure& d = Open(kPageSound);
    d.cmbSoundAlert->SetListIndex(0);
    QCOMPARE(AlertSound, 0);
    d.cmbSoundWin->SetListIndex(0);
    Click(d.cmdTestAlert);
    Click(d.cmdTestWin);
    QVERIFY(played_.empty());
    d.cmbSoundAnnouncer->SetListIndex(1);
    QCOMPARE(AnnouncerSound, 1);
    // The setting is -1 after the first click and must be back at 0 after the second.
    Click(d.chkDisableAllSound);
    Click(d.chkDisableAllSound);
    QCOMPARE(DisableAllSound, 0);
  }

  // -- Coordinates page --------------------------------------------------------

  void coordinatesExample() {
    ColumnFormat = RowFormat = CoordSeparator = CoordBrackets = 0;
    CoordRowFirst = 0;
    frmConfigure& d = Open(kPageCoordinates);
    int main_paints = 0;
    // Counts the paint events of the widget it watches and returns false, so that they are still
    // delivered.
    struct Counter : QObject {
      int* n;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++*n;
        return false;
      }
    } counter;
    counter.n = &main_paints;
    w_->centralWidget()->installEventFilter(&counter);
    const auto paints_after = [&](QWidget* option) {
      // Delivers the paints that are already pending before the count is reset, so that only those
      // caused by the click are counted.
      QCoreApplication::processEvents();
      main_paints = 0;
      Click(option);
      QCoreApplication::processEvents();
      return main_paints;
    };
    // Brackets and separator do not show in the main window, so they must not repaint it; the
    // column format does and must.
    QVERIFY(paints_after(d.optCoordBrackets[3]) == 0);
    QVERIFY(paints_after(d.optCoordSeparator[1]) == 0);
    QVERIFY(paints_after(d.optColumnFormat[1]) > 0);
    QCOMPARE(ColumnFormat, 1);
    QCOMPARE(CoordSeparator, 1);
    QCOMPARE(CoordBrackets, 3);
    QCOMPARE(RowFormat, 0);
    QCOMPARE(FormatCoordinates(1, 1), std::string("[A,1]"));
    // The ninth column is J, not I: the letters run from A to H and then skip one.
    QCOMPARE(FormatCoordinates(9, 1), std::string("[J,1]"));

    const Surface& s = d.picTabCoordinates()->surface();
    // The sample grid is centred on the page, so the x positions below are measured from its left
    // edge.
    const int a = (s.Width() - 369) / 2;
    const auto black = [&](int x, int y) { return s.Point(x, y) == 0x000000; };
    // The outer border is two pixels thick: rows 210 and 211 at the top, columns a + 369 and a +
    // 370 at the right.
    QVERIFY(black(a, 210) && black(a, 211) && black(a + 369, 212) && black(a + 370, 212));
    QVERIFY(black(a + 41, 212) && !black(a + 42, 212));    // a cell line is 1 pixel
    QVERIFY(black(a + 123, 212) && black(a + 124, 212));   // a box line 2
    QVERIFY(black(a + 100, 534) && s.Point(a + 20, 255) == 0xFFFFFF);
    // The inside of the first cell without its lines, kept to see whether the text in it changes
    // with the order.
    const QImage first_cell = s.Image().copy(a + 2, 212, 39, 34);

    QCOMPARE(d.frameRow->x() > d.frameCol->x(), true);
    Click(d.cmdCoordFirst);
    QCOMPARE(CoordRowFirst, -1);
    QCOMPARE(FormatCoordinates(1, 1), std::string("[1,A]"));
    QVERIFY(d.frameRow->x() < d.frameCol->x());
    // The button must reach into the gap between the two frames, which have changed places.
    QVERIFY(d.cmdCoordFirst->x() < d.frameCol->x() && d.cmdCoordFirst->x() + 113 > d.frameRow->x() + 81);
    QVERIFY(s.Image().copy(a + 2, 212, 39, 34) != first_cell);
    Click(d.cmdCoordFirst);
    QCOMPARE(CoordRowFirst, 0);
    // Switching twice has to bring back the same pixels, so no trace of the other order may stay
    // on the surface.
    QCOMPARE(s.Image().copy(a + 2, 212, 39, 34), first_cell);
  }

  // -- pictures for a person to look at ------------------------------------------

  void screenshots() {
    LoadCleanCandidates();
    AlertMask = Pow2[1] | Pow2[2] | Pow2[9];
    SolveMask = Pow2[1] | Pow2[2];
    // One required technique makes the star and the note appear in the Logic picture.
    LevelMask[6] = Pow2[13];
    AlertSound = 2;
    WinSound = 1;
    const std::pair<int, const char*> shots[4] = {{kPageNewGames, "configure_new_games.png"},
                                                  {kPageSound, "configure_sound.png"},
                                                  {kPageLogic, "configure_logic.png"},
                                                  {kPageCoordinates, "configure_coordinates.png"}};
    for (const auto& [page, name] : shots) {
      frmConfigure& d = Open(page);
      d.resize(560, 640);
      // Lets the resize and its layout take effect before the picture is taken.
      QCoreApplication::processEvents();
      QVERIFY(d.grab().save(QString(QUILL_OUTPUT_DIR) + "/" + name));
    }
  }
};

}  // namespace quill

// Starts a QApplication and runs the slots, with init and cleanup around each test and each data
// row.
QTEST_MAIN(quill::LogicPagesTest)
#include "logic_pages_test.moc"
