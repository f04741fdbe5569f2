// A drawing surface that keeps what is drawn on it: a QImage at 96 dots an
// inch (so a font's point size gives the same pixels on every screen and
// platform plug-in) with the drawing state of a picture box.
//
// Coordinates are pixels, origin top-left. Conventions of every operation:
// - a box, outline or filled, includes both corners; a box of zero width or
//   height is a one-pixel run including both end points;
// - a line paints its first point but not its last, so lines joined end to
//   start paint each joint once;
// - points, lines and box outlines are drawn with the pen width: each pixel
//   of the run becomes a square of PenWidth pixels (PenWidth 2 covers the
//   pixel and its left and upper neighbours); filled boxes ignore it;
// - text is drawn without a background, its top-left at the current point.
// Every operation clips to the picture and does nothing where nothing of it
// is left, whatever coordinates it gets (the whole int range included), and a
// line from far outside costs no more than one across the picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

namespace quill {

enum class FillStyle : std::uint8_t { Transparent, Solid };
enum class RasterOp : std::uint8_t { SourceCopy, SourceAnd };

// The face every board, print image and printed text uses; fontconfig maps it
// to its metric-compatible face.
inline constexpr const char* BoardFontFace = "Arial";

class Surface {
 public:
  explicit Surface(int width = 0, int height = 0, std::int32_t back_color = 0xFFFFFF);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Keeps the picture at the top-left; new parts get the back colour.
  void Resize(int width, int height);
  // Fills the whole picture with the back colour; the current point goes to (0, 0).
  void Clear();

  std::int32_t BackColor() const { return back_color_; }
  void SetBackColor(std::int32_t color) { back_color_ = color; }

  int CurrentX() const { return current_x_; }
  int CurrentY() const { return current_y_; }
  void SetCurrentPoint(int x, int y) { current_x_ = x; current_y_ = y; }

  int PenWidth() const { return pen_width_; }
  void SetPenWidth(int width) { pen_width_ = width < 1 ? 1 : width; }

  std::int32_t ForeColor() const { return fore_color_; }
  void SetForeColor(std::int32_t color) { fore_color_ = color; }
  std::int32_t FillColor() const { return fill_color_; }
  void SetFillColor(std::int32_t color) { fill_color_ = color; }
  quill::FillStyle FillStyle() const { return fill_style_; }
  void SetFillStyle(quill::FillStyle style) { fill_style_ = style; }

  double FontSize() const { return font_.pointSizeF(); }
  void SetFontSize(double points);
  bool FontBold() const { return font_.bold(); }
  void SetFontBold(bool bold) { font_.setBold(bold); }
  void SetFontUnderline(bool underline) { font_.setUnderline(underline); }
  void SetFontName(const QString& family) { font_.setFamily(family); }
  const QFont& Font() const { return font_; }

  // A point of the pen's width; the current point moves there.
  void PSet(int x, int y, std::int32_t color);
  // From (x1, y1) to (x2, y2), the last point left out; the current point moves to (x2, y2).
  void Line(int x1, int y1, int x2, int y2, std::int32_t color);
  void LineTo(int x, int y, std::int32_t color) { Line(current_x_, current_y_, x, y, color); }
  // Box outline with both corners; the current point moves to (x2, y2).
  void Box(int x1, int y1, int x2, int y2, std::int32_t color);
  // Filled box with both corners; the current point moves to (x2, y2).
  void FillBox(int x1, int y1, int x2, int y2, std::int32_t color);
  // Ellipse centred on the pixel (cx, cy). With an aspect (vertical over
  // horizontal radius) below 1 the radius is the horizontal one, else the
  // vertical one. Outlined in `color` with the pen width, filled with the fill
  // colour when the fill style is solid. The current point moves to the centre.
  void Ellipse(int cx, int cy, double radius, std::int32_t color, double aspect = 1.0);
  // Text in the fore colour, top-left at the current point, which then moves
  // past the text's width.
  void Print(const QString& text);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  // The colour of a pixel as 0x00BBGGRR, -1 outside the picture.
  std::int32_t Point(int x, int y) const;

  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  void Stamp(int x, int y, QRgb color);
  void Run(int x1, int y1, int x2, int y2, QRgb color, bool last_point);

  QImage image_;
  QFont font_;
  std::int32_t back_color_;
  std::int32_t fore_color_ = 0;
  std::int32_t fill_color_ = 0;
  quill::FillStyle fill_style_ = quill::FillStyle::Transparent;
  int pen_width_ = 1;
  int current_x_ = 0;
  int current_y_ = 0;
};

// Copies a w x h block of `source` at (sx, sy) onto `target` at (x, y), the
// pixels combined by `op` (copy, or the bitwise AND of the colour words, so
// white leaves the target as it was). Both pictures clip the block.
void BitBlt(Surface& target, int x, int y, int w, int h, const Surface& source, int sx, int sy,
            RasterOp op);

// Copies the whole of `source` stretched onto the w x h rectangle of `target`
// at (x, y), pixel for pixel (no smoothing). Only the part of the rectangle
// that lies on the target is worked out, so a huge rectangle costs no more
// than the target.
void StretchBlt(Surface& target, int x, int y, int w, int h, const Surface& source);

}  // namespace quill
