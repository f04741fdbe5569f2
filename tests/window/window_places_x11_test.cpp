// Under a real X server with a window manager: the main, statistics and
// solutions windows come back at the same place and size start after start,
// and the file dialog opening after opening, also at the smallest size each
// can be given. With --small-screen, on a 640 x 480 screen: windows too large
// for it, or off it, are fitted to it, and those that fit stay as they were.
// Skipped where Xvfb or openbox cannot start.
#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "config/config_fixture.h"
#include "game/dialog_state.h"
#include "game/settings.h"
#include "game/settings_file.h"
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

using Windows = std::vector<std::pair<const char*, QWidget*>>;

// The places of the windows in one start: frame and inside, each window.
QString Places(const Windows& windows) {
  QStringList out;
  for (const auto& [name, w] : windows)
    out << QString("%1 %2 in %3").arg(name, Text(w->frameGeometry()), Text(w->geometry()));
  return out.join(" | ");
}

// Asks the window manager for a size of 1 x 1, as a user dragging an edge
// as far as it goes: it gives the least size the window accepts. `keep_width`
// shrinks the height alone.
bool Shrink(QWidget& window) {
  const QSize before = window.size();
  window.windowHandle()->resize(1, 1);
  return QTest::qWaitFor([&] { return window.size() != before; }, 5000) && Settle(window);
}

// The Configure dialog of the main window, or null.
QWidget* Configure(frmMain& main) {
  return main.ConfigureWindow() ? &main.ConfigureWindow()->Window() : nullptr;
}

// The settings file as another run could have left it: the main window and
// the open solutions window at these places (the frame's corner and the
// inside, pixels), the Configure dialog open at its design size or closed.
void WriteSettings(const testing::Folder& folder, QRect main, QRect solutions, bool configure_open) {
  SetSettingStartValues(folder.Path());
  auto twips = [](QRect r, std::int32_t& left, std::int32_t& top, std::int32_t& width, std::int32_t& height) {
    left = r.x() * 15;
    top = r.y() * 15;
    width = r.width() * 15;
    height = r.height() * 15;
  };
  twips(main, MainLeft, MainTop, MainWidth, MainHeight);
  twips(solutions, SolutionsLeft, SolutionsTop, SolutionsWidth, SolutionsHeight);
  SolutionsOpen = -1;
  ConfigureOpen = configure_open ? -1 : 0;
  ConfigureLeft = ConfigureTop = ConfigureWidth = ConfigureHeight = 0;
  std::string error;
  QVERIFY(WriteSettingsFile(folder.Path(), CaptureSettings(0), error));
}

QRect Room(const QWidget& window) { return window.screen()->availableGeometry(); }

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

  // Each resizable window made as small as it goes: the next start (the
  // next opening for the file dialog) gives it the same size.
  void smallestSizesComeBack() {
    testing::Folder folder;
    QStringList seen;
    for (int start = 0; start < 2; ++start) {
      auto w = testing::StartWithConfigure(folder);
      if (start == 0) {
        w->mnuConfigure_Click();
        w->mnuShowSolution_Click();
      }
      QVERIFY(Configure(*w) && w->SolutionsWindow());
      const Windows windows = {{"main", w.get()}, {"solutions", w->SolutionsWindow()}, {"configure", Configure(*w)}};
      for (const auto& [name, window] : windows) QVERIFY2(Settle(*window), name);
      if (start == 0) {
        QVERIFY(Shrink(*w));
        QVERIFY(Shrink(*w->SolutionsWindow()));
        QVERIFY(Shrink(*Configure(*w)));
      }
      seen << Places(windows);
      QVERIFY(w->close());
    }
    QCOMPARE(seen[1], seen[0]);

    AppFolder = FileDialogFolder = folder.Path();
    std::string game_file_name;
    seen.clear();
    for (int opening = 0; opening < 2; ++opening) {
      frmFile dialog(kOpenGameTask, game_file_name);
      dialog.show();
      QVERIFY(Settle(dialog));
      if (opening == 0) QVERIFY(Shrink(dialog));
      seen << Places({{"file dialog", &dialog}});
      dialog.reject();
    }
    QCOMPARE(seen[1], seen[0]);
  }
};

// On a 640 x 480 screen, smaller than the main window's design size.
class SmallScreenX11Test : public QObject {
  Q_OBJECT

