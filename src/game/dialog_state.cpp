#include "game/dialog_state.h"

namespace quill {

std::int32_t Answer = 0;
std::string FileDialogPath;
std::string FileDialogFolder;
std::string FileDialogName;
std::int32_t SearchKind = kSearchNone;

void SetDialogStateStartValues(const std::string& program_folder) {
  Answer = 0;
  FileDialogPath.clear();
  FileDialogFolder = program_folder;
  FileDialogName.clear();
  SearchKind = kSearchNone;
}

}  // namespace quill
