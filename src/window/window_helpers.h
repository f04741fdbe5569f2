// Small routines the windows share: placing a window back where it was,
// escaping "&" in prompts, and filtering keys of numeric text boxes.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QSize>
#include <cstdint>
#include <string>

class QLineEdit;
class QWidget;

namespace quill {

// A text of the program's own as a Qt string.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The place a window gets from remembered values (twips), kept reachable on a
// screen of `screen` twips. Left and Top are the outer corner of the frame;
// Width and Height the inside of the window, which the platform knows before
// the window manager has framed it, so a window shown again keeps its size.
// A width or height of 0 or less, below `smallest` or above `largest` (an
// empty size bounds nothing) keeps `current`, the window's design size.
// Minimized and maximized windows are handled by the caller.
struct TwipsRect {
  std::int32_t left, top, width, height;
  bool operator==(const TwipsRect&) const = default;
};
TwipsRect PlaceOnScreen(TwipsRect stored, QSize current, QSize screen, QSize smallest = {}, QSize largest = {});

// Moves the window to the remembered place (twips, by reference), keeps it
// on the screen (KeepOnScreen) and writes back what it used; no remembered
// size is taken that is below the window's minimum size, which the user
// cannot go below either, or larger than the screen's room for windows. A
// minimized or maximized window is left alone. Called before the window is
// first shown, the window manager puts the frame's corner at the place.
void PlaceFormOnScreen(QWidget& window, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                       std::int32_t& height);

// The frame's corner and the inside size (pixels) of a window placed at
// `placed` with `frame` around it, so that the frame lies wholly in `room`:
// too large, the inside shrinks to what the room leaves, though not below
// `smallest`; then the window moves in as far as it must. A window that
// fits keeps its place and size.
QRect FitInRoom(QRect placed, QMargins frame, QRect room, QSize smallest = {});

// Fits the window to its screen's room for windows (without panels), with
// the frame it has now (none before it is first shown), and once more when
// the window manager has framed it. Minimized and maximized windows are left
// alone.
void KeepOnScreen(QWidget& window);

// The screen's size and its room for windows (without panels), in twips.
QSize ScreenTwips(const QWidget* window);
QSize AvailableTwips(const QWidget* window);

// Stores the window's place as PlaceFormOnScreen takes it: the frame's
// corner and the inside size, in twips. A null size pointer is not stored.
void StoreFormPlace(const QWidget& window, std::int32_t& left, std::int32_t& top, std::int32_t* width = nullptr,
                    std::int32_t* height = nullptr);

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
