/*
 * Restores, fits and stores window places, and filters keys typed into numeric boxes.
 * PlaceFormOnScreen corrects the remembered twips with PlaceOnScreen, applies them in pixels, lets
 * KeepOnScreen fit the result, and writes the outcome back to the caller's variables. The fit runs
 * at once with the frame known so far, and again from FitWhenFramed when a frame has appeared. The
 * arithmetic sits in functions that touch no window; FitNow and the placing functions apply it.
 */
#include "window/window_helpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/units.h"

namespace quill {

TwipsRect PlaceOnScreen(TwipsRect r, QSize current, QSize screen, QSize smallest, QSize largest) {
  // A top of -200..-1 is kept; only one further up goes to 0. The left bound uses the current
  // width, not the stored one: with 6000 twips, a left of -5000 becomes 1200 - 6000 = -4800,
  // leaving 1200 twips in view.
  if (r.top < -200) r.top = 0;
  if (r.top > screen.height() - 900) r.top = screen.height() - 900;
  if (r.left < 1200 - current.width()) r.left = 1200 - current.width();
  if (r.left > screen.width() - 500) r.left = screen.width() - 500;
  // A default QSize is -1 by -1, so the test for above 0 is what refuses 0 and negative sizes when
  // no smallest size is given.
  auto usable = [](std::int32_t value, int least, int most) {
    return value > 0 && value >= least && (most <= 0 || value <= most);
  };
  if (!usable(r.width, smallest.width(), largest.width())) r.width = current.width();
  if (!usable(r.height, smallest.height(), largest.height())) r.height = current.height();
  return r;
}

namespace {

const QScreen* ScreenOf(const QWidget* window) {
  const QScreen* screen = window ? window->screen() : nullptr;
  return screen ? screen : QGuiApplication::primaryScreen();
}

QSize InTwips(QSize pixels) { return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())}; }

}  // namespace

QSize ScreenTwips(const QWidget* window) {
  const QScreen* screen = ScreenOf(window);
  return screen ? InTwips(screen->size()) : QSize(0, 0);
}

QSize AvailableTwips(const QWidget* window) {
  const QScreen* screen = ScreenOf(window);
  return screen ? InTwips(screen->availableGeometry().size()) : QSize(0, 0);
}

QRect FitInRoom(QRect placed, QMargins frame, QRect room, QSize smallest) {
  // With a room 0..1000 wide, an inside of 300 and 10 of frame on each side, a window at x 900 is
  // narrow enough and only moves, to 1000 - 300 - 20 = 680.
  const int frame_width = frame.left() + frame.right(), frame_height = frame.top() + frame.bottom();
  QSize inside = placed.size();
  if (inside.width() + frame_width > room.width())
    inside.setWidth(std::max(room.width() - frame_width, smallest.width()));
  if (inside.height() + frame_height > room.height())
    inside.setHeight(std::max(room.height() - frame_height, smallest.height()));
  // Moved in from the right and bottom first: a window larger than the room
  // even so keeps its left and top edges on it.
  const int x = std::max(std::min(placed.x(), room.x() + room.width() - inside.width() - frame_width), room.x());
  const int y = std::max(std::min(placed.y(), room.y() + room.height() - inside.height() - frame_height), room.y());
  return {QPoint(x, y), inside};
}

namespace {

void FitNow(QWidget& window) {
  const QScreen* screen = ScreenOf(&window);
  if (!screen || window.isMinimized() || window.isMaximized()) return;
  const QRect frame = window.frameGeometry(), inside = window.geometry();
  // Mixes the frame's corner with the inside's size because move() takes the former and resize()
  // the latter.
  const QRect placed(frame.topLeft(), inside.size());
  const QRect fitted =
      FitInRoom(placed, QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                                 frame.right() - inside.right(), frame.bottom() - inside.bottom()),
                screen->availableGeometry(), window.minimumSize());
  if (fitted.size() != placed.size()) window.resize(fitted.size());
  if (fitted.topLeft() != placed.topLeft()) window.move(fitted.topLeft());
}

// Fits the window once more as soon as it has a frame, whose size is known
// only once the window manager has framed the window: at the first move,
// resize or exposure of the framed window. The window manager may expose it
// without moving it.
class FitWhenFramed : public QObject {
 public:
  // The window is the parent, so the filter dies with it if no frame ever appears.
  explicit FitWhenFramed(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    window.installEventFilter(this);
  }
  static constexpr const char* kName = "FitWhenFramed";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        // Expose events go to the native QWindow, not to the widget, and that handle may not exist
        // before the window is shown.
        if (watched == &window_ && window_.windowHandle()) window_.windowHandle()->installEventFilter(this);
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Expose:
        break;
      default:
        return false;
    }
    // Equal rectangles mean there is no frame yet, so the filter goes on waiting. fitting_ keeps a
    // burst of events from queueing the fit twice.
    if (fitting_ || window_.frameGeometry() == window_.geometry()) return false;
    fitting_ = true;
    // Not inside the platform's event: the fit moves and resizes the window.
    QMetaObject::invokeMethod(
        this,
        [this] {
          FitNow(window_);
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget& window_;
  bool fitting_ = false;
};

}  // namespace

