// Quillmere: starts the application and the main window.
#include "config/configure.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  quill::Application app(argc, argv);
  app.setApplicationName("Quillmere");
  app.setQuitOnLastWindowClosed(false);

  quill::StartOptions options;
  // The program folder keeps its case and uses "/": settings, statistics and sounds live there.
  options.program_folder = QCoreApplication::applicationDirPath().toStdString() + "/";
  options.make_configure = quill::CreateConfigureDialog;
  quill::frmMain window(std::move(options));
  QObject::connect(&window, &quill::frmMain::finished, &app, &QCoreApplication::quit);
  window.ShowAtStart();
  return app.exec();
}
