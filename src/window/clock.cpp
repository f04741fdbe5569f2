#include "window/clock.h"

#include <algorithm>
#include <cstdio>

namespace quill {

std::string ClockCaption(double elapsed_seconds) {
  // A damaged game file can bring any value: NaN and negatives show 0, huge values are capped.
  const double clamped = elapsed_seconds > 0 ? std::min(elapsed_seconds, 1e15) : 0.0;
  const auto total = static_cast<long long>(clamped);
  const long long hours = total / 3600, minutes = (total - 3600 * hours) / 60, seconds = total % 60;
  char text[80];  // room for any long long, as the compiler counts
  if (hours > 0)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld ", hours, minutes, seconds);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld ", minutes, seconds);
  return text;
}

}  // namespace quill
