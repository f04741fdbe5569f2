// STUB until the help window lands: opens the program's help at a context number.
#pragma once

namespace quill {

void ShowHelp(int context);

}  // namespace quill
