#include "platform/surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "engine/util.h"
#include "platform/units.h"

namespace quill {
namespace {

constexpr int kDotsPerMeter96 = 3780;  // 96 dots an inch, as QImage rounds it back

QRgb ToRgb(std::int32_t color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

QImage MakeImage(int width, int height, std::int32_t back_color) {
  QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);
  image.fill(ToRgb(back_color));
  return image;
}

}  // namespace

Surface::Surface(int width, int height, std::int32_t back_color)
    : image_(MakeImage(width, height, back_color)), font_(BoardFontFace), back_color_(back_color) {
  font_.setPointSizeF(12);
  font_.setHintingPreference(QFont::PreferNoHinting);
}

void Surface::Resize(int width, int height) {
  if (width == Width() && height == Height()) return;
  QImage resized = MakeImage(width, height, back_color_);
  if (!image_.isNull() && !resized.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(resized);
}

void Surface::Clear() {
  image_.fill(ToRgb(back_color_));
  SetCurrentPoint(0, 0);
}

void Surface::SetFontSize(double points) { font_.setPointSizeF(points > 0 ? points : 0.1); }

void Surface::Stamp(int x, int y, QRgb color) {
  const int x0 = x - pen_width_ / 2, y0 = y - pen_width_ / 2;
  for (int py = std::max(y0, 0); py < std::min(y0 + pen_width_, Height()); ++py) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(py));
    for (int px = std::max(x0, 0); px < std::min(x0 + pen_width_, Width()); ++px) line[px] = color;
  }
}

// Bresenham's walk from (x1, y1) to (x2, y2), with or without the last point.
void Surface::Run(int x1, int y1, int x2, int y2, QRgb color, bool last_point) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (int x = x1, y = y1;;) {
    const bool last = x == x2 && y == y2;
    if (!last || last_point) Stamp(x, y, color);
    if (last) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void Surface::PSet(int x, int y, std::int32_t color) {
  Stamp(x, y, ToRgb(color));
  SetCurrentPoint(x, y);
}

void Surface::Line(int x1, int y1, int x2, int y2, std::int32_t color) {
  Run(x1, y1, x2, y2, ToRgb(color), false);
  SetCurrentPoint(x2, y2);
}

void Surface::Box(int x1, int y1, int x2, int y2, std::int32_t color) {
  const QRgb rgb = ToRgb(color);
  Run(x1, y1, x2, y1, rgb, true);
  Run(x2, y1, x2, y2, rgb, true);
  Run(x2, y2, x1, y2, rgb, true);
  Run(x1, y2, x1, y1, rgb, true);
  SetCurrentPoint(x2, y2);
}

void Surface::FillBox(int x1, int y1, int x2, int y2, std::int32_t color) {
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), Width() - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), Height() - 1);
  const QRgb rgb = ToRgb(color);
  for (int y = top; y <= bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + left, line + right + 1, rgb);
  }
  SetCurrentPoint(x2, y2);
}

void Surface::Ellipse(int cx, int cy, double radius, std::int32_t color, double aspect) {
  const double rx = aspect < 1 ? radius : radius / aspect;
  const double ry = aspect < 1 ? radius * aspect : radius;
  SetCurrentPoint(cx, cy);
  if (rx < 0.5 && ry < 0.5) {  // too small to outline: a point of the pen
    Stamp(cx, cy, ToRgb(fill_style_ == FillStyle::Solid ? fill_color_ : color));
    Stamp(cx, cy, ToRgb(color));
    return;
  }
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ToQColor(color), pen_width_));
  if (fill_style_ == FillStyle::Solid)
    painter.setBrush(ToQColor(fill_color_));
  else
    painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(cx + 0.5, cy + 0.5), rx, ry);
}

void Surface::Print(const QString& text) {
  const QFontMetricsF metrics(font_, &image_);
  {
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(ToQColor(fore_color_));
    painter.drawText(QPointF(current_x_, current_y_ + metrics.ascent()), text);
  }
  current_x_ += RoundToInt(metrics.horizontalAdvance(text));
}

double Surface::TextWidth(const QString& text) const {
  return QFontMetricsF(font_, &image_).horizontalAdvance(text);
}

double Surface::TextHeight(const QString& text) const {
  (void)text;  // every line of a font has the same height
  return QFontMetricsF(font_, &image_).height();
}

std::int32_t Surface::Point(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
  const QRgb rgb = image_.pixel(x, y);
  return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void BitBlt(Surface& target, int x, int y, int w, int h, const Surface& source, int sx, int sy,
            RasterOp op) {
  // Clip the block to both pictures.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  w = std::min({w, target.Width() - x, source.Width() - sx});
  h = std::min({h, target.Height() - y, source.Height() - sy});
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(source.Image().constScanLine(sy + row)) + sx;
    auto* to = reinterpret_cast<QRgb*>(target.Image().scanLine(y + row)) + x;
    if (op == RasterOp::SourceCopy)
      std::copy(from, from + w, to);
    else
      for (int i = 0; i < w; ++i) to[i] &= from[i];
  }
}

void StretchBlt(Surface& target, int x, int y, int w, int h, const Surface& source) {
  if (w <= 0 || h <= 0 || source.Width() <= 0 || source.Height() <= 0) return;
  const QRectF whole(x, y, w, h);
  const QRectF shown = whole.intersected(QRectF(0, 0, target.Width(), target.Height()));
  if (shown.isEmpty()) return;
  const double kx = source.Width() / whole.width(), ky = source.Height() / whole.height();
  const QRectF from((shown.left() - whole.left()) * kx, (shown.top() - whole.top()) * ky, shown.width() * kx,
                    shown.height() * ky);
  QPainter painter(&target.Image());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(shown, source.Image(), from);
}

}  // namespace quill
