// The statistics window: its figures from this session and a prepared
// "stats.sdu", the rounding of the total average, Clear, its place and look.
#include "window/statistics_window.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "game/settings.h"
#include "game/stats.h"
#include "window/dialog_responder.h"

// Lets addColumn, newRow and QFETCH carry a StatsRecord inside a QVariant. The macro specializes a
// template of the global namespace, so it has to stand before namespace quill opens.
Q_DECLARE_METATYPE(quill::StatsRecord)

namespace quill {

using testing::ScriptedBoxes;

namespace {

// Solved|Best Time|Avg Time of the rows Easy .. Total, ";" between rows.
QString Figures(frmStatistics& window, frmStatistics::Table table) {
  QStringList rows;
  // The bound takes in kTotalRow itself: rows 0 to 4 are the levels and row 5 the total, hence six
  // groups in each expected string.
  for (int row = 0; row <= frmStatistics::kTotalRow; ++row)
    rows << window.Label(table, row, frmStatistics::kSolved).text() + "|" +
                window.Label(table, row, frmStatistics::kBestTime).text() + "|" +
                window.Label(table, row, frmStatistics::kAvgTime).text();
  return rows.join(';');
}

// A time of 0 shows as a bare "0", while any other time comes from StatsTimeText with its trailing
// blank. That blank belongs in the expected strings.
const QString kZeros = "0|0|0;0|0|0;0|0|0;0|0|0;0|0|0;0|0|0";

// Builds a record from the rows that matter to a case. The braces zero the rest first, so a row
// left out counts as never won. In an entry the second number is the wins, the third the best time
// and the fourth the average, both in seconds.
StatsRecord Record(std::initializer_list<std::pair<int, StatsEntry>> entries) {
  StatsRecord record{};
  for (const auto& [row, entry] : entries) record[row] = entry;
  return record;
}

}  // namespace

// The tests work on the program's global state, which init puts back before each of them. Windows
// are made with new and not deleted here: closing one makes it delete itself, as the QPointer
// tests wait to see.
class StatisticsWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Writes into AppFolder, so it depends on init having pointed that at the temporary folder.
  void WriteFile(const StatsRecord& record) {
    std::string error;
    QVERIFY(WriteStatsFile(AppFolder, record, error));
  }
  bool FileExists() const { return QFile::exists(QString::fromStdString(AppFolder) + "stats.sdu"); }

 private slots:
  // QtTest calls this before every test function and again before every data row. dir_ is one
  // folder for the whole run, so a stats.sdu left by the previous row would otherwise be read by
  // the next window.
  void init() {
    // The closing slash is needed: file names are appended to AppFolder as they are, see
    // FileExists.
    AppFolder = dir_.path().toStdString() + "/";
    QFile::remove(dir_.path() + "/stats.sdu");
    ResetStatsSession();
    StatsAll = {};
    StatisticsLeft = StatisticsTop = 0;
    StatisticsOpen = 0;
  }

  // Hours are neither padded nor capped, minutes and seconds take two digits: 3725 = 1 x 3600 + 2
  // x 60 + 5 gives "1:02:05 ".
  void timeText_data() {
    // The data streamed into a row must have exactly the column's type, so the rows spell out
    // qint64{...} and std::string(...); a plain int would stop the test with an assertion.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<std::string>("text");
    QTest::newRow("nothing") << qint64{0} << std::string("0:00:00 ");
    QTest::newRow("seconds only") << qint64{59} << std::string("0:00:59 ");
    QTest::newRow("125 s") << qint64{125} << std::string("0:02:05 ");
    QTest::newRow("an hour and 125 s") << qint64{3725} << std::string("1:02:05 ");
    QTest::newRow("ten hours") << qint64{36000} << std::string("10:00:00 ");
    QTest::newRow("a hundred hours") << qint64{360000} << std::string("100:00:00 ");
  }

