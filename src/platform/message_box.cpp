/*
 * Shows modal message and input boxes through Qt and turns the outcome into the program's own
 * answer codes. Both box functions first ask the installed responder, and when there is one its
 * answer is returned before any widget is created. Otherwise the text has its line breaks
 * normalised and goes into a Qt box, whose clicked button is mapped back to a code. The responder
 * is shared state of the file, so installing one affects every later call.
 */
#include "platform/message_box.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quill {
namespace {

DialogResponder responder;

QString Plain(const std::string& text) { return QString::fromStdString(PlainLines(text)); }

}  // namespace

// A CR becomes one line feed and swallows an LF right behind it, so "a\r\nb\rc" gives "a\nb\nc"; a
// lone LF passes through unchanged.
std::string PlainLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void SetDialogResponder(DialogResponder r) { responder = std::move(r); }

int MsgBox(const std::string& text, int style, const std::string& title, QWidget* parent) {
  // The responder sees the text as the caller passed it, with any CRs still in it.
  if (responder) return responder({DialogRequest::kMessage, text, title, style}).code;

  QMessageBox box(parent);
  box.setTextFormat(Qt::PlainText);
  box.setText(Plain(text));
  box.setWindowTitle(QString::fromStdString(title));
  // The style is a sum of separate bit fields: 292 (4 + 32 + 256) gives icon 32 here, buttons 4
  // below, and the second button as default.
  switch (style & 0x70) {
    case kMbCritical: box.setIcon(QMessageBox::Critical); break;
    case kMbQuestion: box.setIcon(QMessageBox::Question); break;
    case kMbExclamation: box.setIcon(QMessageBox::Warning); break;
    case kMbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
  switch (style & 0x7) {
    case kMbOkCancel: buttons = {{QMessageBox::Ok, kIdOk}, {QMessageBox::Cancel, kIdCancel}}; break;
    case kMbYesNoCancel:
      buttons = {{QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}, {QMessageBox::Cancel, kIdCancel}};
      break;
    case kMbYesNo: buttons = {{QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}}; break;
    default: buttons = {{QMessageBox::Ok, kIdOk}}; break;
  }
  for (const auto& [button, code] : buttons) box.addButton(button);
  // With a single button the default flag is ignored, which keeps the index inside the list.
  const std::size_t default_index = (style & kMbDefaultButton2) && buttons.size() > 1 ? 1 : 0;
  box.setDefaultButton(buttons[default_index].first);
  // Closing the box counts as Cancel where there is one, else as the only or last answer.
  box.setEscapeButton(buttons.back().first);
  const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto& [button, code] : buttons)
    if (button == clicked) return code;
  return kIdCancel;
}

std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& initial, QWidget* parent) {
  if (responder) return responder({DialogRequest::kInput, prompt, title, 0}).input;
  bool ok = false;
  const QString text = QInputDialog::getText(parent, QString::fromStdString(title), Plain(prompt),
                                             QLineEdit::Normal, QString::fromStdString(initial), &ok);
  // The flag, not the text, tells cancelling apart: an empty text that was accepted comes back as
  // an empty string.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

}  // namespace quill
