// Under a real X server with a window manager: the main, statistics and
// solutions windows come back at the same place and size start after start,
// and the file dialog opening after opening. Skipped where Xvfb or openbox
// cannot start.
#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/dialog_state.h"
#include "game/settings.h"
#include "main_window_fixture.h"
#include "window/file_dialog.h"
#include "x_session.h"

namespace quill {
namespace {

constexpr int kSkipped = 77;  // ctest's SKIP_RETURN_CODE

// Waits until the window manager has framed the window and it stays put.
bool Settle(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window, 5000)) return false;
  QElapsedTimer waited;
  waited.start();
  while (window.frameGeometry() == window.geometry() && waited.elapsed() < 5000) QTest::qWait(20);
  QRect last;
  for (int still = 0; still < 5 && waited.elapsed() < 8000;) {
    QTest::qWait(30);
    const QRect now = window.frameGeometry();
    still = now == last ? still + 1 : 0;
    last = now;
  }
  return window.frameGeometry() != window.geometry();
}

QString Text(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The places of the windows in one start: frame and inside, each window.
QString Places(const std::vector<std::pair<const char*, QWidget*>>& windows) {
  QStringList out;
  for (const auto& [name, w] : windows)
    out << QString("%1 %2 in %3").arg(name, Text(w->frameGeometry()), Text(w->geometry()));
  return out.join(" | ");
}

}  // namespace

class WindowPlacesX11Test : public QObject {
  Q_OBJECT

 private slots:
  void windowsComeBackStartAfterStart() {
    testing::Folder folder;
    QStringList seen;
    for (int start = 0; start < 3; ++start) {
      auto w = testing::Start(folder);
      QVERIFY(Settle(*w));
      if (start == 0) w->mnuStatistics_Click();  // it opens again at every later start
      w->mnuShowSolution_Click();
      QVERIFY(w->StatisticsWindow() && w->SolutionsWindow());
      QVERIFY(Settle(*w->StatisticsWindow()));
      QVERIFY(Settle(*w->SolutionsWindow()));
      seen << Places({{"main", w.get()}, {"statistics", w->StatisticsWindow()}, {"solutions", w->SolutionsWindow()}});
      QVERIFY(w->close());
    }
    QCOMPARE(seen[1], seen[0]);
    QCOMPARE(seen[2], seen[0]);
  }

  void fileDialogComesBackOpeningAfterOpening() {
    testing::Folder folder;
    AppFolder = FileDialogFolder = folder.Path();
    FileDialogLeft = FileDialogTop = FileDialogWidth = FileDialogHeight = 0;
    std::string game_file_name;
    QStringList seen;
    for (int opening = 0; opening < 3; ++opening) {
      frmFile dialog(kOpenGameTask, game_file_name);
      dialog.show();
      QVERIFY(Settle(dialog));
      seen << Places({{"file dialog", &dialog}});
      dialog.reject();
    }
    QCOMPARE(seen[1], seen[0]);
    QCOMPARE(seen[2], seen[0]);
    // Opened first with nothing stored, it stands at the screen's top-left corner.
    QVERIFY2(seen[0].startsWith("file dialog 0,0 "), qPrintable(seen[0]));
  }
};

}  // namespace quill

// The xcb platform's D-Bus library keeps a buffer for the life of the
// process, which the leak checker of the sanitizer build would report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  quill::testing::XSession x;
  if (!x.Failure().empty()) {
    std::printf("SKIP: %s\n", x.Failure().c_str());
    return quill::kSkipped;
  }
  // ctest runs the suite on the offscreen platform: this test needs the real one.
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  ::setenv("DISPLAY", x.Display().c_str(), 1);
  QApplication app(argc, argv);
  // The window manager is ready once it frames a new window.
  bool framed = false;
  for (int attempt = 0; attempt < 10 && !framed; ++attempt) {
    QWidget probe;
    probe.resize(100, 100);
    probe.show();
    framed = QTest::qWaitForWindowExposed(&probe, 2000) &&
             QTest::qWaitFor([&] { return probe.frameGeometry() != probe.geometry(); }, 1000);
  }
  if (!framed) {
    std::printf("SKIP: openbox did not frame a window on %s\n", x.Display().c_str());
    return quill::kSkipped;
  }
  quill::WindowPlacesX11Test test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_places_x11_test.moc"
