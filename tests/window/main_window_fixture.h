// Shared set-up of the main window's tests: a program folder of the test's
// own and the window started in it without the about box.
#pragma once

#include <memory>
#include <string>

#include "support/temp_folder.h"
#include "window/main_window.h"

namespace quill::testing {

// A solved grid, row by row.
inline constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

using Folder = TempFolder;

// The window started in `folder` without the about box, shown.
inline std::unique_ptr<frmMain> Start(const Folder& folder) {
  StartOptions options;
  options.program_folder = folder.Path();
  options.show_about_box = false;
  auto window = std::make_unique<frmMain>(options);
  window->ShowAtStart();
  return window;
}

}  // namespace quill::testing
