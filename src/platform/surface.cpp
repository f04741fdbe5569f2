#include "platform/surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>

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

// One axis of a block copy clipped to both pictures, in 64 bits so that no
// offset overflows: what lies before either picture is skipped, and the block
// ends at the nearer end.
struct Span {
  std::int64_t to, from, size;
};
Span ClipSpan(int to, int from, int size, int to_size, int from_size) {
  const std::int64_t skip = std::max<std::int64_t>({0, -std::int64_t{to}, -std::int64_t{from}});
  const std::int64_t t = to + skip, f = from + skip;
  return {t, f, std::min<std::int64_t>({size - skip, to_size - t, from_size - f})};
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
  // In 64 bits, so a point near either end of the int range clips like any other.
  const std::int64_t x0 = std::int64_t{x} - pen_width_ / 2, y0 = std::int64_t{y} - pen_width_ / 2;
  const auto first = [](std::int64_t from) { return static_cast<int>(std::max<std::int64_t>(from, 0)); };
  const auto end = [this](std::int64_t from, int size) {
    return static_cast<int>(std::min<std::int64_t>(from + pen_width_, size));
  };
  for (int py = first(y0); py < end(y0, Height()); ++py) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(py));
    for (int px = first(x0); px < end(x0, Width()); ++px) line[px] = color;
  }
}

// Bresenham's walk from (x1, y1) to (x2, y2), with or without the last point.
// Each step moves one pixel along the longer axis, so the walk starts at the
// first pixel whose stamp reaches the picture and stops after the last: a line
// from far outside costs no more than one across the picture. At pixel p of
// the whole walk the shorter axis has moved round(p x short / long), halves
// up, which gives the walk's state there.
void Surface::Run(int x1, int y1, int x2, int y2, QRgb color, bool last_point) {
  using Wide = __int128;  // p x short overflows 64 bits for lines across the int range
  const std::int64_t dx = std::abs(std::int64_t{x2} - x1), dy = -std::abs(std::int64_t{y2} - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  const bool x_major = dx >= -dy;
  const std::int64_t steps = x_major ? dx : -dy, across = x_major ? -dy : dx;
  const std::int64_t start = x_major ? x1 : y1, step = x_major ? sx : sy;
  // The places along the longer axis where a stamp reaches the picture.
  const std::int64_t low = pen_width_ / 2 - pen_width_ + 1;
  const std::int64_t high = std::int64_t{x_major ? Width() : Height()} - 1 + pen_width_ / 2;
  const std::int64_t first = std::max<std::int64_t>(0, step > 0 ? low - start : start - high);
  const std::int64_t last = std::min(last_point ? steps : steps - 1, step > 0 ? high - start : start - low);
  if (first > last) return;
  const std::int64_t moved =
      first == 0 ? 0 : static_cast<std::int64_t>((Wide{2} * across * first + steps) / (Wide{2} * steps));
  const std::int64_t x_steps = x_major ? first : moved, y_steps = x_major ? moved : first;
  std::int64_t x = x1 + sx * x_steps, y = y1 + sy * y_steps;
  std::int64_t err = static_cast<std::int64_t>(Wide{dx} + dy + Wide{x_steps} * dy + Wide{y_steps} * dx);
  for (std::int64_t p = first;; ++p) {
    Stamp(static_cast<int>(x), static_cast<int>(y), color);
    if (p == last) break;
    const std::int64_t e2 = 2 * err;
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
  if (left <= right) {  // else the box lies wholly beside the picture
    for (int y = top; y <= bottom; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      std::fill(line + left, line + right + 1, rgb);
    }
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
  // Near the end of the int range the point stops there rather than wrap round.
  const std::int64_t moved = std::int64_t{current_x_} + RoundToInt(metrics.horizontalAdvance(text));
  current_x_ = static_cast<int>(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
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
  const Span across = ClipSpan(x, sx, w, target.Width(), source.Width());
  const Span down = ClipSpan(y, sy, h, target.Height(), source.Height());
  if (across.size <= 0 || down.size <= 0) return;
  for (std::int64_t row = 0; row < down.size; ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(source.Image().constScanLine(down.from + row)) + across.from;
    auto* to = reinterpret_cast<QRgb*>(target.Image().scanLine(down.to + row)) + across.to;
    if (op == RasterOp::SourceCopy)
      std::copy(from, from + across.size, to);
    else
      for (std::int64_t i = 0; i < across.size; ++i) to[i] &= from[i];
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
