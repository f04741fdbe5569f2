// The main window's side of the Configure dialog: the commands that open it
// at a page, and the margin bar that View > Coordinates moves while it is open.
#include <QWidget>

#include "game/settings.h"
#include "window/main_window.h"

namespace quill {

ConfigureDialog* frmMain::OpenConfigure() {
  if (ConfigureWindow()) return configure_;
  if (!options_.make_configure) return nullptr;
  configure_ = options_.make_configure(*this);
  if (!configure_) return nullptr;
  configure_window_ = &configure_->Window();
  board_.host.configure = configure_;
  connect(configure_window_, &QObject::destroyed, this, [this] {
    configure_ = nullptr;
    board_.host.configure = nullptr;
  });
  return configure_;
}

void frmMain::mnuConfigure_Click() {
  ConfigureDialog* dialog = OpenConfigure();
  if (!dialog) return;
  QWidget& window = dialog->Window();
  window.show();
  window.raise();
  window.activateWindow();
}

void frmMain::ShowConfigureAt(int page) {
  ConfigTab = page;
  const bool was_open = ConfigureWindow() != nullptr;
  ConfigureDialog* dialog = OpenConfigure();
  if (!dialog) return;
  // A new dialog's load has shown the page already.
  if (was_open) dialog->ShowTab();
  mnuConfigure_Click();
}

void frmMain::mnuAlerts_Click() { ShowConfigureAt(3); }

void frmMain::mnuPrint_Click() { ShowConfigureAt(2); }

bool frmMain::MoveConfigureMarginBar(int value) {
  ConfigureDialog* dialog = ConfigureWindow();
  return dialog && dialog->SetMarginBar(value);
}

}  // namespace quill
