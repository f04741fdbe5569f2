// A printer for the tests: records each operation that reaches the page, in
// order, with the page it falls on, into a log that outlives the printer (the
// print commands drop their printer at the end of the job). Text is measured
// in a real font at the printer's resolution, so widths behave as on paper.
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "platform/printer.h"

namespace quill::testing {

class PrintLog {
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

  std::vector<Operation> operations;
  int jobs = 0;  // printers opened on the log

  std::vector<Operation> OfKind(Kind kind) const {
    std::vector<Operation> found;
    for (const Operation& op : operations)
      if (op.kind == kind) found.push_back(op);
    return found;
  }
  std::vector<QString> Texts() const {
    std::vector<QString> texts;
    for (const Operation& op : OfKind(kText)) texts.push_back(op.text);
    return texts;
  }
  // The last page an operation fell on: the sheets printed.
  int Pages() const { return operations.empty() ? 0 : operations.back().page; }
  bool Ended() const { return !OfKind(kEnd).empty(); }
  bool Killed() const { return !OfKind(kKill).empty(); }
};

class RecordingPrinter : public Printer {
 public:
  using Kind = PrintLog::Kind;
  static constexpr Kind kText = PrintLog::kText, kImage = PrintLog::kImage, kEnd = PrintLog::kEnd,
                        kKill = PrintLog::kKill;

  // An 8 x 10.5 inch printable area at 300 pixels an inch: 2400 x 3150.
  explicit RecordingPrinter(std::shared_ptr<PrintLog> log = std::make_shared<PrintLog>(),
                            double width_inches = 8, double height_inches = 10.5, int dots_per_inch = 300)
      : log_(std::move(log)), area_{width_inches, height_inches}, device_(1, 1, QImage::Format_RGB32) {
    const int dots_per_meter = static_cast<int>(dots_per_inch / 0.0254 + 0.5);
    device_.setDotsPerMeterX(dots_per_meter);
    device_.setDotsPerMeterY(dots_per_meter);
    ++log_->jobs;
  }

  PrintableArea AreaInches() const override { return area_; }
  double WidthPixels() const override { return static_cast<float>(area_.width * device_.logicalDpiX()); }
  double HeightPixels() const override { return static_cast<float>(area_.height * device_.logicalDpiY()); }

  // Makes the printer refuse its next sheet, as a printer out of order does.
  void RefuseSheets() { refuse_ = true; }

  const PrintLog& Log() const { return *log_; }
  std::vector<PrintLog::Operation> OfKind(Kind kind) const { return log_->OfKind(kind); }
  bool Ended() const { return log_->Ended(); }
  bool Killed() const { return log_->Killed(); }

 protected:
  const QPaintDevice* Device() const override { return &device_; }
  bool BeginSheet(bool) override {
    if (refuse_) return false;
    ++sheet_;
    return true;
  }
  void DrawText(double left, double top, const QString& text) override {
    PrintLog::Operation op = At(kText);
    op.x = left;
    op.y = top;
    op.text = text;
    op.font = Font().family();
    log_->operations.push_back(op);
  }
  void DrawImage(const QImage& image, int x, int y, int width, int height) override {
    PrintLog::Operation op = At(kImage);
    op.x = x;
    op.y = y;
    op.width = width;
    op.height = height;
    op.source = image.size();
    op.image = image;
    log_->operations.push_back(op);
  }
  bool FinishJob(bool) override {
    log_->operations.push_back(At(kEnd));
    return true;
  }
  void CancelJob(bool) override { log_->operations.push_back(At(kKill)); }

 private:
  PrintLog::Operation At(Kind kind) const {
    PrintLog::Operation op;
    op.kind = kind;
    op.page = sheet_;
    return op;
  }

  std::shared_ptr<PrintLog> log_;
  PrintableArea area_;
  QImage device_;
  int sheet_ = 0;
  bool refuse_ = false;
};

// Makes every printer the program opens (OpenPrinter) a recording printer
// that records into the log returned, until the guard goes.
class RecordPrinting {
 public:
  RecordPrinting() {
    SetPrinterSource([log = log_] { return std::make_unique<RecordingPrinter>(log); });
  }
  ~RecordPrinting() { SetPrinterSource({}); }
  RecordPrinting(const RecordPrinting&) = delete;
  RecordPrinting& operator=(const RecordPrinting&) = delete;

  const PrintLog& Log() const { return *log_; }

 private:
  std::shared_ptr<PrintLog> log_ = std::make_shared<PrintLog>();
};

}  // namespace quill::testing
