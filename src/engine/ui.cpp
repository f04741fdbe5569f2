#include "engine/ui.h"

#include <chrono>

#include "engine/solver.h"

namespace quill {
namespace {

EngineUi silent_ui;
EngineUi* installed_ui = &silent_ui;

using Clock = std::chrono::steady_clock;
constexpr auto kPollGap = std::chrono::milliseconds(20);
Clock::time_point last_poll;

}  // namespace

EngineUi& Ui() { return *installed_ui; }

void InstallEngineUi(EngineUi* ui) { installed_ui = ui ? ui : &silent_ui; }

bool PollSearch() {
  const Clock::time_point now = Clock::now();
  if (now - last_poll > kPollGap) {
    last_poll = now;
    Ui().DoEvents();
  }
  return Searching != -1;
}

}  // namespace quill
