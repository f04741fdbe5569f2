// Reads printed PDF files back with the poppler tools: the page count
// (pdfinfo) and a page rendered to a picture (pdftoppm).
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace quill::testing {

// Whether pdfinfo and pdftoppm are on the path.
inline bool HavePdfTools() {
  return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
         !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// A field of pdfinfo ("Pages", "Title"), empty when the file cannot be read.
inline QString PdfInfo(const QString& path, const QString& field) {
  QProcess info;
  info.start("pdfinfo", {path});
  if (!info.waitForFinished(30000) || info.exitCode() != 0) return {};
  const QRegularExpression line("^" + QRegularExpression::escape(field) + R"(:\s+(.*?)\s*$)",
                                QRegularExpression::MultilineOption);
  return line.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1);
}

// The page count, -1 when the file cannot be read.
inline int PdfPageCount(const QString& path) {
  bool ok = false;
  const int pages = PdfInfo(path, "Pages").toInt(&ok);
  return ok ? pages : -1;
}

// Page `page` (from 1) rendered at `dots_per_inch`, a null image on failure.
inline QImage RenderPdfPage(const QString& path, int page, int dots_per_inch) {
  const QString stem = path + QString(".page%1").arg(page);
  QProcess render;
  render.start("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dots_per_inch), "-f",
                            QString::number(page), "-l", QString::number(page), path, stem});
  if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
  QImage image(stem + ".png");
  QFile::remove(stem + ".png");
  return image.convertToFormat(QImage::Format_RGB32);
}

// Pixels of the rectangle darker than `level` on each of red, green and blue.
inline int DarkPixels(const QImage& image, const QRect& area, int level = 96) {
  int n = 0;
  const QRect clipped = area & image.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      n += qRed(p) < level && qGreen(p) < level && qBlue(p) < level;
    }
  return n;
}

}  // namespace quill::testing
