// Standard controls with the event rules the dialogs are written against:
// assigning a value in code raises the control's Click or Change handler
// synchronously, inside the assignment, and only when the value really
// changes; setting a combo box's list index always raises its Click. A value
// outside a control's range is refused (the assignment fails and changes
// nothing), so no stored setting can push a control out of bounds.
//
// Handlers are plain callbacks that the page code sets once; an unset
// handler does nothing.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <cstdint>
#include <functional>

namespace quill {

using Handler = std::function<void()>;

// A caption as stored: "&&" shows one "&", a single "&" marks the access key.
// Buttons, check boxes, option buttons and frames take it as it is; a label
// shows the text without the markers.
QString LabelText(const QString& caption);

// The numeric value of the leading number of a text: spaces ignored, a
// point as the decimal separator, 0 when there is none ("4.5in" gives 4.5,
// "abc" 0, "-2" -2).
double NumericValue(const QString& text);

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  CheckBox(const QString& caption, QWidget* parent);
  // 0 clear, 1 ticked.
  int Value() const { return isChecked() ? 1 : 0; }
  // A value other than 0 or 1 fails: returns false and changes nothing.
  bool SetValue(int value);
  Handler Click;
};

// An option button: the buttons of one parent form one group, and choosing
// one clears the others. Click runs for the button that becomes chosen.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  OptionButton(const QString& caption, QWidget* parent);
  bool Value() const { return isChecked(); }
  void SetValue(bool value);
  Handler Click;
};

class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  // `tracking` false: a drag changes the value once, when the thumb is released.
  ScrollBar(Qt::Orientation orientation, int min, int max, int small_step, int large_step, QWidget* parent,
            bool tracking = true);
  // A value outside the bar's range fails: returns false and changes nothing.
  bool SetValue(int value);
  // Sets the range, keeping the value in it; raises Change when that moves the value.
  void SetRange(int min, int max) { setRange(min, max); }
  Handler Change;
};

// A drop-down list that cannot be typed into.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent);
  int ListIndex() const { return currentIndex(); }
  // Raises Click even when the index stays; an index outside the list fails
  // (returns false, changes nothing, raises nothing).
  bool SetListIndex(int index);
  void AddItem(const QString& text) { addItem(text); }
  Handler Click;
};

class TypingLimit;

// A text box. `max_length` (0 for none) limits what the user types or pastes:
// an edit may not leave more characters than that, nor more than the box held
// before. A text set through SetText is kept whole, so a number the program
// writes is never cut into another number.
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  TextBox(const QString& text, QWidget* parent, int max_length = 0);
  // Raises Change only when the text differs.
  void SetText(const QString& text);
  double Number() const { return NumericValue(text()); }
  Handler Change;
  // Runs when the box gets the focus; when a click gave it, what the handler
  // selected is selected again once the click is over (unless it dragged).
  Handler GotFocus;
  // Sees each typed character (8 for Backspace) and may set it to 0 to drop it.
  std::function<void(char16_t& key)> KeyPress;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TypingLimit* limit_ = nullptr;
  // The selection GotFocus made when a click gave the focus, until that click ends.
  bool focus_click_ = false;
  QPoint focus_click_at_;
  int focus_start_ = -1, focus_length_ = 0;
};

// A label of plain text (never rich text).
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(const QString& caption, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
  void SetCaption(const QString& caption) { setText(LabelText(caption)); }
  QString Caption() const { return text(); }
  void SetForeColor(std::int32_t color);
  std::function<void(int button)> MouseDown;  // 1 left, 2 right, 4 middle

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  CommandButton(const QString& caption, QWidget* parent);
  Handler Click;
};

class Frame : public QGroupBox {
  Q_OBJECT
 public:
  Frame(const QString& caption, QWidget* parent);
};

// Sets a control's place and size in pixels.
void Place(QWidget& control, int left, int top, int width, int height);
// Sets a control's place and size from a design in twips (15 to the pixel).
void PlaceTwips(QWidget& control, int left, int top, int width, int height);

}  // namespace quill
