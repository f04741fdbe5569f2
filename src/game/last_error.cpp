/*
 * Keeps a single error text; each new report overwrites the one before.
 */
#include "game/last_error.h"

namespace quill {

std::string LastError;

void RecordError(const std::string& message, int number, const std::string& place) {
  LastError = message + ", Error #" + std::to_string(number) + "\r occurred, at: " + place;
}

}  // namespace quill
