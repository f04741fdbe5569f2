// The main window with its files replaced by a folder, a link to itself or a
// named pipe, with a file whose reads fail and with a huge sparse file: at
// start-up, at a win, in Statistics and in Open the program neither stops
// nor waits, keeps the game and tells the failure as the program does; a
// huge file that begins with a game file opens as that game.
#include <QLabel>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/grid.h"
#include "engine/history.h"
#include "engine/solver.h"
#include "game/dialog_state.h"
#include "game/game_file.h"
#include "game/game_state.h"
#include "game/last_error.h"
#include "game/settings.h"
#include "game/settings_file.h"
#include "game/stats.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "support/irregular_files.h"
#include "window/statistics_window.h"
#include "main_window_fixture.h"

namespace quill {
namespace {

using testing::Folder;
using testing::kSolved;
using testing::Irregular;

// The solved grid with one cell open; it rates between Easy and Extreme.
void LoadAlmostSolved() {
  for (int i = 0; i < 81; ++i) Grid[i % 9 + 1][i / 9 + 1] = CellGiven | Pow2[kSolved[i] - '0'];
  Grid[5][5] = CellCandidates;
}

void AddKinds() {
  QTest::addColumn<int>("kind");
  for (const Irregular kind : {Irregular::kFolder, Irregular::kSelfLink, Irregular::kPipe})
    QTest::newRow(testing::IrregularName(kind)) << static_cast<int>(kind);
}

bool Mentions(const std::string& text, const char* name) { return text.find(name) != std::string::npos; }

// Ends the test program with a message when what it watches has not ended
// within `patience`: a start-up that hangs fails at once, not at the test's
// time limit.
testing::Watch HangWatch(const char* what, std::chrono::seconds patience) {
  return testing::Watch(patience, [what, patience] {
    std::fprintf(stderr, "FAIL! %s has not ended within %lld s\n", what, static_cast<long long>(patience.count()));
    std::_Exit(EXIT_FAILURE);
  });
}

}  // namespace

class DamagedFilesTest : public QObject {
  Q_OBJECT

  std::vector<DialogRequest> dialogs_;

 private slots:
  void init() {
    dialogs_.clear();
    LastError.clear();
    SetDialogResponder([this](const DialogRequest& r) {
      dialogs_.push_back(r);
      return DialogAnswer{kIdOk, std::nullopt};
    });
    SetSoundObserver([](const std::string&, bool, std::uint32_t) {});
  }
  void cleanup() {
    SetDialogResponder(nullptr);
    SetSoundObserver(nullptr);
  }

  void startUpAndExit_data() { AddKinds(); }
  void startUpAndExit() {
    QFETCH(int, kind);
    Folder folder;
    const std::string path = folder.Path() + kSettingsFileName;
    testing::MakeIrregular(path, static_cast<Irregular>(kind));
    testing::PipeWatch watch(path);
    auto w = testing::Start(folder);
    QVERIFY(w->isVisible());
    QCOMPARE(ExtMarginThick, 30);  // the start values
    QVERIFY2(!Mentions(LastError, kSettingsFileName), LastError.c_str());  // as if there were no file
    w->close();
    QVERIFY2(!watch.Stop(), "the program waited on the pipe");
    QVERIFY2(Mentions(LastError, kSettingsFileName), LastError.c_str());
    QCOMPARE(std::filesystem::symlink_status(path).type(), kind == static_cast<int>(Irregular::kFolder)
                                                                ? std::filesystem::file_type::directory
                                                            : kind == static_cast<int>(Irregular::kPipe)
                                                                ? std::filesystem::file_type::fifo
                                                                : std::filesystem::file_type::symlink);
  }

  // Only a damaged settings file leaves the naked singles in no level; the
  // start-up's rating of the empty board then guesses with every technique
  // but them, and must still end.
  void startUpWithoutSinglesInAnyLevel_data() {
    QTest::addColumn<int>("emptied");  // LevelMask(1) onwards stored as 0
    QTest::newRow("level 1") << 1;
    QTest::newRow("levels 1 to 5") << 5;
  }
  void startUpWithoutSinglesInAnyLevel() {
    QFETCH(int, emptied);
    Folder folder;
    SetSettingStartValues(folder.Path());
    SettingsImage image = CaptureSettings(0);
    for (int level = 1; level <= emptied; ++level) image[9][level - 1] = 0;
    std::string error;
    QVERIFY2(WriteSettingsFile(folder.Path(), image, error), error.c_str());
    testing::Watch watch = HangWatch("the start-up", std::chrono::seconds(20));
    auto w = testing::Start(folder);
    watch.Stop();
    QVERIFY(w->isVisible());
    QCOMPARE(LevelMask[1], 0);
    QCOMPARE(Rating, 6);  // the empty board has many solutions
  }

