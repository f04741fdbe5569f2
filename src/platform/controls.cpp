/*
 * Connects Qt's signals to the controls' plain callbacks, so a handler runs inside the assignment
 * that caused the change. Setters with a limited range check it before they touch the control.
 * TextBox adds a validator that limits the user's edits, and restores a selection across the click
 * that gave the focus, using state saved at focus-in and press and consumed at release.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "platform/units.h"

namespace quill {
namespace {

// Calling an empty std::function would throw, so an unset handler is skipped here.
void Run(const Handler& handler) {
  if (handler) handler();
}

}  // namespace

// A text box's length limit, for the user's edits only (validators never see
// a text set in code): an edit may leave no more than the limit, nor more
// than the box held before.
class TypingLimit : public QValidator {
 public:
  TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit), allowed_(limit) {}
  // A text about to be set in code, which may be longer than the limit.
  void Allow(qsizetype length) { allowed_ = std::max(limit_, length); }
  // With a limit of 3 and "12345" set in code, allowed_ is 5; deleting one character lowers it to
  // 4, so typing cannot bring the text back to 5. The member is mutable because Qt declares
  // validate const.
  State validate(QString& input, int&) const override {
    if (input.size() > allowed_) return Invalid;
    // An edit that shortens a longer text lowers what the next one may leave.
    allowed_ = std::max(limit_, input.size());
    return Acceptable;
  }

 private:
  qsizetype limit_;
  mutable qsizetype allowed_;
};

// "Save && &Exit" gives "Save & Exit": a pair yields one "&" and skips its second half, while a
// single one, even at the end, is dropped.
QString LabelText(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'&') {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
      shown += u'&';
      ++i;
    }
  }
  return shown;
}

// Collects characters until the first that cannot continue the number: "1 234.5.6" gives 1234.5,
// and "2e3" gives 2 because no exponent is read.
double NumericValue(const QString& text) {
  QString digits;
  bool seen_digit = false, seen_point = false, seen_sign = false;
  for (const QChar ch : text) {
    if (ch == u' ' || ch == u'\t') continue;
    if ((ch == u'-' || ch == u'+') && !seen_sign && !seen_digit && !seen_point) {
      seen_sign = true;
      digits += ch;
    } else if (ch == u'.' && !seen_point) {
      seen_point = true;
      // isDigit also accepts digits of other scripts; the second test admits ASCII ones only.
      digits += ch;
    } else if (ch.isDigit() && ch.unicode() < 128) {
      seen_digit = true;
      digits += ch;
    } else {
      break;
    }
  }
  // A sign or point alone, as in "-" or ".", is no number.
  if (!seen_digit) return 0;
  bool ok = false;
  const double value = digits.toDouble(&ok);
  return ok ? value : 0;
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  connect(this, &QCheckBox::toggled, this, [this] { Run(Click); });
}

bool CheckBox::SetValue(int value) {
  if (value != 0 && value != 1) return false;
  setChecked(value == 1);
  return true;
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  // The button that loses the choice emits toggled as well, so only the one turned on runs Click.
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Run(Click);
  });
}

void OptionButton::SetValue(bool value) {
  if (value) {
    setChecked(true);
    return;
  }
  // Qt keeps one button of a group chosen; clearing one leaves the group without a choice.
  const bool exclusive = autoExclusive();
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(exclusive);
}

ScrollBar::ScrollBar(Qt::Orientation orientation, int min, int max, int small_step, int large_step,
                     QWidget* parent, bool tracking)
    : QScrollBar(orientation, parent) {
  setRange(min, max);
  setSingleStep(small_step);
  setPageStep(large_step);
  setTracking(tracking);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, [this] { Run(Change); });
}

// QScrollBar would clamp a value outside the range and move the thumb, so the check comes first.
bool ScrollBar::SetValue(int value) {
  if (value < minimum() || value > maximum()) return false;
  setValue(value);
  return true;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // Qt emits activated for the user's choices only, which is why SetListIndex runs Click itself.
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { Run(Click); });
}

bool ComboBox::SetListIndex(int index) {
  if (index < 0 || index >= count()) return false;
  // Stays in force until the return, so the box's own Qt signals are also silent while Click runs.
  const QSignalBlocker quiet(this);
  setCurrentIndex(index);
  Run(Click);
  return true;
}

TextBox::TextBox(const QString& text, QWidget* parent, int max_length) : QLineEdit(text, parent) {
  // QLineEdit's own limit would cut texts set in code too.
  if (max_length > 0) {
    limit_ = new TypingLimit(max_length, this);
    limit_->Allow(text.size());
    setValidator(limit_);
  }
  connect(this, &QLineEdit::textChanged, this, [this] { Run(Change); });
}

void TextBox::SetText(const QString& text) {
  // Raised before the text goes in, so later edits of a long text are measured against its length;
  // a short text brings the allowance back to the limit.
  if (limit_) limit_->Allow(text.size());
  setText(text);
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  Run(GotFocus);
  // QLineEdit puts the caret where the click that gave the focus fell, which
  // clears the selection just made.
  focus_click_ = event->reason() == Qt::MouseFocusReason;
  // selectionStart is -1 when GotFocus selected nothing, and the release then leaves the caret
  // where the click put it.
  focus_start_ = selectionStart();
  focus_length_ = selectionLength();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  focus_click_ = false;
  QLineEdit::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  focus_click_at_ = event->position().toPoint();
  QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  // The exchange clears the flag, so only the first release after a focus click restores the
  // selection and later clicks place the caret as usual.
  if (!std::exchange(focus_click_, false) || focus_start_ < 0) return;
  // A drag selects what it covered, as in any box.
  if ((event->position().toPoint() - focus_click_at_).manhattanLength() >= QApplication::startDragDistance()) return;
  setSelection(focus_start_, focus_length_);
}

// Offers KeyPress only Backspace and single printable characters typed without Ctrl or Alt;
// arrows, shortcuts and the like go straight to QLineEdit. A key the handler leaves nonzero is
// passed on as the original event.
void TextBox::keyPressEvent(QKeyEvent* event) {
  if (KeyPress) {
    char16_t key = 0;
    if (event->key() == Qt::Key_Backspace) {
      key = 8;
    } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && event->text().size() == 1 &&
               event->text()[0].isPrint()) {
      key = event->text()[0].unicode();
    }
    if (key != 0) {
      KeyPress(key);
      if (key == 0) {
        event->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(event);
}

Label::Label(const QString& caption, QWidget* parent, Qt::Alignment alignment)
    : QLabel(LabelText(caption), parent) {
  // Without this, QLabel would guess the format and could render a caption with tags as rich text.
  setTextFormat(Qt::PlainText);
  setAlignment(alignment);
}

void Label::SetForeColor(std::int32_t color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(palette);
}

void Label::mousePressEvent(QMouseEvent* event) {
  if (MouseDown) {
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    MouseDown(button);
  }
  QLabel::mousePressEvent(event);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // In a dialog, an auto-default button with the focus would take the Enter key.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Run(Click); });
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Place(QWidget& control, int left, int top, int width, int height) {
  control.setGeometry(left, top, width, height);
}

// Converts each figure on its own: a left of 450 twips becomes 30 pixels.
void PlaceTwips(QWidget& control, int left, int top, int width, int height) {
  control.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace quill
