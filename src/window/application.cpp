/*
 * Wraps event delivery so that a standard exception from a handler is recorded and the program
 * runs on.
 */
#include "window/application.h"

#include <exception>
#include <new>
#include <string>

#include "game/last_error.h"

namespace quill {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  const auto place = [receiver] {
    return std::string("Event handler of ") + (receiver ? receiver->metaObject()->className() : "the application");
  };
  // bad_alloc derives from std::exception, so its clause has to come first.
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    RecordError("Out of memory", 7, place());
  } catch (const std::exception& e) {
    RecordError(e.what(), 5, place());
  }
  return false;
}

}  // namespace quill
