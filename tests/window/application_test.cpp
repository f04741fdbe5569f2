// The application object's last guard: an exception that leaves an event
// handler is recorded and the program goes on.
#include "window/application.h"

#include <QEvent>
#include <QtTest>
#include <new>
#include <stdexcept>

#include "game/last_error.h"

namespace quill {

// Throws on a User event and leaves events of other types to QObject, so a test decides when the
// exception comes.
class Thrower : public QObject {
  Q_OBJECT

 public:
  bool bad_alloc = false;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    if (bad_alloc) throw std::bad_alloc();
    throw std::runtime_error("Cannot read stats.sdu");
  }
};

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { LastError.clear(); }

  void anExceptionOfAHandlerIsRecorded() {
    Thrower thrower;
    QEvent event(QEvent::User);
    // The exception stops inside the application object, and sendEvent returns false, as for an
    // event nobody handled.
    QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
    QCOMPARE(LastError,
             std::string("Cannot read stats.sdu, Error #5\r occurred, at: Event handler of quill::Thrower"));
  }

  void outOfMemoryInAPostedEventIsRecorded() {
    Thrower thrower;
    thrower.bad_alloc = true;
    // The event queue takes ownership of a posted event and deletes it, hence the new. The handler
    // runs in processEvents below.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(LastError, std::string("Out of memory, Error #7\r occurred, at: Event handler of quill::Thrower"));
  }

  void otherEventsAreDeliveredAsBefore() {
    Thrower thrower;
    QEvent event(QEvent::DynamicPropertyChange);
    QCoreApplication::sendEvent(&thrower, &event);
    QVERIFY(LastError.empty());
  }
};

}  // namespace quill

int main(int argc, char** argv) {
  // QTEST_MAIN would make a plain Qt application. The guard under test belongs to
  // quill::Application, so that one is made here, before any event is sent.
  quill::Application app(argc, argv);
  quill::ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
