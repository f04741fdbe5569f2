/*
 * Builds, places and paints a small dialog with two animated grids. The constructor creates the
 * controls and hands over to Form_Load, which centres the box and starts the timer. Each tick then
 * puts new colours into cells_ and asks for a repaint. paintEvent takes the colours from cells_,
 * so repaints between ticks show the same picture.
 */
#include "window/about_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "game/last_error.h"
#include "platform/message_box.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

// 4695 x 5385 twips at 15 twips a pixel is 313 x 359 pixels.
constexpr int kWidthTwips = 4695, kHeightTwips = 5385;
constexpr std::int32_t kGrey = 0xC0C0C0, kBlue = 0xFF0000;

QLabel* BlueLabel(QWidget* parent, const QString& text, double points, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  label->setGeometry(place);
  QFont font(BoardFontFace);
  font.setPointSizeF(points);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(kBlue));
  label->setPalette(palette);
  return label;
}

}  // namespace

// Works in twips except for the client height, which comes in pixels and is scaled here. Halves
// round to even in the default rounding mode: this box over a main window of 12000 x 9000 at (0,
// 0), with a client height of 359, gives 3652.5 and 1807.5, so (3652, 1808).
QPoint AboutBoxPlace(QRect main, QSize box, int client_height_pixels, QSize screen) {
  float left = main.left() + main.width() / 2.0f - box.width() / 2.0f;
  float top = main.top() + main.height() / 2.0f - client_height_pixels / 2.0f * TwipsPerPixel;
  if (left < 0) left = 0;
  if (left + box.width() > screen.width()) left = static_cast<float>(screen.width() - box.width());
  if (top < 0) top = 0;
  // Keeps 500 twips, about 33 pixels, free below the box: on a screen 16200 high the top is at
  // most 16200 - 5385 - 500 = 10315.
  if (top + box.height() + 500 > screen.height()) top = static_cast<float>(screen.height() - box.height() - 500);
  return {static_cast<int>(std::nearbyint(left)), static_cast<int>(std::nearbyint(top))};
}

frmAbout::frmAbout(QWidget* main, std::function<double()> random) : QDialog(main), random_(std::move(random)) {
  setWindowTitle("About Quillmere");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
  SetFormBackground(*this, kGrey);

  Label1 = BlueLabel(this, "Quillmere", 22.5, TwipsGeometry(480, 240, 3735, 495));
  lblVersion = BlueLabel(this, {}, 12, TwipsGeometry(1200, 780, 2415, 255));
  cmdAboutOK = new QPushButton("&Play", this);
  cmdAboutOK->setGeometry(TwipsGeometry(285, 4800, 2010, 375));
  QFont font(BoardFontFace);
  font.setPointSizeF(9);
  font.setBold(true);
  cmdAboutOK->setFont(font);
  cmdAboutOK->setDefault(true);
  connect(cmdAboutOK, &QPushButton::clicked, this, &QDialog::accept);

  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
  // Must come last, since it needs the fixed height, lblVersion and the timer set up above.
  Form_Load(main);
}

void frmAbout::Form_Load(QWidget* main) {
  if (main) {
    const QRect frame = main->frameGeometry();
    const QRect main_twips(PixelsToTwips(frame.left()), PixelsToTwips(frame.top()), PixelsToTwips(frame.width()),
                           PixelsToTwips(frame.height()));
    QSize screen(0, 0);
    if (const QScreen* s = main->screen() ? main->screen() : QGuiApplication::primaryScreen()) screen = s->size();
    const QPoint place = AboutBoxPlace(main_twips, {kWidthTwips, kHeightTwips}, height(),
                                       {PixelsToTwips(screen.width()), PixelsToTwips(screen.height())});
    move(TwipsToPixels(place.x()), TwipsToPixels(place.y()));
  }
  lblVersion->setText("version 1.0");
  timer_.start();
}

void frmAbout::Timer1_Timer() {
  // A fresh palette colour 1..15 per cell: never black.
  for (std::int32_t& cell : cells_) cell = PaletteColor(static_cast<int>(std::nearbyint(random_() * 14 + 1)));
  update();
}

void frmAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawFormEdge(p);
  auto line = [&p](int x1, int y1, int x2, int y2, int k) {
    p.setPen(ToQColor(PaletteColor(k)));
    p.drawLine(x1, y1, x2, y2);
  };
  line(19, 77, 294, 77, 0);
  line(19, 78, 294, 78, 15);
  // The grids belong to the ticks: until the first one gives the cells their
  // colours there is nothing to draw (and no cell may show black).
  if (cells_[0] == 0) return;
  int next = 0;
  for (const int x0 : {19, 264}) {
    auto box = [&p](int x1, int y1, int x2, int y2, int k) {
      p.setPen(ToQColor(PaletteColor(k)));
      p.setBrush(Qt::NoBrush);
      // QRect takes both corners in, but drawRect's outline reaches one pixel beyond the size,
      // hence the -1: corners 19 and 48 paint columns 19 to 48.
      p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(0, 0, -1, -1));
    };
    box(x0, 19, x0 + 29, 48, 15);
    line(x0 + 29, 19, x0 + 29, 48, 0);
    line(x0 + 29, 48, x0, 48, 0);
    box(x0 + 1, 20, x0 + 28, 47, 0);
    box(x0 + 10, 20, x0 + 19, 47, 0);
    box(x0 + 1, 29, x0 + 28, 38, 0);
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        p.fillRect(QRect(QPoint(x0 + 2 + 9 * i, 21 + 9 * j), QPoint(x0 + 9 + 9 * i, 28 + 9 * j)),
                   ToQColor(cells_[next++]));
  }
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  // Masking drops flags such as the keypad one; with Shift also held the test fails.
  const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (event->key() == Qt::Key_E && mods == (Qt::ControlModifier | Qt::AltModifier)) {
    if (!LastError.empty()) MsgBox(LastError, kMbOk | kMbInformation, "Last Error", this);
    return;
  }
  QDialog::keyPressEvent(event);  // Esc closes the box
}

}  // namespace quill
