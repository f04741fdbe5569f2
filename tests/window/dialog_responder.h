// Answers the message boxes of a window test from a script and records what
// they asked.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace quill::testing {

class ScriptedBoxes {
 public:
  // `answers` are given in turn; once they run out every box answers No.
  explicit ScriptedBoxes(std::deque<int> answers = {}) : answers_(std::move(answers)) {
    SetDialogResponder([this](const DialogRequest& request) {
      asked.push_back(request);
      DialogAnswer answer{kIdNo, {}};
      if (!answers_.empty()) {
        answer.code = answers_.front();
        answers_.pop_front();
      }
      return answer;
    });
  }
  ~ScriptedBoxes() { SetDialogResponder(nullptr); }
  ScriptedBoxes(const ScriptedBoxes&) = delete;
  ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

  std::string Texts() const {
    std::string all;
    for (const DialogRequest& r : asked) all += (all.empty() ? "" : "|") + r.text;
    return all;
  }

  std::vector<DialogRequest> asked;

 private:
  std::deque<int> answers_;
};

}  // namespace quill::testing
