// The last error an error trap caught, shown by the about box on Ctrl+Alt+E.
#pragma once

#include <string>

namespace quill {

extern std::string LastError;

// LastError = message, ", Error #", number, CR, " occurred, at: ", place.
void RecordError(const std::string& message, int number, const std::string& place);

}  // namespace quill
