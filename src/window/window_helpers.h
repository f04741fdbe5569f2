// Small routines the windows share: placing a window back where it was,
// escaping "&" in prompts, and filtering keys of numeric text boxes.
#pragma once

#include <QRect>
#include <QString>
#include <QSize>
#include <cstdint>

class QLineEdit;
class QWidget;

namespace quill {

// The place a window gets from remembered values (twips), kept reachable on a
// screen of `screen` twips; a width or height of 0 or less keeps
// `current`. Minimized and maximized windows are handled by the caller.
struct TwipsRect {
  std::int32_t left, top, width, height;
  bool operator==(const TwipsRect&) const = default;
};
TwipsRect PlaceOnScreen(TwipsRect stored, QSize current, QSize screen);

// Moves the window to the remembered place (twips, by reference) and writes
// back what it used. A minimized or maximized window is left alone.
void PlaceFormOnScreen(QWidget& window, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                       std::int32_t& height);

// A control's place at design (twips) in whole pixels.
QRect TwipsGeometry(int left, int top, int width, int height);

// Fills the window's background with a colour word (0x00BBGGRR).
void SetFormBackground(QWidget& window, std::int32_t color);

// Every "&" doubled, so a text shows as it is in a caption or prompt.
QString EscapeAmpersands(const QString& text);

// Whether a typed character may go into a numeric box: `text` is the box's
// text, the selection starts at `caret` and is `selected` long, `max_length`
// 0 for none. Backspace is character 8.
bool AcceptNumericKey(const QString& text, int caret, int selected, int max_length, char16_t key,
                      int decimals, bool allow_negative);

// The key filter of a numeric box: sets `key` to 0 when it is rejected.
void FilterNumericKey(const QLineEdit& box, char16_t& key, int decimals, bool allow_negative);

}  // namespace quill
