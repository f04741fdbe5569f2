// What the windows and their dialogs hand one another: the answer of the last
// dialog, and the file dialog's accepted path and remembered folder and name.
#pragma once

#include <cstdint>
#include <string>

namespace quill {

// The last dialog's result: 1 the file dialog accepted a path, 2 cancelled or
// closed, 6 yes, 7 no; QuerySaveGame leaves 0 unless the user cancelled.
extern std::int32_t Answer;

extern std::string FileDialogPath;    // the full path the file dialog accepted
extern std::string FileDialogFolder;  // the folder it opens on; ends in "/"
extern std::string FileDialogName;    // its file-name box when it last closed

// Answer 0, no path or name, the folder `program_folder`.
void SetDialogStateStartValues(const std::string& program_folder);

}  // namespace quill
