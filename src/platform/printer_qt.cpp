// The printer on Qt Print Support: the system's default printer and PDF files
// share this one implementation, so both draw the same way. A job for the
// system's printer is drawn into a PDF at that printer's page and resolution
// and handed to CUPS at its end; so a killed job never reaches the printer
// (Qt's own CUPS job cannot be taken back once it has begun).
#include <cups/cups.h>

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/printer.h"

namespace quill {
namespace {

// A connection to the print service this process is set up to use (as the
// CUPS calls' default one, with libcups's own wait); null when nothing answers.
http_t* ConnectToPrintService() {
  return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
}

bool PrintServiceAnswers() {
  http_t* service = ConnectToPrintService();
  if (!service) return false;
  httpClose(service);
  return true;
}

class QtPrinter final : public Printer {
 public:
  // Writes the PDF `file`; with a `queue`, hands it to that CUPS printer at
  // the end and removes it. A null printer has failed with `error`.
  QtPrinter(std::unique_ptr<QPrinter> printer, QString file, QString queue, const std::string& error,
            std::unique_ptr<QTemporaryDir> spool = nullptr)
      : spool_(std::move(spool)), printer_(std::move(printer)), file_(std::move(file)), queue_(std::move(queue)) {
    if (!printer_) Fail(error);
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
    if (!painter_.end() || printer_->printerState() == QPrinter::Error) return false;
    if (queue_.isEmpty()) return true;
    const std::string error = HandToPrintService();
    QFile::remove(file_);
    if (!error.empty()) Fail(error);
    return error.empty();
  }

  void CancelJob(bool printed) override {
    if (printed) Cancel();
  }

 private:
  // Gives the finished PDF to the CUPS printer; the error, empty when the
  // printer took it. Connecting first tells a print service that does not
  // answer from a printer that refuses the job.
  std::string HandToPrintService() const {
    http_t* service = ConnectToPrintService();
    if (!service) return kPrintServiceUnreachable;
    const QByteArray queue = queue_.toLocal8Bit(), file = file_.toLocal8Bit();
    const QByteArray title = printer_->docName().toUtf8();
    const int job = cupsPrintFile2(service, queue.constData(), file.constData(), title.constData(), 0, nullptr);
    std::string error;
    if (job == 0)
      error = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
                  ? kPrintServiceUnreachable
                  : std::string("The printer refused the job: ") + cupsLastErrorString();
    httpClose(service);
    return error;
  }

  void Cancel() {
    printer_->abort();
    if (painter_.isActive()) painter_.end();
    QFile::remove(file_);
  }

  std::unique_ptr<QTemporaryDir> spool_;  // holds the system job's PDF until it is handed over
  std::unique_ptr<QPrinter> printer_;
  QString file_, queue_;
  QPainter painter_;
};

PrinterSource printer_source;  // empty: the default printer

std::unique_ptr<QPrinter> PdfPrinter(const QString& path, int dots_per_inch, const QPageLayout& page) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setResolution(dots_per_inch);
  printer->setPageLayout(page);
  printer->setDocName("Quillmere");
  return printer;
}

}  // namespace

std::unique_ptr<Printer> OpenDefaultPrinter(const QString& document_name) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    const char* why = PrintServiceAnswers() ? "No default printer" : kPrintServiceUnreachable;
    return std::make_unique<QtPrinter>(nullptr, QString(), QString(), why);
  }
  auto spool = std::make_unique<QTemporaryDir>();
  if (!spool->isValid()) return std::make_unique<QtPrinter>(nullptr, QString(), QString(), "No folder for the print job");
  const QString file = spool->filePath("job.pdf");
  const QPrinter system(info, QPrinter::HighResolution);
  auto printer = PdfPrinter(file, system.resolution(), system.pageLayout());
  printer->setDocName(document_name);
  return std::make_unique<QtPrinter>(std::move(printer), file, info.printerName(), std::string(), std::move(spool));
}

std::unique_ptr<Printer> OpenPdfPrinter(const QString& path, int dots_per_inch) {
  const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                           QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  return std::make_unique<QtPrinter>(PdfPrinter(path, dots_per_inch, letter), path, QString(), std::string());
}

void SetPrinterSource(PrinterSource source) { printer_source = std::move(source); }

std::unique_ptr<Printer> OpenPrinter() {
  if (printer_source) return printer_source();
  return OpenDefaultPrinter();
}

std::optional<PrintableArea> DefaultPrintableArea() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  const QPrinter printer(info, QPrinter::HighResolution);
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
  return PrintableArea{area.width(), area.height()};
}

}  // namespace quill
