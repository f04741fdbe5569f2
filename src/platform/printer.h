// The printer: one print job on a page of a printable area, drawn in printer
// pixels from the top-left corner of that area.
//
// - Text is drawn without a background, its top-left at the pen position
//   (CurrentX, CurrentY). Printing a text without ending the line moves the
//   pen past the text; ending the line moves it to the start of the next line.
// - Images are stretched whole into a rectangle, pixel for pixel (no smoothing).
// - The job starts at the first output. NewPage only asks for a new sheet:
//   it begins at the next output, so a page break followed by EndDoc adds no
//   blank sheet.
// - Once the printer has failed, every further call does nothing; Failed and
//   ErrorText tell what went wrong. EndDoc and KillDoc end the job; a printer
//   that has ended takes no more output.
//
// Backends: the system's default printer and a PDF file (one implementation
// on Qt Print Support, so both draw the same way), and a recording fake in
// the tests.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPaintDevice;

namespace quill {

// The printable area of a page in inches.
struct PrintableArea {
  double width = 0, height = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The printable area: inches, and printer pixels reported in single
  // precision, as the printer gives them. 0 for a printer that failed to open.
  virtual PrintableArea AreaInches() const = 0;
  virtual double WidthPixels() const = 0;
  virtual double HeightPixels() const = 0;
  // 1440 twips an inch over the printer's pixels an inch.
  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;

  // The font starts as "Arial" 10 points, regular.
  void SetFontName(const QString& name) { font_.setFamily(name); }
  void SetFontSize(double points) { font_.setPointSizeF(points > 0 ? points : 0.1); }
  void SetFontBold(bool bold) { font_.setBold(bold); }
  const QFont& Font() const { return font_; }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }

  // In printer pixels, for the current font.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  // Draws the text at the pen position; see the top of the file for the pen.
  void Print(const QString& text, bool end_line = true);
  // The whole image stretched into the rectangle; nothing for an empty one.
  void StretchImage(const QImage& image, int x, int y, int width, int height);
  // Asks for a new sheet at the next output; the pen goes to the top-left.
  void NewPage();
  // Ends the job: what was drawn is printed.
  void EndDoc();
  // Ends the job without printing any of it.
  void KillDoc();

  bool Failed() const { return !error_.empty(); }
  const std::string& ErrorText() const { return error_; }
  // Sheets begun so far.
  int Pages() const { return pages_; }

 protected:
  Printer();

  // Device whose resolution measures text and converts inches; may be null
  // for a printer that failed to open.
  virtual const QPaintDevice* Device() const = 0;
  // Begins the first sheet (the job) or a further one; false when the
  // printer refuses.
  virtual bool BeginSheet(bool first) = 0;
  virtual void DrawText(double left, double top, const QString& text) = 0;
  virtual void DrawImage(const QImage& image, int x, int y, int width, int height) = 0;
  // Ends the job (`printed` is whether it had any output); false on failure.
  virtual bool FinishJob(bool printed) = 0;
  virtual void CancelJob(bool printed) = 0;

  // Puts the printer in its failed state, keeping the first error.
  void Fail(const std::string& error);

 private:
  // Begins a sheet when the job or a new page waits for output; false when
  // nothing may be drawn.
  bool ReadyForOutput();

  QFont font_;
  double x_ = 0, y_ = 0;
  int pages_ = 0;
  bool page_wanted_ = false;
  bool ended_ = false;
  std::string error_;
};

// The error of a system printer job when the print service (the CUPS
// scheduler) does not answer.
inline constexpr const char* kPrintServiceUnreachable = "The print service could not be reached.";

// The system's default printer (CUPS on Linux) at its own resolution, the
// job named `document_name`. Without a default printer the printer has
// failed with the error "No default printer", or kPrintServiceUnreachable
// when the print service does not answer.
std::unique_ptr<Printer> OpenDefaultPrinter(const QString& document_name = "Quillmere");

// Writes the job to a PDF file: US Letter with a quarter-inch margin all
// round (a printable area of 8 x 10.5 inches), `dots_per_inch` pixels an inch.
// A killed job leaves no file.
std::unique_ptr<Printer> OpenPdfPrinter(const QString& path, int dots_per_inch = 300);

// The printable area of the default printer, nothing when there is none.
std::optional<PrintableArea> DefaultPrintableArea();

// Where the print commands take their printer from: the default printer
// (OpenDefaultPrinter), unless a test has installed a source of its own; an
// empty source puts the default printer back.
using PrinterSource = std::function<std::unique_ptr<Printer>()>;
void SetPrinterSource(PrinterSource source);
std::unique_ptr<Printer> OpenPrinter();

}  // namespace quill
