// The Configure dialog's frame: the tab strip and its hit test, ShowTab, the
// access keys, Ctrl+C and Ctrl+V in the text boxes, F1, and closing.
#include "config/configure.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include "engine/solver.h"
#include "engine/util.h"
#include "game/last_error.h"
#include "game/settings.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "platform/help.h"
#include "window/main_window.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

// Builds the dialog window, paints its tabs by hand and switches between eight pages, of which one
// is shown at a time. ConfigTab is the shared state: a tab click or an access key writes it and
// calls ShowTab, which shows that page, hides the others and ends in Form_Resize. The tabs are
// drawn into strip_, and paintEvent copies from that image. The constructor has to run BuildFrame
// before the page builders, which put their controls on the surfaces it makes, and Form_Load once
// the controls exist. Closing reads the print boxes back into the settings before the dialog
// deletes itself.
constexpr std::int32_t kBlack = 0x000000, kLightGrey = 0xC0C0C0, kDarkGrey = 0x808080, kWhite = 0xFFFFFF;
// The design's client size: four tabs of 105 pixels and the Logic page whole.
constexpr int kDesignWidth = 440, kDesignHeight = 560;
// In page order, and tied to kAccessLetter: the tabs are only painted, so the underlined letter
// has to be the one named here. Page 4, "Preset Grids", underlines place 2, the "e", and its key
// is &E; page 7 underlines place 1 of "Coordinates" for &O.
constexpr const char* kAccessKeys[8] = {"&N", "&S", "&P", "&L", "&E", "&G", "&C", "&O"};
// The access letter's place in each caption (0-based): "Preset Grids" the
// 3rd letter, "Coordinates" the 2nd, every other caption the 1st.
constexpr int kAccessLetter[8] = {0, 0, 0, 0, 2, 0, 0, 1};

}  // namespace

bool frmConfigure::SearchRunning() { return Searching != 0; }

// The window gets no Qt parent, so no other widget frees it; an accepted close does, through
// deleteLater. A pointer kept elsewhere is dead after that.
frmConfigure::frmConfigure(frmMain& main) : QWidget(nullptr, Qt::Window), main_(main) {
  setWindowTitle("Configure");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  SetFormBackground(*this, kLightGrey);
  QFont font("Arial");
  font.setPointSizeF(9);
  font.setBold(true);
  setFont(font);
  setFocusPolicy(Qt::ClickFocus);
  resize(kDesignWidth, kDesignHeight);
  BuildFrame();
  BuildNewGamesPage();
  BuildSoundPage();
  BuildPrintPage();
  BuildLogicPage();
  BuildPresetGridsPage();
  BuildGridPage();
  BuildColorsPage();
  // The last builder has to run before the filters go on: findChildren sees just the controls that
  // exist by then, and one created later would bypass eventFilter.
  BuildCoordinatesPage();
  // The dialog sees every key before its controls (Ctrl+C, Ctrl+V, F1).
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  Form_Load();
}

frmConfigure::~frmConfigure() = default;

ConfigureDialog* CreateConfigureDialog(frmMain& main) { return new frmConfigure(main); }

void frmConfigure::BuildFrame() {
  picTabContainer = new QWidget(this);
  picTabContainer->move(22, 61);
  SetFormBackground(*picTabContainer, kLightGrey);
  for (int p = 0; p < 8; ++p) {
    auto* page = new SurfaceWidget(picTabContainer);
    page->surface().SetBackColor(kLightGrey);
    page->SetSurfaceSize(1, 1);
    page->surface().Clear();
    page->hide();
    pages[p] = page;
  }
  vsbTabContainer = new ScrollBar(Qt::Vertical, 0, 0, 50, 140, picTabContainer);
  vsbTabContainer->resize(17, 140);
  vsbTabContainer->hide();
  vsbTabContainer->Change = [this] { vsbTabContainer_Change(); };
  for (int i = 0; i < 8; ++i) {
    cmdAltKeys[i] = new CommandButton(kAccessKeys[i], this);
    Place(*cmdAltKeys[i], 32 + 24 * i, -30, 25, 25);
    cmdAltKeys[i]->setFocusPolicy(Qt::NoFocus);
    cmdAltKeys[i]->Click = [this, i] { cmdAltKeys_Click(i); };
    // The buttons lie above the client area; the key is the dialog's own.
    auto* key = new QShortcut(cmdAltKeys[i]->shortcut(), this);
    // The key moves from the button to the QShortcut above. If both kept it, Qt would find it
    // ambiguous within the window and activate neither.
    cmdAltKeys[i]->setShortcut(QKeySequence());
    connect(key, &QShortcut::activated, this, [this, i] {
      if (cmdAltKeys[i]->isEnabled()) cmdAltKeys[i]->click();
    });
  }
}