  void timeText() {
    QFETCH(qint64, seconds);
    QFETCH(std::string, text);
    QCOMPARE(StatsTimeText(seconds), text);
  }

  void figures_data() {
    QTest::addColumn<StatsRecord>("session");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<StatsRecord>("file");
    QTest::addColumn<QString>("sessionFigures");
    QTest::addColumn<QString>("allFigures");
    // One win in row 0 and one in row 2. The case that gives this record to both session and file
    // still expects 1 win per level under all sessions: the file's figures are shown without the
    // session's being added.
    const StatsRecord easyAndHard = Record({{0, {0, 1, 75, 75}}, {2, {0, 1, 200, 200}}});
    QTest::newRow("first run without stats.sdu: this run's wins are not shown either")
        << easyAndHard << false << StatsRecord{} << kZeros << kZeros;
    // 137.5 s rounds to the even 138 s.
    QTest::newRow("an easy win in 75 s and a hard one in 200 s")
        << easyAndHard << true << easyAndHard
        << "1|0:01:15 |0:01:15 ;0|0|0;1|0:03:20 |0:03:20 ;0|0|0;0|0|0;2|0:01:15 |0:02:18 "
        << "1|0:01:15 |0:01:15 ;0|0|0;1|0:03:20 |0:03:20 ;0|0|0;0|0|0;2|0:01:15 |0:02:18 ";
    // The total average is weighted by wins: (2 x 3599 + 3 x 3600) / 5 = 17998 / 5 = 3599.6.
    // Rounded first, it is 3600 s, "1:00:00 "; split first, the seconds could come out as 60.
    QTest::newRow("a mean of 3599.6 s rounds before it is split")
        << StatsRecord{} << true << Record({{0, {0, 2, 3599, 3599}}, {1, {0, 3, 3600, 3600}}}) << kZeros
        << "2|0:59:59 |0:59:59 ;3|1:00:00 |1:00:00 ;0|0|0;0|0|0;0|0|0;5|0:59:59 |1:00:00 ";
    QTest::newRow("a mean of 2.5 s rounds to the even 2")
        << StatsRecord{} << true << Record({{0, {0, 1, 2, 2}}, {1, {0, 1, 3, 3}}}) << kZeros
        << "1|0:00:02 |0:00:02 ;1|0:00:03 |0:00:03 ;0|0|0;0|0|0;0|0|0;2|0:00:02 |0:00:02 ";
    // A best time of 0 is passed over when the total's best is sought, so 50 stands. The win still
    // weighs in the average: (0 + 50) / 2 = 25.
    QTest::newRow("a 0-second win keeps its figures and no total best from it")
        << StatsRecord{} << true << Record({{0, {0, 1, 0, 0}}, {2, {0, 1, 50, 50}}}) << kZeros
        << "1|0|0;0|0|0;1|0:00:50 |0:00:50 ;0|0|0;0|0|0;2|0:00:50 |0:00:25 ";
    QTest::newRow("only 0-second wins: a total average of 0")
        << StatsRecord{} << true << Record({{4, {0, 3, 0, 0}}}) << kZeros
        << "0|0|0;0|0|0;0|0|0;0|0|0;3|0|0;3|0|0";
    // 3000 x 2000000 is beyond 32 bits.
    QTest::newRow("averages weighted beyond 32 bits")
        << StatsRecord{} << true << Record({{0, {0, 3000, 1000000, 2000000}}, {4, {0, 1000, 1000000, 2000000}}})
        << kZeros
        << "3000|277:46:40 |555:33:20 ;0|0|0;0|0|0;0|0|0;1000|277:46:40 |555:33:20 ;4000|277:46:40 |555:33:20 ";
    QTest::newRow("a hundred hours") << StatsRecord{} << true << Record({{4, {0, 1, 360000, 360000}}}) << kZeros
                                     << "0|0|0;0|0|0;0|0|0;0|0|0;1|100:00:00 |100:00:00 ;1|100:00:00 |100:00:00 ";
    QTest::newRow("the later, smaller best time is the total's")
        << StatsRecord{} << true << Record({{0, {0, 1, 90, 90}}, {3, {0, 1, 40, 40}}}) << kZeros
        << "1|0:01:30 |0:01:30 ;0|0|0;0|0|0;1|0:00:40 |0:00:40 ;0|0|0;2|0:00:40 |0:01:05 ";
  }

