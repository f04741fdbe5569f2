// Input as other keyboards and the platform send it: digit keys by their
// place on French and German layouts, the toolbar's Shift/Ctrl state after a
// box took the key release, and menus and the toolbar while a search runs.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/solver.h"
#include "game/game_state.h"
#include "game/view.h"
#include "main_window_fixture.h"
#include "platform/help.h"
#include "window/dialog_responder.h"

namespace quill {
namespace {

using testing::CellText;
using testing::Folder;
using testing::kSolved;
using testing::ScriptedBoxes;
using testing::ViewText;

constexpr int kNone = 0, kShift = Qt::ShiftModifier, kCtrl = Qt::ControlModifier, kAlt = Qt::AltModifier,
              kPad = Qt::KeypadModifier;

// The key codes X gives the top-row keys 1..9 and 0, and keypad 2, 4 and *.
constexpr quint32 kTop[10] = {19, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr quint32 kPad2 = 88, kPad4 = 83, kPadMultiply = 63;

}  // namespace

class MainInputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Folder> folder_;
  std::unique_ptr<frmMain> w_;
  std::vector<std::string> file_dialogs_;

  QWidget& View() { return w_->board().view(); }
  QWindow* Window() { return w_->windowHandle(); }

  // The solution as givens but for cell (1, 1), which holds 1, 2, 3 and 5
  // and is the selection.
  void LoadStandard() {
    for (int i = 0; i < 81; ++i) Grid[i % 9 + 1][i / 9 + 1] = CellGiven | Pow2[kSolved[i] - '0'];
    Grid[1][1] = Pow2[1] | Pow2[2] | Pow2[3] | Pow2[5];
    w_->StartGame(0);
    Grid[1][1] |= CellSelected;
    w_->DrawBoard();
  }

  void Activate() {
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    View().setFocus();
  }

 private slots:
  void init() {
    file_dialogs_.clear();
    folder_ = std::make_unique<Folder>();
    w_ = testing::Start(*folder_);
    w_->file_dialog_ = [this](const char* task) {
      file_dialogs_.push_back(task);
      return kIdCancel;
    };
    LoadStandard();
    Activate();
  }
  void cleanup() {
    w_.reset();
    folder_.reset();
    Searching = 0;
    SearchKind = 0;
  }

  // -- digit keys by their place ---------------------------------------------------

  // Each row is one key event as the platform sends it on that layout: the
  // Qt key of the character typed, the text, the modifiers, the key code.
  void digitKeysFollowTheKeyNotTheCharacter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mods");
    QTest::addColumn<quint32>("scan");
    QTest::addColumn<QString>("cell");  // cell (1, 1) afterwards
    QTest::addColumn<QString>("view");
    auto row = [](const char* name, int key, const char* text, int mods, quint32 scan, QString cell,
                  QString view = "all") {
      QTest::newRow(name) << key << QString::fromUtf8(text) << mods << scan << cell << view;
    };
    const QString same = "1235", all9 = "123456789";
    // French: the unshifted top row types "&é\"'(-è_çà", Shift gives the digits.
    const int french[10] = {Qt::Key_Agrave,     Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl,
                            Qt::Key_Apostrophe, Qt::Key_ParenLeft, Qt::Key_Minus,  Qt::Key_Egrave,
                            Qt::Key_Underscore, Qt::Key_Ccedilla};
    const char* french_text[10] = {"à", "&", "é", "\"", "'", "(", "-", "è", "_", "ç"};
    for (int d = 1; d <= 9; ++d)
      QTest::newRow(qPrintable(QString("French %1 sets %1").arg(d)))
          << french[d] << QString::fromUtf8(french_text[d]) << kNone << kTop[d] << QString::number(d)
          << QString("all");
    row("French 0 gives all nine", Qt::Key_Agrave, "à", kNone, kTop[0], all9);
    row("French Shift+1 removes 1", Qt::Key_1, "1", kShift, kTop[1], "235");
    row("French Ctrl+6 adds 6, no copy", Qt::Key_Minus, "-", kCtrl, kTop[6], "12356");
    row("French Ctrl+Shift+2 isolates 2", Qt::Key_2, "2", kCtrl | kShift, kTop[2], same, "2");
    row("French Shift+Alt+3 hides 3", Qt::Key_3, "3", kShift | kAlt, kTop[3], same, "12456789");
    row("French Alt+5 sets 5", Qt::Key_ParenLeft, "(", kAlt, kTop[5], "5");
    // German: Shift on the top row types "!\"§$%&/()=".
    row("German Shift+9 removes 9, empties nothing", Qt::Key_ParenRight, ")", kShift, kTop[9], same);
    row("German Shift+2 removes 2", Qt::Key_QuoteDbl, "\"", kShift, kTop[2], "135");
    row("German Shift+3 removes 3", Qt::Key_section, "§", kShift, kTop[3], "125");
    row("German Shift+0 empties", Qt::Key_Equal, "=", kShift, kTop[0], "");
    row("German Ctrl+Shift+8 isolates 8", Qt::Key_ParenLeft, "(", kCtrl | kShift, kTop[8], same, "8");
    row("German Ctrl+Shift+0 shows all", Qt::Key_Equal, "=", kCtrl | kShift, kTop[0], same, "all");
    // The keypad gives its digits on every layout; its other keys are no digits.
    row("keypad 4 with Ctrl adds 4", Qt::Key_4, "4", kCtrl | kPad, kPad4, "12345");
    row("Shift+keypad 2 removes 2", Qt::Key_2, "2", kShift | kPad, kPad2, "135");
    row("keypad * is no digit", Qt::Key_Asterisk, "*", kPad, kPadMultiply, same);
    row("US Shift+1 removes 1", Qt::Key_Exclam, "!", kShift, kTop[1], "235");
  }