// -- tab strip -------------------------------------------------------------

void frmConfigure::DrawTabStrip(Surface& s) {
  const int w = TabWidth;
  // Pages 0..3 form one row and 4..7 the other, and the row that holds ConfigTab stands in front.
  // For ConfigTab 5 this is false, so 4..7 are in front.
  const bool front_low = ConfigTab <= 3;
  // Draws four tabs, the first with its left edge at a, their tops at b. With w = 105 and a = 11
  // the second tab runs from x 116 to 221.
  const auto row = [&](int first_page, int a, int b) {
    for (int j = 0; j < 4; ++j) {
      const int t = first_page + j, x0 = a + w * j, x1 = a + w * (j + 1);
      const bool current = t == ConfigTab;
      s.SetCurrentPoint(x0, b + 20);
      s.LineTo(x0, b + 5, kBlack);
      s.LineTo(x0 + 5, b, kBlack);
      s.LineTo(x1 - 5, b, kBlack);
      s.LineTo(x1, b + 5, kBlack);
      s.LineTo(x1, b + 20, kBlack);
      s.SetCurrentPoint(x0 + 1, b + 21);
      s.LineTo(x0 + 1, b + 6, kWhite);
      s.LineTo(x0 + 6, b + 1, kWhite);
      s.LineTo(x1 - 5, b + 1, kWhite);
      s.LineTo(x1 - 1, b + 5, kDarkGrey);
      s.LineTo(x1 - 1, b + 21, kDarkGrey);
      if (current) s.FillBox(x0 + 3, b + 20, x1 - 3, b + 22, kLightGrey);
      // Set before the caption is measured, because the bold face has other widths and the
      // centring relies on the measured one.
      s.SetFontBold(current);
      s.FillBox(x0 + 5, b + 3, x1 - 5, b + 19, kLightGrey);
      const QString caption = TabCaptions[t];
      // Capped at the caption's length, so a short or empty caption is drawn without an underlined
      // letter.
      const int letter = std::min<int>(kAccessLetter[t], static_cast<int>(caption.size()));
      const int width = RoundToInt(s.TextWidth(caption));
      s.SetForeColor(kBlack);
      s.SetCurrentPoint(a + w * j + w / 2 - width / 2, b + 3);
      s.Print(caption.left(letter));
      s.SetCurrentPoint(s.CurrentX() + 1, b + 3);
      s.SetFontUnderline(true);
      s.Print(caption.mid(letter, 1));
      s.SetFontUnderline(false);
      s.SetCurrentPoint(s.CurrentX() + 1, b + 3);
      s.Print(caption.mid(letter + 1));
      if (s.CurrentX() <= x1 - 5) s.FillBox(s.CurrentX(), b + 3, x1 - 5, b + 19, kLightGrey);
      const std::int32_t in = current ? kWhite : kLightGrey, out = current ? kDarkGrey : kLightGrey;
      s.SetCurrentPoint(x0 + 2, b + 21);
      s.LineTo(x0 + 2, b + 6, in);
      s.LineTo(x0 + 6, b + 2, in);
      s.LineTo(x1 - 5, b + 2, in);
      s.LineTo(x1 - 2, b + 5, out);
      s.LineTo(x1 - 2, b + 22, out);
    }
  };
  // The back row goes first, 8 pixels further right and 20 higher, so that the front row covers
  // its lower edge. tab_MouseDown counts on the same offsets.
  row(front_low ? 4 : 0, 19, 10);
  row(front_low ? 0 : 4, 11, 30);
  s.SetFontBold(true);

  // The page frame around the container, open under the current tab.
  const int bottom = RoundToInt(picTabContainer->height() + 71.0);
  // The column of the current tab, 0..3: page 6 gives 2. The added 4 keeps a negative ConfigTab
  // from giving a negative column, since % takes the sign of its left operand.
  const int k = ((ConfigTab % 4) + 4) % 4;
  const auto path = [&](std::initializer_list<std::pair<int, int>> points, std::int32_t color) {
    auto it = points.begin();
    s.SetCurrentPoint(it->first, it->second);
    for (++it; it != points.end(); ++it) s.LineTo(it->first, it->second, color);
  };
  path({{11, 50}, {11, bottom}, {4 * w + 11, bottom}, {4 * w + 11, 49}}, kBlack);
  path({{12, 50}, {12, bottom - 1}}, kWhite);
  path({{12, bottom - 1}, {4 * w + 10, bottom - 1}, {4 * w + 10, 49}}, kDarkGrey);
  path({{13, 50}, {13, bottom - 2}}, kWhite);
  path({{13, bottom - 2}, {4 * w + 9, bottom - 2}, {4 * w + 9, 50}}, kDarkGrey);
  // The right and lower edge of the sheet behind; 4 * w + 19 is where the last tab of the back row
  // ends.
  path({{4 * w + 12, bottom - 10}, {4 * w + 19, bottom - 10}, {4 * w + 19, 29}}, kBlack);
  path({{4 * w + 12, bottom - 11}, {4 * w + 18, bottom - 11}, {4 * w + 18, 29}}, kDarkGrey);
  // The top edge comes in two parts with a gap under the current tab. With w = 105 and k = 1 the
  // first part ends at x 117 and the second starts at 221.
  path({{11, 50}, {w * k + 12, 50}}, kBlack);
  path({{w * (k + 1) + 11, 50}, {4 * w + 11, 50}}, kBlack);
  path({{12, 51}, {w * k + 14, 51}}, kWhite);
  path({{12, 52}, {w * k + 14, 52}}, kWhite);
  // Pages 3 and 7 sit in the last column, so no top edge is left to the right of their tab.
  if (ConfigTab != 3 && ConfigTab != 7) {
    path({{w * (k + 1) + 11, 51}, {4 * w + 10, 51}}, kWhite);
    path({{w * (k + 1) + 10, 52}, {4 * w + 9, 52}}, kWhite);
  }
}