  void figures() {
    QFETCH(StatsRecord, session);
    QFETCH(bool, hasFile);
    QFETCH(StatsRecord, file);
    QFETCH(QString, sessionFigures);
    QFETCH(QString, allFigures);
    StatsSession = session;
    if (hasFile) WriteFile(file);
    // The constructor fills both tables, so the session and the file have to be in place before it
    // runs.
    auto* window = new frmStatistics;
    QCOMPARE(Figures(*window, frmStatistics::kSession), sessionFigures);
    QCOMPARE(Figures(*window, frmStatistics::kAllSessions), allFigures);
    QCOMPARE(window->Label(frmStatistics::kSession, 3, frmStatistics::kTitle).text(), QString("Very Hard"));
    window->close();
  }

  void winsRefreshTheWindow() {
    auto* window = new frmStatistics;
    QCOMPARE(Figures(*window, frmStatistics::kAllSessions), kZeros);
    std::string error;
    // EnterWin counts levels from 1, the table rows from 0: level 2 lands in the second row. It
    // also creates the missing stats.sdu, without which both tables would stay at zero.
    QVERIFY(EnterWin(2, 61, AppFolder, error));
    window->LoadStatisticsScreen();
    QCOMPARE(Figures(*window, frmStatistics::kSession), "0|0|0;1|0:01:01 |0:01:01 ;0|0|0;0|0|0;0|0|0;1|0:01:01 |0:01:01 ");
    QCOMPARE(Figures(*window, frmStatistics::kAllSessions), Figures(*window, frmStatistics::kSession));
    window->close();
  }

  void clear_data() {
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("reply");
    QTest::newRow("yes with a file") << true << int(kIdYes);
    QTest::newRow("yes without a file") << false << int(kIdYes);
    QTest::newRow("no") << true << int(kIdNo);
  }

  void clear() {
    QFETCH(bool, hasFile);
    QFETCH(int, reply);
    const StatsRecord wins = Record({{1, {0, 2, 30, 45}}});
    StatsSession = wins;
    // Written even for the case without a file: a window opened with no file shows only zeros, and
    // there would be nothing on screen to clear. That case removes the file once the window has
    // read it.
    WriteFile(wins);
    auto* window = new frmStatistics;
    if (!hasFile) QFile::remove(dir_.path() + "/stats.sdu");
    const QString before = Figures(*window, frmStatistics::kAllSessions);
    // The scripted reply must be installed before the click, because the question is asked and
    // answered while the click is handled.
    ScriptedBoxes boxes({reply});
    QTest::mouseClick(&window->cmdClearStats(), Qt::LeftButton);
    // Exactly one box also means that clearing without a file brings up no error message. A
    // mismatch leaves the test here, before asked[0] is read.
    QCOMPARE(boxes.asked.size(), std::size_t{1});
    QCOMPARE(boxes.asked[0].text, std::string("Are you sure you want to clear your statistics?"));
    QCOMPARE(boxes.asked[0].title, std::string("Quillmere"));
    QCOMPARE(boxes.asked[0].style, kMbYesNo | kMbQuestion | kMbDefaultButton2);
    const bool cleared = reply == kIdYes;
    QCOMPARE(Figures(*window, frmStatistics::kSession), cleared ? kZeros : before);
    QCOMPARE(Figures(*window, frmStatistics::kAllSessions), cleared ? kZeros : before);
    // Clearing resets the figures but leaves the row titles.
    QCOMPARE(window->Label(frmStatistics::kAllSessions, 1, frmStatistics::kTitle).text(), QString("Medium"));
    QCOMPARE(StatsSession == StatsRecord{}, cleared);
    // A yes deletes the file instead of writing an empty one, so it remains only after a no.
    QCOMPARE(FileExists(), hasFile && !cleared);
    window->close();
  }

