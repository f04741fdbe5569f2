// STUB until the print renderer lands.
#pragma once

#include <cstdint>

namespace quill {

class Surface;

void DrawPrintBoard(Surface& print, const Surface& texture, std::int32_t draw_numbers);

}  // namespace quill
