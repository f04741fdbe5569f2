// The main window's view of the Configure dialog. The dialog lives in
// src/config, which builds on the windows; the program hands the main window
// a factory for it at start-up (tests may hand none: the dialog's menu
// commands then do nothing).
#pragma once

#include <functional>

#include "window/board_painter.h"

class QWidget;

namespace quill {

class frmMain;

class ConfigureDialog : public BoardFollower {
 public:
  // The dialog's top-level window; deleted later when the user closes it.
  virtual QWidget& Window() = 0;
  // Shows the page of ConfigTab, lays out and repaints the dialog.
  virtual void ShowTab() = 0;
  // Stores the print size and place, and the dialog's left and top unless minimized.
  virtual void CloseForm() = 0;
  // Gives hsbExtMarginThickness a value, as the user would; false when refused.
  virtual bool SetMarginBar(int value) = 0;
};

// Creates and loads the dialog (its load sets ConfigureOpen); it is shown by the caller.
using ConfigureFactory = std::function<ConfigureDialog*(frmMain& main)>;

}  // namespace quill
