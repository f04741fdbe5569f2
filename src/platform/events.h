// Letting the event loop run from inside a long handler.
#pragma once

namespace quill {

// Processes pending events, at most once every few milliseconds, so a fast
// search is not slowed by it.
void DoEvents();

// Processes pending events now.
void DoEventsNow();

}  // namespace quill
