/*
 * Keeps the state of a print job, namely the pen, font, sheet count and first error, while the
 * virtual methods of a backend do the drawing. Each output call goes through ReadyForOutput, which
 * begins a sheet only when one is due. EndDoc or KillDoc then closes the job once, and later
 * output is ignored.
 */
#include "platform/printer.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include "platform/surface.h"

namespace quill {
namespace {

// Measures with the device's resolution; a printer without a device
// measures nothing.
std::optional<QFontMetricsF> Metrics(const QFont& font, const QPaintDevice* device) {
  if (!device) return std::nullopt;
  return QFontMetricsF(font, device);
}

// At 300 dots an inch this gives 4.8; a resolution of 0 or less gives 0 instead of a division by
// zero.
double TwipsPerPixel(int dots_per_inch) { return dots_per_inch > 0 ? 1440.0 / dots_per_inch : 0; }

}  // namespace

Printer::Printer() : font_(BoardFontFace) {
  font_.setPointSizeF(10);
  font_.setHintingPreference(QFont::PreferNoHinting);
}

double Printer::TwipsPerPixelX() const {
  return Device() ? TwipsPerPixel(Device()->logicalDpiX()) : 0;
}

double Printer::TwipsPerPixelY() const {
  return Device() ? TwipsPerPixel(Device()->logicalDpiY()) : 0;
}

double Printer::TextWidth(const QString& text) const {
  const auto metrics = Metrics(font_, Device());
  return metrics ? metrics->horizontalAdvance(text) : 0;
}

double Printer::TextHeight(const QString& text) const {
  (void)text;  // every line of a font has the same height
  const auto metrics = Metrics(font_, Device());
  return metrics ? metrics->height() : 0;
}

bool Printer::ReadyForOutput() {
  if (Failed() || ended_) return false;
  // Passes straight through while a sheet is open; the very first output and the first one after
  // NewPage fall through to BeginSheet.
  if (pages_ > 0 && !page_wanted_) return true;
  if (!BeginSheet(pages_ == 0)) {
    Fail("The printer refused the page");
    return false;
  }
  ++pages_;
  page_wanted_ = false;
  return true;
}

void Printer::Print(const QString& text, bool end_line) {
  if (!ReadyForOutput()) return;
  DrawText(x_, y_, text);
  if (end_line) {
    x_ = 0;
    y_ += TextHeight(text);
  } else {
    x_ += TextWidth(text);
  }
}

void Printer::StretchImage(const QImage& image, int x, int y, int width, int height) {
  // Tested before ReadyForOutput, so an empty picture never starts a job or a sheet.
  if (width <= 0 || height <= 0 || image.isNull()) return;
  if (!ReadyForOutput()) return;
  DrawImage(image, x, y, width, height);
}

void Printer::NewPage() {
  if (Failed() || ended_) return;
  // Only a flag, so several calls in a row still lead to one new sheet.
  page_wanted_ = true;
  x_ = y_ = 0;
}

void Printer::EndDoc() {
  if (ended_) return;
  // Set before the backend is called, so a second EndDoc or a later KillDoc does nothing.
  ended_ = true;
  if (Failed()) {
    CancelJob(pages_ > 0);
    return;
  }
  if (!FinishJob(pages_ > 0)) Fail("The printer could not finish the job");
}

void Printer::KillDoc() {
  if (ended_) return;
  ended_ = true;
  CancelJob(pages_ > 0);
}

void Printer::Fail(const std::string& error) {
  // A backend may report its own error from FinishJob before EndDoc adds the general one; the more
  // precise first text stays.
  if (error_.empty()) error_ = error;
}

}  // namespace quill
