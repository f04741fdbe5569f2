// A printer for the tests: records each operation that reaches the page, in
// order, with the page it falls on. Text is measured in a real font at the
// printer's resolution, so widths behave as on paper.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace quill::testing {

class RecordingPrinter : public Printer {
 public:
  enum Kind { kText, kImage, kEnd, kKill };
  struct Operation {
    Kind kind = kText;
    int page = 0;             // sheet 1, 2, ... the operation falls on
    double x = 0, y = 0;      // text: its top-left; image: the rectangle
    int width = 0, height = 0;
    QString text;             // the text printed
    QString font;             // the font family of a text
    QSize source;             // the size of a stretched image
    QImage image;             // the stretched image itself
  };

  // An 8 x 10.5 inch printable area at 300 pixels an inch: 2400 x 3150.
  explicit RecordingPrinter(double width_inches = 8, double height_inches = 10.5, int dots_per_inch = 300)
      : area_{width_inches, height_inches}, device_(1, 1, QImage::Format_RGB32) {
    const int dots_per_meter = static_cast<int>(dots_per_inch / 0.0254 + 0.5);
    device_.setDotsPerMeterX(dots_per_meter);
    device_.setDotsPerMeterY(dots_per_meter);
  }

  PrintableArea AreaInches() const override { return area_; }
  double WidthPixels() const override { return static_cast<float>(area_.width * device_.logicalDpiX()); }
  double HeightPixels() const override { return static_cast<float>(area_.height * device_.logicalDpiY()); }

  // Makes the printer refuse its next sheet, as a printer out of order does.
  void RefuseSheets() { refuse_ = true; }

  const std::vector<Operation>& Operations() const { return ops_; }
  std::vector<Operation> OfKind(Kind kind) const {
    std::vector<Operation> found;
    for (const Operation& op : ops_)
      if (op.kind == kind) found.push_back(op);
    return found;
  }
  std::vector<QString> Texts() const {
    std::vector<QString> texts;
    for (const Operation& op : OfKind(kText)) texts.push_back(op.text);
    return texts;
  }
  bool Ended() const { return !OfKind(kEnd).empty(); }
  bool Killed() const { return !OfKind(kKill).empty(); }

 protected:
  const QPaintDevice* Device() const override { return &device_; }
  bool BeginSheet(bool) override {
    if (refuse_) return false;
    ++sheet_;
    return true;
  }
  void DrawText(double left, double top, const QString& text) override {
    Operation op = At(kText);
    op.x = left;
    op.y = top;
    op.text = text;
    op.font = Font().family();
    ops_.push_back(op);
  }
  void DrawImage(const QImage& image, int x, int y, int width, int height) override {
    Operation op = At(kImage);
    op.x = x;
    op.y = y;
    op.width = width;
    op.height = height;
    op.source = image.size();
    op.image = image;
    ops_.push_back(op);
  }
  bool FinishJob(bool) override {
    ops_.push_back(At(kEnd));
    return true;
  }
  void CancelJob(bool) override { ops_.push_back(At(kKill)); }

 private:
  Operation At(Kind kind) const {
    Operation op;
    op.kind = kind;
    op.page = sheet_;
    return op;
  }

  PrintableArea area_;
  QImage device_;
  std::vector<Operation> ops_;
  int sheet_ = 0;
  bool refuse_ = false;
};

}  // namespace quill::testing
