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

// The open dialog, opened by Game > Configure when it is not open.
inline frmConfigure& OpenConfigure(frmMain& main) {
  if (!main.ConfigureWindow()) main.mnuConfigure_Click();
  return static_cast<frmConfigure&>(main.ConfigureWindow()->Window());
}

// The dialog with a client area of `width` x `height` pixels.
inline void ResizeClient(frmConfigure& dialog, int width, int height) {
  dialog.resize(width, height);
  QCoreApplication::processEvents();
  dialog.Form_Resize();
}

// Saves a picture of the dialog in the build folder for a person to look at.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
  window.grab().save(QString::fromStdString(std::string(QUILL_OUTPUT_DIR) + "/" + name));
}

}  // namespace quill::testing
