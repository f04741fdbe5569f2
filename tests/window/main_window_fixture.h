// Shared set-up of the main window's tests: a program folder of the test's
// own and the window started in it without the about box.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "engine/grid.h"
#include "game/view.h"

#include "support/temp_folder.h"
#include "window/main_window.h"

namespace quill::testing {

// A solved grid, row by row.
inline constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

using Folder = TempFolder;

inline // A cell as the tables write it: its candidates, "g" before a given.
QString CellText(int c, int r) {
  QString s = Grid[c][r] & CellGiven ? "g" : "";
  for (int d = 1; d <= 9; ++d)
    if (Grid[c][r] & Pow2[d]) s += QChar('0' + d);
  return s;
}

inline QString ViewText() {
  if (ViewMask == ViewAllDigits) return "all";
  QString s;
  for (int d = 1; d <= 9; ++d)
    if (ViewMask & Pow2[d]) s += QChar('0' + d);
  return s;
}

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