// Rebuilds the whole image at the window's present size. A new ConfigTab, caption or size stays
// invisible until this has run, and the repaint of the window is left to the caller.
void frmConfigure::RedrawTabStrip() {
  strip_.SetBackColor(kLightGrey);
  strip_.Resize(width(), height());
  strip_.Clear();
  DrawTabStrip(strip_);
  QPainter painter(&strip_.Image());
  DrawFormEdge(painter);
}

void frmConfigure::paintEvent(QPaintEvent* event) {
  // The strip is drawn by the layout; the window only shows it.
  QPainter painter(this);
  painter.drawImage(event->rect(), strip_.Image(), event->rect());
}

void frmConfigure::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  tab_MouseDown(at.x(), at.y());
}

void frmConfigure::tab_MouseDown(int x, int y) {
  // Heights 10..29 belong to the back row and 30..50 to the front row, matching the tops 10 and 30
  // used in DrawTabStrip.
  if (y < 10 || y > 50) return;
  const bool back_row = y < 30;
  const int xs = back_row ? x - 8 : x;
  int column = -1;
  // With TabWidth 105 and ConfigTab 2, a press at (130, 15) is in the back row, so xs is 122. That
  // lies between 115 and 221, which gives column 1, and the back row holds 4..7, so page 5 opens.
  for (int j = 0; j < 4; ++j)
    if (10 + TabWidth * j < xs && xs < 11 + TabWidth * (j + 1)) column = j;
  if (column < 0) return;
  // The back row shows pages 4..7 while the front row shows 0..3.
  const bool row_shows_high = back_row ? ConfigTab < 4 : ConfigTab > 3;
  const int page = column + (row_shows_high ? 4 : 0);
  if (page == ConfigTab) return;
  ConfigTab = page;
  ShowTab();
}

