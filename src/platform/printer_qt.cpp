// The printer on Qt Print Support: the system's default printer and PDF files
// share this one implementation, so both draw the same way.
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printer.h"

namespace quill {
namespace {

class QtPrinter final : public Printer {
 public:
  // `file` is the PDF the job writes, empty for a printer of the system.
  QtPrinter(std::unique_ptr<QPrinter> printer, QString file)
      : printer_(std::move(printer)), file_(std::move(file)) {
    if (!printer_) Fail("No default printer");
  }
  ~QtPrinter() override {
    // A job left open is dropped, never printed half-done.
    if (painter_.isActive()) Cancel();
  }

  PrintableArea AreaInches() const override {
    if (!printer_) return {};
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Inch);
    return {area.width(), area.height()};
  }
  double WidthPixels() const override { return printer_ ? static_cast<float>(printer_->width()) : 0; }
  double HeightPixels() const override { return printer_ ? static_cast<float>(printer_->height()) : 0; }

 protected:
  const QPaintDevice* Device() const override { return printer_.get(); }

  bool BeginSheet(bool first) override {
    if (!printer_) return false;
    if (first) {
      if (!painter_.begin(printer_.get())) return false;
      painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
      painter_.setRenderHint(QPainter::TextAntialiasing, true);
      return true;
    }
    return printer_->newPage();
  }

  void DrawText(double left, double top, const QString& text) override {
    painter_.setFont(Font());
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(Font(), printer_.get());
    painter_.drawText(QPointF(left, top + metrics.ascent()), text);
  }

  void DrawImage(const QImage& image, int x, int y, int width, int height) override {
    painter_.drawImage(QRect(x, y, width, height), image);
  }

  bool FinishJob(bool printed) override {
    if (!printed) return true;  // no output, no job
    const bool ended = painter_.end();
    return ended && printer_->printerState() != QPrinter::Error;
  }

  void CancelJob(bool printed) override {
    if (printed) Cancel();
  }

 private:
  void Cancel() {
    printer_->abort();
    if (painter_.isActive()) painter_.end();
    if (!file_.isEmpty()) QFile::remove(file_);
  }

  std::unique_ptr<QPrinter> printer_;
  QString file_;
  QPainter painter_;
};

}  // namespace

std::unique_ptr<Printer> OpenDefaultPrinter(const QString& document_name) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::make_unique<QtPrinter>(nullptr, QString());
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setDocName(document_name);
  return std::make_unique<QtPrinter>(std::move(printer), QString());
}

std::unique_ptr<Printer> OpenPdfPrinter(const QString& path, int dots_per_inch) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setResolution(dots_per_inch);
  printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
  printer->setDocName("Quillmere");
  return std::make_unique<QtPrinter>(std::move(printer), path);
}

std::optional<PrintableArea> DefaultPrintableArea() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  const QPrinter printer(info, QPrinter::HighResolution);
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
  return PrintableArea{area.width(), area.height()};
}

}  // namespace quill
