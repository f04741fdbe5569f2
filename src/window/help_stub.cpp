// STUB until the help window lands.
#include "window/help_window.h"

namespace quill {

void ShowHelp(int) {}

}  // namespace quill
