// Shared set-up of the Configure dialog's tests: the main window started in a
// folder of the test's own with the dialog's factory, and the dialog opened.
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <string>

#include "config/configure.h"
#include "support/temp_folder.h"
#include "window/main_window.h"

namespace quill::testing {

inline std::unique_ptr<frmMain> StartWithConfigure(const TempFolder& folder) {
  StartOptions options;
  options.program_folder = folder.Path();
  options.show_about_box = false;
  options.make_configure = CreateConfigureDialog;
  auto window = std::make_unique<frmMain>(options);
  window->ShowAtStart();
  return window;
}

// The open dialog, opened by Game > Configure when it is not open, and
// shown on the screen, as the user sees it before resizing it.
inline frmConfigure& OpenConfigure(frmMain& main) {
  if (!main.ConfigureWindow()) main.mnuConfigure_Click();
  QWidget& dialog = main.ConfigureWindow()->Window();
  if (!QTest::qWaitForWindowExposed(&dialog)) qWarning("the Configure dialog is not shown");
  QCoreApplication::processEvents();
  return static_cast<frmConfigure&>(dialog);
}

// The dialog with a client area of `width` x `height` pixels.
inline void ResizeClient(frmConfigure& dialog, int width, int height) {
  dialog.resize(width, height);
  QCoreApplication::processEvents();
  dialog.Form_Resize();
}

// The print boxes as plain numbers: no fit, aspect or centring rewrites them.
inline void FreePrintBoxes(frmConfigure& d) {
  d.chkFullPage->SetValue(0);
  d.chkAspect->SetValue(0);
  d.chkPrintCenter->SetValue(0);
}

// A puzzle of 30 givens and one solution, its open cells holding all nine candidates.
inline constexpr const char* kSamplePuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Saves a picture of the dialog in the build folder for a person to look at.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
  window.grab().save(QString::fromStdString(std::string(QUILL_OUTPUT_DIR) + "/" + name));
}

}  // namespace quill::testing