  void win_data() { AddKinds(); }
  void win() {
    QFETCH(int, kind);
    Folder folder;
    const std::string path = folder.Path() + kStatsFileName;
    testing::MakeIrregular(path, static_cast<Irregular>(kind));
    testing::PipeWatch watch(path);
    auto w = testing::Start(folder);
    w->Action("mnuStatistics")->trigger();
    LoadAlmostSolved();
    w->StartGame(0);
    const int rating = Rating;
    QVERIFY(rating >= 1 && rating <= 5);
    ElapsedSeconds = 42;
    Grid[5][5] = Pow2[kSolved[4 * 9 + 4] - '0'];
    QVERIFY(IsGridSolved());
    w->RecordGameWon();
    QVERIFY2(!watch.Stop(), "the program waited on the pipe");
    QCOMPARE(StatsRecorded, -1);
    QCOMPARE(StatsSession[rating - 1], (StatsEntry{0, 1, 42, 42}));
    QVERIFY2(Mentions(LastError, kStatsFileName), LastError.c_str());
    QVERIFY(w->tmrGameWon().isActive());
  }

  void statistics_data() { AddKinds(); }
  void statistics() {
    QFETCH(int, kind);
    Folder folder;
    const std::string path = folder.Path() + kStatsFileName;
    testing::MakeIrregular(path, static_cast<Irregular>(kind));
    testing::PipeWatch watch(path);
    auto w = testing::Start(folder);
    w->Action("mnuStatistics")->trigger();
    QVERIFY2(!watch.Stop(), "the program waited on the pipe");
    auto* window = w->findChild<frmStatistics*>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->Label(frmStatistics::kAllSessions, frmStatistics::kTotalRow, frmStatistics::kSolved).text(),
             QString("0"));
  }

  void open_data() {
    QTest::addColumn<QString>("name");  // in the folder, or a path of its own
    QTest::addColumn<int>("kind");      // -1: made by the test itself
    for (const Irregular kind : {Irregular::kFolder, Irregular::kSelfLink, Irregular::kPipe})
      QTest::newRow(testing::IrregularName(kind)) << "game.sdk" << static_cast<int>(kind);
    QTest::newRow("reads fail") << "/proc/self/mem" << -1;
    QTest::newRow("3 GB of nothing") << "huge.txt" << -1;
  }
  void open() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    Folder folder;
    const std::string path = name.startsWith('/') ? name.toStdString() : folder.Path() + name.toStdString();
    if (kind >= 0) testing::MakeIrregular(path, static_cast<Irregular>(kind));
    if (name.startsWith("huge")) testing::MakeSparseFile(path, std::uintmax_t{3} << 30);
    auto w = testing::Start(folder);
    LoadAlmostSolved();
    Grid[5][4] = CellCandidates;
    w->StartGame(0);
    GameModified = 0;
    const QString title = w->windowTitle();
    w->file_dialog_ = [&path](const char*) {
      FileDialogPath = path;
      return kIdOk;
    };
    testing::PipeWatch watch(path);
    const auto start = std::chrono::steady_clock::now();
    w->Action("mnuOpen")->trigger();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QVERIFY2(!watch.Stop(), "the program waited on the pipe");
    QVERIFY2(seconds < 0.5, QByteArray::number(seconds));
    QCOMPARE(dialogs_.size(), std::size_t{1});
    QCOMPARE(dialogs_[0].text, std::string(kOpenFailureMessage));
    QCOMPARE(GivenCount, 79);
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(GameFileName.empty());
  }

  // Of a game file only its records are read: a game at the start of a
  // 3 GB file opens as that game, at once.
  void openTheGameAtTheStartOfAHugeFile() {
    Folder folder;
    auto w = testing::Start(folder);
    LoadAlmostSolved();
    w->StartGame(0);
    ElapsedSeconds = 42;
    const auto image = std::make_unique<GameImage>();
    CaptureGame(*image);
    const std::string path = folder.Path() + "huge.sdk";
    testing::MakeSparseFile(path, std::uintmax_t{3} << 30, EncodeGameFile(*image));
    Grid[5][4] = CellCandidates;
    w->StartGame(0);
    GameModified = 0;
    w->file_dialog_ = [&path](const char*) {
      FileDialogPath = path;
      return kIdOk;
    };
    const auto start = std::chrono::steady_clock::now();
    w->Action("mnuOpen")->trigger();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QVERIFY2(seconds < 0.5, QByteArray::number(seconds));
    QVERIFY(dialogs_.empty());
    QCOMPARE(GivenCount, 80);
    QCOMPARE(ElapsedSeconds, 42.0);
    QCOMPARE(GameFileName, path);
    QVERIFY2(w->windowTitle().contains("(huge.sdk)"), qPrintable(w->windowTitle()));
  }
};

}  // namespace quill

QTEST_MAIN(quill::DamagedFilesTest)
#include "damaged_files_test.moc"
