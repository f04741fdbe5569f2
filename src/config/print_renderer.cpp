// STUB until the print renderer lands.
#include "config/print_renderer.h"

#include "platform/surface.h"

namespace quill {

void DrawPrintBoard(Surface& print, const Surface&, std::int32_t) {
  print.Resize(493, 493);
  print.Clear();
  print.Box(0, 0, 492, 492, 0);
}

}  // namespace quill
