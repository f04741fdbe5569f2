// Shared set-up of the tests that play the board on the real main window: the
// standard position, the later commands' items caught, the messages and sounds
// recorded, and helpers for keys, cells, the drawn board and the toolbar.
#pragma once

#include <QAction>
#include <QPushButton>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/solver.h"
#include "game/settings.h"
#include "main_window_fixture.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "window/board_layout.h"
#include "window/board_painter.h"

namespace quill {

using testing::CellRect;
using testing::CellText;
using testing::CountNear;
using testing::Folder;
using testing::kSolved;
using testing::ViewText;

inline int SelectedCount() {
  int n = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) n += (Grid[c][r] & CellSelected) != 0;
  return n;
}

// Commands of other parts of the window, which the keys reach through their
// items; the tests see which item a key reached instead of running it.
inline constexpr const char* kLaterItems[] = {
    "mnuHint",         "mnuShowAlertReason", "mnuCopySingleLineFormat", "mnuSaveAs",    "mnuGameBlankGrid",
    "mnuCopyGridFormat", "mnuApplyLogic",    "mnuShowLogicNeeded",      "mnuGameRandom", "mnuOpen",
    "mnuPrint",        "mnuRestartSameGame", "mnuSave",                 "mnuGameTextString", "mnuGameClipboard",
    "mnuExposeSelectedCells", "mnuSolveGame", "mnuShowSolution"};

using Mods = Qt::KeyboardModifiers;
inline constexpr int kNone = 0, kShift = Qt::ShiftModifier, kCtrl = Qt::ControlModifier, kAlt = Qt::AltModifier,
                     kPad = Qt::KeypadModifier;

// The window with the standard position, made afresh for each test; the tests
// derive from it.
class MainPlayFixture : public QObject {
  Q_OBJECT

 protected:
  std::vector<std::string> dialogs_;
  int answer_ = kIdYes;
  std::vector<std::string> sounds_;
  std::vector<std::string> fired_;
  std::unique_ptr<Folder> folder_;
  std::unique_ptr<frmMain> w_;

  QWidget& View() { return w_->board().view(); }
  void Key(int key, int mods = kNone) { QTest::keyClick(&View(), Qt::Key(key), Mods(mods)); }
  QPoint At(int c, int r, int dx = 0, int dy = 0) {
    return QPoint(CellLeft(c) + dx, CellTop(r) + dy);
  }
  QPoint Middle(int c, int r) { return At(c, r, CellWidth / 2, CellHeight / 2); }

  // The standard position: the solution as givens but for cell (1, 1), which
  // holds 1, 2, 3 and 5 and is the selection, and cell (2, 1), an entered 3.
  void LoadStandard() {
    for (int i = 0; i < 81; ++i) Grid[i % 9 + 1][i / 9 + 1] = CellGiven | Pow2[kSolved[i] - '0'];
    Grid[1][1] = Pow2[1] | Pow2[2] | Pow2[3] | Pow2[5];
    Grid[2][1] = Pow2[3];
    w_->StartGame(0);
    Grid[1][1] |= CellSelected;
    w_->DrawBoard();
  }

  // What happened besides the board: later commands reached, messages, the snapshot sound.
  QString Events() const {
    QStringList out;
    for (const auto& f : fired_) out << QString::fromStdString(f);
    for (const auto& d : dialogs_) out << QString::fromStdString(d);
    for (const auto& s : sounds_)
      if (s.ends_with("snapshot.wav")) out << "snapshot.wav";
    return out.join(" | ");
  }

  // The visible board is what drawing the current state gives.
  void CheckDrawn() {
    if (w_->tmrGameWon().isActive()) return;  // the animation draws random colours
    Surface fresh(BoardWidth, BoardHeight);
    PaintBoard(fresh, w_->board().texture(), w_->board().host);
    QVERIFY2(w_->board().view().surface().Image() == fresh.Image(), "the board shown is not the state");
  }

  // Whether the cell is drawn in the selected-cell colour.
  bool ShownSelected(int c, int r) {
    const Surface& shown = w_->board().view().surface();
    return CountNear(shown, CellRect(c, r), Colors[2], 30) > CellWidth * CellHeight / 2;
  }

  // Makes the visible board differ from any drawing, so a redraw shows.
  void Scribble() { w_->board().view().surface().Image().setPixel(1, 1, qRgb(1, 2, 3)); }
  bool Scribbled() { return w_->board().view().surface().Image().pixel(1, 1) == qRgb(1, 2, 3); }

  QPushButton& Tool(int i) { return w_->cmdTool(i); }
  void Press(int i, int mods = kNone) { QTest::mousePress(&Tool(i), Qt::LeftButton, Mods(mods), QPoint(5, 5)); }
  QString ToolColor(int i) {
    return QString::number(Tool(i).property("BackColor").toInt(), 16).toUpper();
  }
  // The colour the button shows, read from its pixels near a corner.
  std::int32_t ToolPixel(int i) {
    const QImage image = Tool(i).grab().toImage();
    const QRgb p = image.pixel(3, 3);
    return qRed(p) | qGreen(p) << 8 | qBlue(p) << 16;
  }

 // Qt Test runs these round each test of the classes derived from this one.
 private slots:
  // Some tables place points by the cell size, which they read before their
  // test's window is made: lay the board out once beforehand, so the tables
  // do not depend on which test ran before them.
  void initTestCase() {
    init();
    cleanup();
  }
  void init() {
    dialogs_.clear();
    sounds_.clear();
    fired_.clear();
    answer_ = kIdYes;
    SetDialogResponder([this](const DialogRequest& r) {
      dialogs_.push_back(r.text);
      return DialogAnswer{answer_, std::nullopt};
    });
    SetSoundObserver([this](const std::string& path, bool loop, std::uint32_t) {
      sounds_.push_back(path.empty() ? "stop" : path + (loop ? " (loop)" : ""));
    });
    folder_ = std::make_unique<Folder>();
    w_ = testing::Start(*folder_);
    for (const char* name : kLaterItems) {
      QAction* item = w_->Action(name);
      item->setEnabled(true);
      QObject::disconnect(item, &QAction::triggered, w_.get(), nullptr);
      connect(item, &QAction::triggered, this, [this, name] { fired_.push_back(name); });
    }
    LoadStandard();
    dialogs_.clear();
    sounds_.clear();
  }
  void cleanup() {
    w_.reset();
    folder_.reset();
    SolutionsOpen = 0;
    Searching = 0;
    AlertMask = 0;
    SetDialogResponder(nullptr);
    SetSoundObserver(nullptr);
  }
};

}  // namespace quill