void frmConfigure::cmdAltKeys_Click(int index) {
  if (index == ConfigTab) return;
  ConfigTab = index;
  ShowTab();
}

// Callers set ConfigTab first. The keys are off while the pages change, and the shortcut handler
// tests isEnabled, so an access key that arrives in between is dropped.
void frmConfigure::ShowTab() {
  for (CommandButton* key : cmdAltKeys) key->setEnabled(false);
  for (int p = 0; p < 8; ++p) {
    if (p == ConfigTab) {
      pages[p]->show();
      help_context_ = PageHelpContext(p);
      // Fills the bars again from Colors, in case the chosen colour changed while another page was
      // up.
      if (p == kPageColors) SetColorScrollbars();
    } else {
      pages[p]->hide();
    }
  }
  for (CommandButton* key : cmdAltKeys) key->setEnabled(true);
  Form_Resize();
}

// -- keys ------------------------------------------------------------------

bool frmConfigure::CopyPaste(QObject* watched, QKeyEvent& key) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // The modifiers must be exactly Ctrl, so Ctrl+Shift+C passes through to the box.
  if (!box || key.modifiers() != Qt::ControlModifier) return false;
  if (key.key() != Qt::Key_C && key.key() != Qt::Key_V) return false;
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard) {
    RecordError("Clipboard not available", 521, "Form Config Key Down");
    return true;
  }
  if (key.key() == Qt::Key_C) {
    // An empty selection would wipe the clipboard for nothing.
    if (box->hasSelectedText()) clipboard->setText(box->selectedText());
  } else if (box->isEnabled() && !box->isReadOnly()) {
    // QLineEdit's insert replaces a selection if there is one, and keeps to the box's validator.
    box->insert(clipboard->text());
  }
  // The key counts as used even when nothing was selected or the box is read-only; otherwise the
  // box would go on to handle it itself.
  return true;
}

bool frmConfigure::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends this event before it looks for a matching shortcut. Accepting it makes the same key
  // arrive as a plain KeyPress, which CopyPaste then handles.
  if (event->type() == QEvent::ShortcutOverride) {
    // The text boxes would take Ctrl+C and Ctrl+V themselves; the dialog does it once.
    auto& key = static_cast<QKeyEvent&>(*event);
    if (qobject_cast<QLineEdit*>(watched) && key.modifiers() == Qt::ControlModifier &&
        (key.key() == Qt::Key_C || key.key() == Qt::Key_V)) {
      event->accept();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto& key = static_cast<QKeyEvent&>(*event);
    if (key.key() == Qt::Key_F1) {
      ShowHelp(help_context_, this);
      return true;
    }
    if (CopyPaste(watched, key)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The filter sits on the child widgets only, so F1 is answered here again for when the dialog
// itself has the focus.
void frmConfigure::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelp(help_context_, this);
    return;
  }
  // Not a dialog: Esc and Enter close nothing.
  QWidget::keyPressEvent(event);
}

// -- closing ---------------------------------------------------------------

void frmConfigure::CloseForm() {
  PrintWidth = txtPrintWidth->Number();
  PrintHeight = txtPrintHeight->Number();
  PrintLeft = txtPrintLeft->Number();
  PrintTop = txtPrintTop->Number();
  // A minimised window has no useful position, so the place stored earlier is kept.
  if (!isMinimized()) StoreFormPlace(*this, ConfigureLeft, ConfigureTop);
}

void frmConfigure::Form_Unload() {
  CloseForm();
  ConfigureOpen = 0;
}

void frmConfigure::closeEvent(QCloseEvent* event) {
  // A handler of the dialog may be on the stack while a search pumps events;
  // the dialog stays until the search has ended.
  if (SearchRunning() || Updating != 0) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
  // The deletion waits until control is back in the event loop, so this handler still finishes on
  // a living object.
  deleteLater();
}

void frmConfigure::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

bool frmConfigure::SetMarginBar(int value) { return hsbExtMarginThickness->SetValue(value); }

bool frmConfigure::PrintsCurrentGame() const { return optPrintGame[0]->Value(); }

bool frmConfigure::MaintainsAspect() const { return chkAspect->Value() == 1; }

}  // namespace quill
