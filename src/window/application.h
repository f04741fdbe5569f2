// The application object: the last guard around every event handler.
#pragma once

#include <QApplication>

namespace quill {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  // Delivers the event; an exception that a handler let through is recorded
  // in LastError (Ctrl+Alt+E shows it) and the event counts as not handled,
  // so the game in progress and the exit's settings file are not lost.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace quill
