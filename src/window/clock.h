// The solve clock's caption: "M:SS " below an hour, "H:MM:SS " from then on.
#pragma once

#include <string>

namespace quill {

std::string ClockCaption(double elapsed_seconds);

}  // namespace quill
