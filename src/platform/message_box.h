// Message boxes and the input box, with the answer codes the program uses.
// Texts are plain (never rich text); CR and CR LF break lines.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace quill {

// Style sums: buttons (0 OK, 1 OK and Cancel, 3 Yes, No and Cancel, 4 Yes and
// No), plus an icon (16 critical, 32 question, 48 exclamation, 64
// information), plus 256 when the second button is the default.
inline constexpr int kMbOk = 0, kMbOkCancel = 1, kMbYesNoCancel = 3, kMbYesNo = 4;
inline constexpr int kMbCritical = 16, kMbQuestion = 32, kMbExclamation = 48, kMbInformation = 64;
inline constexpr int kMbDefaultButton2 = 256;

// Answers: 1 OK, 2 cancel or closed, 6 yes, 7 no.
inline constexpr int kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7;

inline constexpr const char* kProgramName = "Quillmere";

int MsgBox(const std::string& text, int style = kMbOk, const std::string& title = kProgramName,
           QWidget* parent = nullptr);

// The text typed, or nothing when the user cancelled.
std::optional<std::string> InputBox(const std::string& prompt, const std::string& title = kProgramName,
                                    const std::string& initial = {}, QWidget* parent = nullptr);

// Turns CR and CR LF into line feeds.
std::string PlainLines(const std::string& text);

// Tests answer the boxes without showing them: the responder receives the
// request and returns the answer code (for the input box: the text, or
// nothing to cancel). Null shows real boxes again.
struct DialogRequest {
  enum Kind { kMessage, kInput } kind;
  std::string text;
  std::string title;
  int style = 0;
};
struct DialogAnswer {
  int code = kIdOk;
  std::optional<std::string> input;
};
using DialogResponder = std::function<DialogAnswer(const DialogRequest&)>;
void SetDialogResponder(DialogResponder responder);

}  // namespace quill