  void digitKeysFollowTheKeyNotTheCharacter() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, mods);
    QFETCH(quint32, scan);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, Qt::KeyboardModifiers(mods), scan, 0, 0, text);
      QApplication::sendEvent(&View(), &event);
    }
    QTEST(CellText(1, 1), "cell");
    QTEST(ViewText(), "view");
  }

  // -- the toolbar after a box took the key release -----------------------------------

  void toolbarFollowsTheKeysHeldWhenTheBoardHasTheFocusAgain_data() {
    QTest::addColumn<int>("key");           // with Ctrl
    QTest::addColumn<bool>("released");     // Ctrl released while the box was up
    QTest::addColumn<int>("shift_stat");    // afterwards
    QTest::addColumn<QString>("caption");   // of button 1
    QTest::newRow("Ctrl+R, restart question") << int(Qt::Key_R) << true << 0 << "1";
    QTest::newRow("Ctrl+T, text box") << int(Qt::Key_T) << true << 0 << "1";
    QTest::newRow("Ctrl+N, save prompt") << int(Qt::Key_N) << true << 0 << "1";
    QTest::newRow("Ctrl+S, file dialog") << int(Qt::Key_S) << true << 0 << "1";
    QTest::newRow("Ctrl+R, Ctrl still held") << int(Qt::Key_R) << false << 2 << "+ 1";
  }

  void toolbarFollowsTheKeysHeldWhenTheBoardHasTheFocusAgain() {
    QFETCH(int, key);
    QFETCH(bool, released);
    GameModified = -1;  // so Ctrl+N asks to save first
    // A box as the platform shows one: it takes the focus and, when the
    // user lets go of Ctrl meanwhile, the key release; closed, the main
    // window has the focus again.
    QWidget box;
    auto show_box = [&] {
      box.show();
      box.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&box));
      if (released) QTest::keyRelease(box.windowHandle(), Qt::Key_Control, Qt::NoModifier);
      box.hide();
      Activate();
    };
    ScriptedBoxes boxes;
    SetDialogResponder([&](const DialogRequest&) {
      show_box();
      return DialogAnswer{kIdCancel, std::nullopt};
    });
    w_->file_dialog_ = [&](const char*) {
      show_box();
      return kIdCancel;
    };
    // The key events alone, without the releases a click adds.
    QTest::simulateEvent(Window(), true, Qt::Key_Control, Qt::ControlModifier, {}, false);
    QCOMPARE(w_->ToolShiftStat(), 2);
    QTest::simulateEvent(Window(), true, key, Qt::ControlModifier, {}, false);
    QTEST(w_->ToolShiftStat(), "shift_stat");
    QTEST(w_->cmdTool(1).text(), "caption");
    SetDialogResponder(nullptr);
  }

  // -- menus and the toolbar while a search runs ------------------------------------

  // Keys typed ahead while a listing runs wait in the queue and arrive in
  // one pass of the event loop: Alt and the menu's letter, Down as often as
  // the row says, Return. They reach no item.
  void typedAheadMenuKeysRunNoCommand_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("downs");
    for (int downs = 0; downs <= 9; ++downs) {
      QTest::newRow(qPrintable(QString("Game menu, %1 down").arg(downs))) << int(Qt::Key_G) << downs;
      QTest::newRow(qPrintable(QString("Help menu, %1 down").arg(downs))) << int(Qt::Key_H) << downs;
    }
    QTest::newRow("Time menu") << int(Qt::Key_T) << 1;
    QTest::newRow("Action menu") << int(Qt::Key_A) << 1;
  }

  void typedAheadMenuKeysRunNoCommand() {
    QFETCH(int, letter);
    QFETCH(int, downs);
    ScriptedBoxes boxes;
    const std::vector<CellWord> before(&Grid[0][0], &Grid[0][0] + 100);
    const QString clock = w_->TimeCaption();
    Searching = -1;
    SearchKind = 4;
    auto type = [this](int key, Qt::KeyboardModifiers mods = {}) {
      for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(Window(), new QKeyEvent(t, key, mods));
    };
    type(letter, Qt::AltModifier);
    for (int i = 0; i < downs; ++i) type(Qt::Key_Down);
    type(Qt::Key_Return);
    type(Qt::Key_F12);  // the Pause item's own key
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY2(boxes.asked.empty(), boxes.Texts().c_str());
    QVERIFY(file_dialogs_.empty());
    QVERIFY(std::vector<CellWord>(&Grid[0][0], &Grid[0][0] + 100) == before);
    QCOMPARE(w_->TimeCaption(), clock);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }

  void menuOpenWhenASearchBeginsTakesNoKeys() {
    ScriptedBoxes boxes;
    QTest::keyClick(Window(), Qt::Key_G, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget() != nullptr);
    Searching = -1;
    SearchKind = 4;
    QTest::keyClick(Window(), Qt::Key_Down);
    QTest::keyClick(Window(), Qt::Key_Return);
    QVERIFY2(boxes.asked.empty(), boxes.Texts().c_str());
    QVERIFY(file_dialogs_.empty());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }

  void menuKeyDuringAGenerationOnlyOffersToStop() {
    ScriptedBoxes boxes({kIdNo});
    Searching = -1;
    SearchKind = 1;
    QTest::keyClick(Window(), Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(Window(), Qt::Key_Down);
    QCOMPARE(boxes.Texts(), std::string("Would you like to stop searching?|Would you like to stop searching?"));
    QCOMPARE(Searching, -1);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }

  // F1 and F12 are the window's own shortcuts, not the board's keys: during
  // a generation they offer to stop it like every other key, and do nothing else.
  void shortcutKeysDuringAGenerationOfferToStop_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F1, the help") << int(Qt::Key_F1);
    QTest::newRow("F12, Pause") << int(Qt::Key_F12);
  }

  void shortcutKeysDuringAGenerationOfferToStop() {
    QFETCH(int, key);
    const QString clock = w_->TimeCaption();
    {
      ScriptedBoxes boxes({kIdNo});
      Searching = -1;
      SearchKind = 1;
      QTest::keyClick(Window(), Qt::Key(key));
      QCOMPARE(boxes.Texts(), std::string("Would you like to stop searching?"));
      QCOMPARE(Searching, -1);
      QCOMPARE(w_->TimeCaption(), clock);
      QCOMPARE(CurrentHelpWindow(), nullptr);
    }
    ScriptedBoxes boxes({kIdYes});
    QTest::keyClick(Window(), Qt::Key(key));
    QCOMPARE(boxes.asked.size(), std::size_t{1});
    QCOMPARE(Searching, 0);
  }

  void toolbarPressDuringAGenerationDoesNothing() {
    ScriptedBoxes boxes;
    Searching = -1;
    SearchKind = 1;
    QTest::mousePress(&w_->cmdTool(4), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(&w_->cmdTool(11), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY2(boxes.asked.empty(), boxes.Texts().c_str());
    QCOMPARE(CellText(1, 1), QString("1235"));
    QCOMPARE(w_->ToolShiftStat(), 0);
  }
};

}  // namespace quill

QTEST_MAIN(quill::MainInputTest)
#include "main_input_test.moc"