void KeepOnScreen(QWidget& window) {
  FitNow(window);
  // The name lookup keeps repeated calls from stacking filters while one is still waiting.
  if (!window.findChild<QObject*>(FitWhenFramed::kName, Qt::FindDirectChildrenOnly)) new FitWhenFramed(window);
}

void PlaceFormOnScreen(QWidget& window, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                       std::int32_t& height) {
  if (window.isMinimized() || window.isMaximized()) return;
  const TwipsRect r = PlaceOnScreen({left, top, width, height}, InTwips(window.size()), ScreenTwips(&window),
                                    InTwips(window.minimumSize()), AvailableTwips(&window));
  // The frame is not known before the window manager has framed the window:
  // the place is its outer corner, the size its inside.
  window.resize(TwipsToPixels(r.width), TwipsToPixels(r.height));
  window.move(TwipsToPixels(r.left), TwipsToPixels(r.top));
  // Taken after the move and before the fit, so the comparisons below show what the fit changed.
  // Only those values are converted back from pixels, which would otherwise round the remembered
  // twips.
  const QRect placed(window.pos(), window.size());
  KeepOnScreen(window);
  // What fits stays as it was remembered, to the twip.
  left = window.x() == placed.x() ? r.left : PixelsToTwips(window.x());
  top = window.y() == placed.y() ? r.top : PixelsToTwips(window.y());
  width = window.width() == placed.width() ? r.width : PixelsToTwips(window.width());
  height = window.height() == placed.height() ? r.height : PixelsToTwips(window.height());
}

void StoreFormPlace(const QWidget& window, std::int32_t& left, std::int32_t& top, std::int32_t* width,
                    std::int32_t* height) {
  const QPoint corner = window.frameGeometry().topLeft();
  left = PixelsToTwips(corner.x());
  top = PixelsToTwips(corner.y());
  if (width) *width = PixelsToTwips(window.width());
  if (height) *height = PixelsToTwips(window.height());
}

QRect TwipsGeometry(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void SetFormBackground(QWidget& window, std::int32_t color) {
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  window.setPalette(palette);
}

QString EscapeAmpersands(const QString& text) {
  QString out = text;
  out.replace('&', "&&");
  return out;
}

bool AcceptNumericKey(const QString& text, int caret, int selected, int max_length, char16_t key,
                      int decimals, bool allow_negative) {
  if (key == 8) return true;
  // The checks look at what remains once the selection is typed over, so a full box still takes a
  // key that replaces selected text.
  const QString rest = text.left(caret) + text.mid(caret + selected);
  if (max_length > 0 && rest.size() == max_length) return false;
  const bool has_minus = rest.contains('-');
  const int point = rest.indexOf('.');  // 0-based; -1 none
  if (key == u'-' && allow_negative && caret == 0 && !has_minus) return true;
  // Nothing may go in front of a minus sign that stays.
  if (caret == 0 && has_minus) return false;
  // A point may have at most `decimals` characters after it. With 2 decimals and "1234", caret 2
  // gives "12.34" (3 > 2) and passes; caret 1 would leave three places (2 > 2) and fails.
  if (key == u'.' && decimals > 0 && point < 0 && caret + 1 > rest.size() - decimals) return true;
  // The decimal places are full: nothing more goes after the point.
  if (point >= 0 && point + 1 == rest.size() - decimals && caret > point) return false;
  // A minus or point not accepted above is refused here too.
  if (key < u'0' || key > u'9') return false;
  QString integer = rest;
  if (has_minus) integer = integer.mid(1);
  if (const int p = integer.indexOf('.'); p >= 0) integer = integer.left(p);
  // With 14 digits before the point, further digits may go only after it: "12345678901234.5" takes
  // one at caret 16, not at caret 3.
  if (integer.size() >= 14) {
    const int whole_point = text.indexOf('.');
    return whole_point >= 0 && caret > whole_point;
  }
  return true;
}

void FilterNumericKey(const QLineEdit& box, char16_t& key, int decimals, bool allow_negative) {
  // The cursor can stand at either end of a selection, so the selection's start is used as the
  // caret.
  const int caret = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  const int selected = box.hasSelectedText() ? static_cast<int>(box.selectedText().size()) : 0;
  // 32767 is QLineEdit's default maximum length and is taken as no limit.
  const int max_length = box.maxLength() == 32767 ? 0 : box.maxLength();
  if (!AcceptNumericKey(box.text(), caret, selected, max_length, key, decimals, allow_negative)) key = 0;
}

}  // namespace quill
