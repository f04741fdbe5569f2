#include "window/clock.h"

#include <cstdio>

namespace quill {

std::string ClockCaption(double elapsed_seconds) {
  const long long total = elapsed_seconds > 0 ? static_cast<long long>(elapsed_seconds) : 0;
  const long long hours = total / 3600, minutes = (total - 3600 * hours) / 60, seconds = total % 60;
  char text[40];
  if (hours > 0)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld ", hours, minutes, seconds);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld ", minutes, seconds);
  return text;
}

}  // namespace quill