  void clearThenReopenThenWin() {
    const StatsRecord wins = Record({{0, {0, 4, 30, 45}}});
    StatsSession = wins;
    WriteFile(wins);
    QPointer<frmStatistics> window = new frmStatistics;
    ScriptedBoxes boxes({kIdYes});
    QTest::mouseClick(&window->cmdClearStats(), Qt::LeftButton);
    window->close();
    // The deletion happens after close() has returned; QTRY_VERIFY keeps the event loop running
    // until the pointer goes null.
    QTRY_VERIFY(window.isNull());
    // A second window loads everything afresh, so its zeros show that the stored figures are gone
    // and not just the first window's labels.
    window = new frmStatistics;
    QCOMPARE(Figures(*window, frmStatistics::kSession), kZeros);
    QCOMPARE(Figures(*window, frmStatistics::kAllSessions), kZeros);
    QVERIFY(!FileExists());
    std::string error;
    QVERIFY(EnterWin(1, 10, AppFolder, error));
    // Had the 4 cleared wins survived anywhere, the count here would be 5.
    QCOMPARE(ReadStatsFile(AppFolder), Record({{0, {0, 1, 10, 10}}}));
    window->close();
  }

  void placeAndOpenFlag() {
    // Places are stored in twips, 15 to the pixel: 1500 / 15 = 100 and 750 / 15 = 50.
    StatisticsLeft = 1500;
    StatisticsTop = 750;
    QPointer<frmStatistics> window = new frmStatistics;
    bool closed = false;
    connect(window, &frmStatistics::closed, [&] { closed = true; });
    window->show();
    QCOMPARE(StatisticsOpen, -1);
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(100, 50));
    QCOMPARE(window->size(), QSize(434, 356));
    window->move(20, 10);
    window->CloseForm();  // as the main window does at exit: the window stays open
    // CloseForm stores the current place, 20 x 15 = 300, without touching the open flag. The
    // second move shows that close() stores the place again: 40 x 15 = 600 and 30 x 15 = 450.
    QCOMPARE(StatisticsLeft, 300);
    QCOMPARE(StatisticsOpen, -1);
    window->move(40, 30);
    window->close();
    QVERIFY(closed);
    QCOMPARE(StatisticsLeft, 600);
    QCOMPARE(StatisticsTop, 450);
    QCOMPARE(StatisticsOpen, 0);
    QTRY_VERIFY(window.isNull());
  }

  void look() {
    auto* window = new frmStatistics;
    window->show();
    // Grabbing waits until the window is exposed, so that the pixels are read from a window laid
    // out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(window->width() - 1, window->height() - 1), QColor(0x80, 0x80, 0x80));
    QCOMPARE(shot.pixelColor(20, window->height() - 30), QColor(0xC0, 0xC0, 0xC0));
    // A column header is white on blue, a figure black on white.
    const QLabel& total = window->Label(frmStatistics::kSession, frmStatistics::kTotalRow, frmStatistics::kTitle);
    // Three pixels in from the corner is past the label's border, which the last check finds at x
    // + 0.
    QCOMPARE(shot.pixelColor(total.x() + 3, total.y() + 3), QColor(128, 128, 255));
    const QLabel& easy = window->Label(frmStatistics::kSession, 0, frmStatistics::kSolved);
    QCOMPARE(shot.pixelColor(easy.x() + 3, easy.y() + 3), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(easy.x(), easy.y() + 3), QColor(Qt::black));  // its border
    window->close();
  }
};

}  // namespace quill

// The window is a widget, so the test needs the QApplication this main creates. The .moc include
// has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(quill::StatisticsWindowTest)
#include "statistics_window_test.moc"
