#include "window/window_helpers.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include "platform/units.h"

namespace quill {

TwipsRect PlaceOnScreen(TwipsRect r, QSize current, QSize screen) {
  if (r.top < -200) r.top = 0;
  if (r.top > screen.height() - 900) r.top = screen.height() - 900;
  if (r.left < 1200 - current.width()) r.left = 1200 - current.width();
  if (r.left > screen.width() - 500) r.left = screen.width() - 500;
  if (r.width <= 0) r.width = current.width();
  if (r.height <= 0) r.height = current.height();
  return r;
}

void PlaceFormOnScreen(QWidget& window, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                       std::int32_t& height) {
  if (window.isMinimized() || window.isMaximized()) return;
  QSize screen(0, 0);
  if (const QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
    screen = s->size();
  const QSize frame = window.frameGeometry().size();
  const TwipsRect r = PlaceOnScreen({left, top, width, height},
                                    {PixelsToTwips(frame.width()), PixelsToTwips(frame.height())},
                                    {PixelsToTwips(screen.width()), PixelsToTwips(screen.height())});
  window.move(TwipsToPixels(r.left), TwipsToPixels(r.top));
  window.resize(TwipsToPixels(r.width) - (frame.width() - window.width()),
                TwipsToPixels(r.height) - (frame.height() - window.height()));
  left = r.left;
  top = r.top;
  width = r.width;
  height = r.height;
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
  const QString rest = text.left(caret) + text.mid(caret + selected);
  if (max_length > 0 && rest.size() == max_length) return false;
  const bool has_minus = rest.contains('-');
  const int point = rest.indexOf('.');  // 0-based; -1 none
  if (key == u'-' && allow_negative && caret == 0 && !has_minus) return true;
  if (caret == 0 && has_minus) return false;
  if (key == u'.' && decimals > 0 && point < 0 && caret + 1 > rest.size() - decimals) return true;
  // The decimal places are full: nothing more goes after the point.
  if (point >= 0 && point + 1 == rest.size() - decimals && caret > point) return false;
  if (key < u'0' || key > u'9') return false;
  QString integer = rest;
  if (has_minus) integer = integer.mid(1);
  if (const int p = integer.indexOf('.'); p >= 0) integer = integer.left(p);
  if (integer.size() >= 14) {
    const int whole_point = text.indexOf('.');
    return whole_point >= 0 && caret > whole_point;
  }
  return true;
}

void FilterNumericKey(const QLineEdit& box, char16_t& key, int decimals, bool allow_negative) {
  const int caret = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  const int selected = box.hasSelectedText() ? static_cast<int>(box.selectedText().size()) : 0;
  const int max_length = box.maxLength() == 32767 ? 0 : box.maxLength();
  if (!AcceptNumericKey(box.text(), caret, selected, max_length, key, decimals, allow_negative)) key = 0;
}

}  // namespace quill
