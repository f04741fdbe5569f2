/*
 * Gives the values shared between dialogs their storage as plain globals, and resets all four
 * together.
 */
#include "game/dialog_state.h"

namespace quill {

std::int32_t Answer = 0;
std::string FileDialogPath;
std::string FileDialogFolder;
std::string FileDialogName;

void SetDialogStateStartValues(const std::string& program_folder) {
  Answer = 0;
  FileDialogPath.clear();
  FileDialogFolder = program_folder;
  FileDialogName.clear();
}

}  // namespace quill
