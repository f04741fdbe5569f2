#include "engine/ui.h"

#include <chrono>

#include "engine/solver.h"

namespace quill {
namespace {

EngineUi silent_ui;
EngineUi* installed_ui = &silent_ui;

// A stop must be honoured within 50 ms of work; 10 ms leaves room for a
// slow step between two polls.
constexpr std::chrono::milliseconds kEventGap{10};
std::chrono::steady_clock::time_point last_events;

}  // namespace

EngineUi& Ui() { return *installed_ui; }

void InstallEngineUi(EngineUi* ui) { installed_ui = ui ? ui : &silent_ui; }

bool PollSearch() {
  Ui().SearchPolled();
  const auto now = std::chrono::steady_clock::now();
  if (now - last_events >= kEventGap) {
    last_events = now;
    Ui().DoEvents();
  }
  return Searching != -1;
}

}  // namespace quill
