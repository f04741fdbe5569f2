// What the windows and their dialogs hand one another: the answer of the last
// dialog, the file dialog's accepted path and remembered folder and name, and
// the kind of long search running.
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

// SearchKind: the long search running while Searching is not 0.
inline constexpr std::int32_t kSearchNone = 0, kSearchGenerating = 1, kSearchListing = 4;
extern std::int32_t SearchKind;

// Answer 0, no path or name, the folder `program_folder`, no search.
void SetDialogStateStartValues(const std::string& program_folder);

}  // namespace quill