 private slots:
  void windowsLargerThanTheScreenOrOffItAreFitted() {
    testing::Folder folder;
    // Left on a larger screen: the main window 702 x 745, the solutions
    // window beyond the right edge, the Configure dialog open.
    WriteSettings(folder, QRect(20, 10, 702, 745), QRect(600, 300, 300, 400), true);
    auto w = testing::StartWithConfigure(folder);
    QVERIFY(Configure(*w) && w->SolutionsWindow());
    const Windows windows = {{"main", w.get()}, {"solutions", w->SolutionsWindow()}, {"configure", Configure(*w)}};
    for (const auto& [name, window] : windows) QVERIFY2(Settle(*window), name);
    const QRect room = Room(*w);
    QCOMPARE(room.size(), QSize(640, 480));
    for (const auto& [name, window] : windows) QVERIFY2(room.contains(window->frameGeometry()), qPrintable(Places(windows)));
    // Too large both ways, the main window takes the whole room, the
    // Configure dialog its height; the solutions window keeps its size.
    QCOMPARE(w->frameGeometry(), room);
    QCOMPARE(Configure(*w)->frameGeometry().height(), room.height());
    QCOMPARE(w->SolutionsWindow()->size(), QSize(300, 400));

    // Without a settings file the main window is as large as the room too.
    QVERIFY(w->close());
    w.reset();
    std::filesystem::remove(folder.Path() + "config.sdu");
    w = testing::Start(folder);
    QVERIFY(Settle(*w));
    QCOMPARE(w->frameGeometry(), room);
    QVERIFY(w->close());

    // A file dialog remembered near the bottom-right corner moves in whole.
    AppFolder = FileDialogFolder = folder.Path();
    FileDialogLeft = 600 * 15;
    FileDialogTop = 400 * 15;
    FileDialogWidth = FileDialogHeight = 0;
    std::string game_file_name;
    frmFile dialog(kOpenGameTask, game_file_name);
    dialog.show();
    QVERIFY(Settle(dialog));
    const QRect frame = dialog.frameGeometry();
    QCOMPARE(frame.bottomRight(), room.bottomRight());
    QCOMPARE(dialog.size(), QSize(7335 / 15, 3825 / 15));
    dialog.reject();
  }

  // A window that fits keeps its place and size to the twip.
  void windowsThatFitStayAsTheyWere() {
    testing::Folder folder;
    auto places = [] {
      return QList<int>{MainLeft, MainTop, MainWidth, MainHeight, SolutionsLeft, SolutionsTop, SolutionsWidth,
                        SolutionsHeight};
    };
    WriteSettings(folder, QRect(30, 20, 400, 300), QRect(430, 200, 200, 250), false);
    const QList<int> stored = places();
    auto w = testing::Start(folder);
    QVERIFY(w->SolutionsWindow());
    QVERIFY(Settle(*w));
    QVERIFY(Settle(*w->SolutionsWindow()));
    QCOMPARE(QRect(w->frameGeometry().topLeft(), w->size()), QRect(30, 20, 400, 300));
    QCOMPARE(QRect(w->SolutionsWindow()->frameGeometry().topLeft(), w->SolutionsWindow()->size()),
             QRect(430, 200, 200, 250));
    QVERIFY(w->close());
    QCOMPARE(places(), stored);
  }
};

}  // namespace quill

// The xcb platform's D-Bus library keeps a buffer for the life of the
// process, which the leak checker of the sanitizer build would report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const bool small_screen =
      std::erase_if(args, [](const char* arg) { return std::strcmp(arg, "--small-screen") == 0; }) > 0;
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  quill::testing::XSession x(small_screen ? "640x480x24" : "1280x1024x24");
  if (!x.Failure().empty()) {
    std::printf("SKIP: %s\n", x.Failure().c_str());
    return quill::kSkipped;
  }
  // ctest runs the suite on the offscreen platform: this test needs the real one.
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  ::setenv("DISPLAY", x.Display().c_str(), 1);
  QApplication app(count, args.data());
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
  if (small_screen) {
    quill::SmallScreenX11Test test;
    return QTest::qExec(&test, count, args.data());
  }
  quill::WindowPlacesX11Test test;
  return QTest::qExec(&test, count, args.data());
}

#include "window_places_x11_test.moc"
