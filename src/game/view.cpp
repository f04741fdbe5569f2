/*
 * Holds the mask of shown digits and its start value.
 */
#include "game/view.h"

namespace quill {

std::int32_t ViewMask;

void SetViewStartValues() { ViewMask = ViewAllDigits; }

}  // namespace quill
