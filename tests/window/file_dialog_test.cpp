// The file dialog driven through its widgets: the path rules of OK for each
// task, the overwrite and delete questions, the type combo, the type-ahead,
// the drive and folder lists, the layout, and what it remembers.
#include "window/file_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "engine/history.h"
#include "game/dialog_state.h"
#include "game/last_error.h"
#include "game/settings.h"
#include "window/dialog_responder.h"

namespace quill {

using testing::ScriptedBoxes;

namespace {

// A folder with two games, a text file, a game with "&" in its name, a
// name in capitals, a file without a dot, and two folders.
struct Folder {
  // Declared before path because members are initialised in order of declaration, and path reads
  // the name of the folder that dir has just created.
  QTemporaryDir dir;
  QString path = dir.path();

  // Also puts the dialog's remembered state into a known form, since these globals outlive a test.
  // A test that wants another folder, name or size must set it after building a Folder, or this
  // constructor overwrites it.
  Folder() {
    for (const char* name : {"old.sdk", "a&b.sdk", "notes.txt", "UPPER.SDK", "README"}) Touch(name);
    // A folder whose name fits the pattern *.sdk, so a file list that took folders for files would
    // show it, and a path typed as "sub" ends up on a folder.
    QDir(path).mkdir("sub.sdk");
    QDir(path).mkdir("x.d");
    // The stored folder ends in a slash, while path has none; the comparisons below add or leave
    // out the slash accordingly.
    FileDialogFolder = path.toStdString() + "/";
    AppFolder = FileDialogFolder;
    FileDialogName.clear();
    FileDialogLeft = FileDialogTop = FileDialogWidth = FileDialogHeight = 0;
  }
  // The temporary stream closes at the end of the statement, so the one-byte file is complete on
  // return. The name may hold a folder part such as "x.d/inner.sdk", but that folder must exist
  // already, because a failed open goes unnoticed here.
  void Touch(const QString& name) const { std::ofstream((path + "/" + name).toStdString()) << "x"; }
  // Lets data rows name paths in a folder that does not exist yet when the rows are built. With
  // path "/tmp/q", "{dir}/old.sdk" becomes "/tmp/q/old.sdk"; text without {dir} comes back as it
  // was.
  QString Expand(QString text) const { return text.replace("{dir}", path); }
};

QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// The dialog as a caller opens it, shown but not modal so the test can drive it.
struct OpenDialog {
  // Must stand before dialog: the dialog is constructed with it and works on this very string, so
  // it has to be built first and destroyed last. The starting word shows whether the dialog wrote
  // to it.
  std::string game_file_name = "unchanged";
  frmFile dialog;

  // The types must be in the combo before ChooseType picks one by index: 0 is Sudoku, 1 is text, 2
  // is all files.
  OpenDialog(const QString& task, int type) : dialog(task, game_file_name) {
    dialog.cmbFileTypes().addItems({"Sudoku files (*.sdk)", "Text files (*.txt)", "All files (*.*)"});
    dialog.ChooseType(type);
    dialog.show();
  }
  // Sends real key events, so whatever the dialog does on a change of text runs after each letter.
  // An empty text just clears the box.
  void Type(const QString& text) {
    dialog.txtFileName().clear();
    QTest::keyClicks(&dialog.txtFileName(), text);
  }
  void PressEnter() { QTest::keyClick(&dialog.txtFileName(), Qt::Key_Return); }
  // Clicks the middle of the named row, on the viewport, because item views take their mouse
  // events there and visualItemRect counts from it. A failed QVERIFY leaves only this helper: the
  // failure is recorded, but the calling test runs on.
  void Click(QListWidget& list, const QString& name) {
    const auto found = list.findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    const QRect r = list.visualItemRect(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
  }
};

// A press first, as the user's double-click begins with one.
void DoubleClick(QListWidget& list, QListWidgetItem* item) {
  // Worked out once, before the first click, so that the item pointer is not needed again if that
  // click changes the list.
  const QPoint at = list.visualItemRect(item).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

// Joins title and text of the boxes in the order asked, as in "Title: text | Title: text". No box
// gives an empty string, so one comparison checks the number, order and wording together.
std::string Boxes(const ScriptedBoxes& boxes) {
  std::string all;
  for (const DialogRequest& r : boxes.asked) all += (all.empty() ? "" : " | ") + r.title + ": " + r.text;
  return all;
}

}  // namespace

// QTest runs a slot once for each row that its namesake ending in _data adds. Where a test uses
// them, it creates the Folder first, then ScriptedBoxes, then OpenDialog; they are destroyed in
// reverse, so the dialog goes while its files and the box script still stand.
class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row. Answer starts at 0 so that a later 2 must have been
  // put there by the dialog.
  void init() {
    Answer = 0;
    GameModified = 0;
    LastError.clear();
  }

  // One row is one press of Enter. The column "type" is the index in the type combo, "answers"
  // holds the replies to the boxes in order, and "answer" is 1 for an accepted path and 2 while
  // the dialog is still waiting.
  void okJudgesThePath_data() {
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("path");  // FileDialogPath after OK
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("gameFileNameSet");
    const QString open = kOpenGameTask, save = kSaveGameAsTask, text = kSaveSolutionsTask;
    const QList<int> none, yes{kIdYes}, no{kIdNo};
    // The ending shared by the refusals of a path; \r is the line break inside a box.
    const QString check = "\r\rCheck path and file name";
    QTest::newRow("plain name saves into the folder shown")
        << save << 0 << "game" << none << 1 << "{dir}/game.sdk" << "" << true;
    QTest::newRow("text type appends .txt") << text << 1 << "grid" << none << 1 << "{dir}/grid.txt" << "" << false;
    QTest::newRow("all files type appends .sdk") << save << 2 << "grid" << none << 1 << "{dir}/grid.sdk" << "" << true;
    // The search for an extension must look at the last part of the path alone: in "x.d/name" the
    // dot belongs to the folder, so .sdk is still added.
    QTest::newRow("dot only in the folder part still gets the extension")
        << save << 0 << "x.d/name" << none << 1 << "{dir}/x.d/name.sdk" << "" << true;
    // After Expand the typed text starts with a slash. Putting the folder shown in front of it as
    // well would double the path.
    QTest::newRow("absolute name is not put under the folder")
        << save << 0 << "{dir}/x.d/abs" << none << 1 << "{dir}/x.d/abs.sdk" << "" << true;
    QTest::newRow("own extension is kept") << save << 0 << "game.dat" << none << 1 << "{dir}/game.dat" << "" << true;
    QTest::newRow("spaces around the name are dropped")
        << save << 0 << "  game  " << none << 1 << "{dir}/game.sdk" << "" << true;
    // Opening leaves the caller's game file name alone, even when the path is accepted; among
    // these rows it changes only on an accepted Save Game As.
    QTest::newRow("open an existing game") << open << 0 << "old" << none << 1 << "{dir}/old.sdk" << "" << false;
    QTest::newRow("open a missing file") << open << 0 << "gone" << none << 2 << "{dir}/gone.sdk"
                                         << "Quillmere: File not found" + check << false;
    QTest::newRow("open a folder is refused") << open << 0 << "sub.sdk" << none << 2 << "{dir}/sub.sdk"
                                              << "Quillmere: Path, file, or device error." + check << false;
    // A missing folder is reported differently from a missing file: "gone" in an existing folder
    // gives File not found, "nowhere/game" gives the path error.
    QTest::newRow("open in a missing folder") << open << 0 << "nowhere/game" << none << 2 << "{dir}/nowhere/game.sdk"
                                              << "Quillmere: Path, file, or device error." + check << false;
    // "sub" has no dot, so it becomes "sub.sdk", which is the folder made by Folder. No overwrite
    // question is asked for it.
    QTest::newRow("save over a folder is refused") << save << 0 << "sub" << none << 2 << "{dir}/sub.sdk"
                                                   << "Quillmere: Path, file, or device error." + check << false;
    QTest::newRow("save into a missing folder") << text << 1 << "nowhere/grid" << none << 2 << "{dir}/nowhere/grid.txt"
                                                << "Quillmere: Path, file, or device error." + check << false;
    const QString overwrite = "Overwrite?: {dir}/old.sdk\ralready exists.\r\rDo you want to overwrite it?";
    QTest::newRow("overwrite answered yes") << save << 0 << "old" << yes << 1 << "{dir}/old.sdk" << overwrite << true;
    // No keeps the dialog open with Answer still 2, yet FileDialogPath already holds the path that
    // was asked about.
    QTest::newRow("overwrite answered no stays open")
        << save << 0 << "old" << no << 2 << "{dir}/old.sdk" << overwrite << false;
    QTest::newRow("solutions text over a file leaves the game's name")
        << text << 1 << "notes" << yes << 1 << "{dir}/notes.txt"
        << "Overwrite?: {dir}/notes.txt\ralready exists.\r\rDo you want to overwrite it?" << false;
    // In the box a single & would mark a shortcut letter, so the question doubles it. The path
    // itself keeps one.
    QTest::newRow("ampersand doubled in the question")
        << save << 0 << "a&b" << no << 2 << "{dir}/a&b.sdk"
        << "Overwrite?: {dir}/a&&b.sdk\ralready exists.\r\rDo you want to overwrite it?" << false;
    // Three spaces trim to nothing. FileDialogPath is not reset between rows, so the empty path
    // expected here has to come from the dialog and not from a fresh start.
    QTest::newRow("empty name") << save << 0 << "   " << none << 2 << "" << "Missing Filename: Please enter a file name."
                                << false;
  }

  void okJudgesThePath() {
    QFETCH(QString, task);
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QList<int>, answers);
    QFETCH(int, answer);
    QFETCH(QString, path);
    QFETCH(QString, boxes);
    QFETCH(bool, gameFileNameSet);
    Folder folder;
    // Installed before the dialog exists, so no box can open without a scripted reply. A box
    // beyond the script is answered No and still shows up in the comparison of Boxes.
    ScriptedBoxes scripted({answers.begin(), answers.end()});
    OpenDialog open(task, type);
    // The dialog sets 2 as soon as it is opened, so closing it in whatever way counts as cancelled
    // unless OK has accepted a path.
    QCOMPARE(Answer, 2);
    open.Type(folder.Expand(typed));
    open.PressEnter();
    QCOMPARE(Answer, answer);
    QCOMPARE(open.dialog.isVisible(), answer != 1);
    QCOMPARE(QString::fromStdString(FileDialogPath), folder.Expand(path).trimmed());
    QCOMPARE(QString::fromStdString(Boxes(scripted)), folder.Expand(boxes));
    QCOMPARE(open.game_file_name, gameFileNameSet ? FileDialogPath : std::string("unchanged"));
    // A refusal leaves the text exactly as typed, without the added extension or folder and with
    // its spaces, so the user can correct it.
    if (answer != 1) QCOMPARE(open.dialog.txtFileName().text(), folder.Expand(typed));
  }

  void refusedPathIsRecorded() {
    Folder folder;
    ScriptedBoxes scripted;
    OpenDialog open(kOpenGameTask, 0);
    open.Type("gone");
    open.PressEnter();
    // The record holds more than the box shows: the error's number and the place where it
    // happened. LastError was cleared in init, so this entry belongs to this refusal.
    QCOMPARE(LastError, std::string("File not found, Error #53\r occurred, at: Form File Command OK"));
  }

  // GameModified is a flag with -1 for changed. Deleting the file the game was saved in leaves the
  // game without a saved copy, hence the -1 in the first row alone.
  void deleteKey_data() {
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("isGameFile");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<int>("gameModified");
    QTest::newRow("the game's own file marks the game changed") << int(kIdYes) << true << true << -1;
    QTest::newRow("another file leaves the game as it was") << int(kIdYes) << false << true << 0;
    QTest::newRow("no keeps the file") << int(kIdNo) << true << false << 0;
  }

  void deleteKey() {
    QFETCH(int, reply);
    QFETCH(bool, isGameFile);
    QFETCH(bool, deleted);
    QFETCH(int, gameModified);
    Folder folder;
    ScriptedBoxes scripted({reply});
    OpenDialog open(kOpenGameTask, 0);
    // Set after the dialog was built, and still seen by it, because both share this string. The
    // deleted file is "a&b.sdk" in each row; what varies is whether the game's name points to it.
    open.game_file_name = (folder.path + (isGameFile ? "/a&b.sdk" : "/old.sdk")).toStdString();
    open.Click(open.dialog.filFiles(), "a&b.sdk");
    QCOMPARE(open.dialog.txtFileName().text(), QString("a&b.sdk"));
    // Sent to the file list and not to the text box, where Delete would edit the name.
    QTest::keyClick(&open.dialog.filFiles(), Qt::Key_Delete);
    QCOMPARE(QString::fromStdString(Boxes(scripted)), QString("Quillmere: Are you sure you want to delete:\ra&&b.sdk"));
    QCOMPARE(QFile::exists(folder.path + "/a&b.sdk"), !deleted);
    QCOMPARE(Items(open.dialog.filFiles()).contains("a&b.sdk"), !deleted);
    // A deleted file's name must not stay in the box, or OK would work on a file that is gone;
    // after No the name is kept.
    QCOMPARE(open.dialog.txtFileName().text(), deleted ? QString() : QString("a&b.sdk"));
    QCOMPARE(GameModified, gameModified);
    // Deleting is a side job: it neither closes the dialog nor changes its result.
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(Answer, 2);
  }

  // /proc/cpuinfo is a regular file that not even root can delete.
  void fileThatCannotBeDeletedStays() {
    Folder folder;
    // Must follow the Folder, whose constructor points the dialog at the temporary folder. The
    // Folder is still needed for the other values it resets.
    FileDialogFolder = "/proc/";
    ScriptedBoxes scripted({kIdYes});
    OpenDialog open(kOpenGameTask, 2);
    // Makes the file the game's own, so that marking the game changed on the Yes alone, before the
    // deletion is known to have worked, would show at the end.
    open.game_file_name = "/proc/cpuinfo";
    open.Click(open.dialog.filFiles(), "cpuinfo");
    QTest::keyClick(&open.dialog.filFiles(), Qt::Key_Delete);
    // The question takes the scripted Yes. The message that follows finds the script empty and
    // gets No, which makes no difference to it.
    QCOMPARE(scripted.asked.size(), std::size_t{2});
    QCOMPARE(scripted.asked[1].text, std::string("The file could not be deleted:\r/proc/cpuinfo"));
    QVERIFY(QFile::exists("/proc/cpuinfo"));
    QCOMPARE(open.dialog.txtFileName().text(), QString("cpuinfo"));
    QVERIFY(Items(open.dialog.filFiles()).contains("cpuinfo"));
    QCOMPARE(GameModified, 0);  // the game's file is still there
  }

  void deleteWithNothingSelectedAsksNothing() {
    Folder folder;
    ScriptedBoxes scripted({kIdYes});
    OpenDialog open(kOpenGameTask, 0);
    // Row -1 means no current item. The scripted Yes is there so that a question asked by mistake
    // would really lead to a deletion and be noticed.
    open.dialog.filFiles().setCurrentRow(-1);
    QTest::keyClick(&open.dialog.filFiles(), Qt::Key_Delete);
    QVERIFY(scripted.asked.empty());
    QCOMPARE(Items(open.dialog.filFiles()), QStringList({"a&b.sdk", "old.sdk"}));
  }

  void closeBoxAfterDeleteLeavesAnswerTwo() {
    Folder folder;
    ScriptedBoxes scripted({kIdYes});
    OpenDialog open(kSaveGameAsTask, 0);
    open.Click(open.dialog.filFiles(), "old.sdk");
    QTest::keyClick(&open.dialog.filFiles(), Qt::Key_Delete);
    open.dialog.close();
    // The Yes given to the delete question must not reach the caller as the dialog's result;
    // closing the window has to read as cancelled.
    QCOMPARE(Answer, 2);
    QCOMPARE(open.game_file_name, std::string("unchanged"));
  }

  void doubleClickRunsOk() {
    Folder folder;
    ScriptedBoxes scripted;
    OpenDialog open(kOpenGameTask, 0);
    // Nothing is typed here: the first click puts the name into the text box, and the double-click
    // then does what OK does.
    DoubleClick(open.dialog.filFiles(), open.dialog.filFiles().findItems("old.sdk", Qt::MatchExactly).first());
    QCOMPARE(Answer, 1);
    QCOMPARE(QString::fromStdString(FileDialogPath), folder.path + "/old.sdk");
  }

  // The file list is expected in order of character codes, capitals before small letters, which is
  // why README and UPPER.SDK precede "a&b.sdk".
  void fileTypes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typedPattern");  // typed into the combo after choosing the type
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("extension");
    QTest::newRow("Sudoku files: no folder, no capitals")
        << 0 << "" << QStringList{"a&b.sdk", "old.sdk"} << ".sdk";
    QTest::newRow("Text files") << 1 << "" << QStringList{"notes.txt"} << ".txt";
    // The pattern *.* stands for all names here, even README, although read literally it asks for
    // a dot.
    QTest::newRow("All files: names without a dot too")
        << 2 << "" << QStringList{"README", "UPPER.SDK", "a&b.sdk", "notes.txt", "old.sdk"} << ".sdk";
    // The chosen type 1 would give .txt, but a pattern typed over it is no longer one of the
    // types, so the extension falls back to .sdk even though notes.txt is listed.
    QTest::newRow("a pattern of the user's own keeps .sdk")
        << 1 << "*.t?t" << QStringList{"notes.txt"} << ".sdk";
    QTest::newRow("two patterns") << 0 << "*.txt;README" << QStringList{"README", "notes.txt"} << ".sdk";
  }

  void fileTypes() {
    QFETCH(int, type);
    QFETCH(QString, typedPattern);
    QFETCH(QStringList, listed);
    QFETCH(QString, extension);
    Folder folder;
    OpenDialog open(kSaveGameAsTask, type);
    // An empty pattern means that the type stays as chosen; typing nothing after selectAll would
    // not test that.
    if (!typedPattern.isEmpty()) {
      QLineEdit* edit = open.dialog.cmbFileTypes().lineEdit();
      // With the old text selected, the first key replaces it; otherwise the pattern would be
      // added to the type's description.
      edit->selectAll();
      QTest::keyClicks(edit, typedPattern);
    }
    // No Enter was pressed, so the list must have followed the typing by itself.
    QCOMPARE(Items(open.dialog.filFiles()), listed);
    QCOMPARE(open.dialog.DefaultExtension(), extension);
  }

  void choosingATypeByKeyReplacesATypedPattern() {
    Folder folder;
    OpenDialog open(kSaveGameAsTask, 0);
    QLineEdit* edit = open.dialog.cmbFileTypes().lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "README");
    QCOMPARE(Items(open.dialog.filFiles()), QStringList{"README"});
    // Typing did not move the combo's index from 0, so one step down lands on 1, the text files,
    // and the typed pattern gives way to that type.
    QTest::keyClick(&open.dialog.cmbFileTypes(), Qt::Key_Down);
    QCOMPARE(open.dialog.cmbFileTypes().currentIndex(), 1);
    QCOMPARE(Items(open.dialog.filFiles()), QStringList{"notes.txt"});
    QCOMPARE(open.dialog.DefaultExtension(), QString(".txt"));
  }

  // Both "startTop" and "top" are counted from f00.sdk, not from the head of the list. "f4" first
  // matches f40.sdk, so 40 is expected there.
  void typeAhead_data() {
    QTest::addColumn<int>("startTop");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("top");
    QTest::newRow("match below the visible part becomes the first") << 0 << "f4" << 40;
    QTest::newRow("visible match does not scroll") << 0 << "f02" << 0;
    QTest::newRow("no match leaves the list") << 10 << "zz" << 10;
    QTest::newRow("case and spaces do not count") << 0 << " F5 " << 50;
    QTest::newRow("match above the visible part becomes the first") << 50 << "f1" << 10;
  }

  void typeAhead() {
    QFETCH(int, startTop);
    QFETCH(QString, typed);
    QFETCH(int, top);
    Folder folder;
    // Makes f00.sdk to f79.sdk, padded to two digits so that name order is number order. They
    // exist before the dialog opens, so its list contains them.
    for (int i = 0; i < 80; ++i) folder.Touch(QString("f%1.sdk").arg(i, 2, 10, QChar('0')));
    OpenDialog open(kOpenGameTask, 0);
    FileList& list = open.dialog.filFiles();
    // Guards the premise of the rows: with 20 or more rows in view, some targets might be visible
    // already and the scrolling would prove nothing.
    QVERIFY(list.LastVisibleIndex() < 20);
    const int first = list.row(list.findItems("f00.sdk", Qt::MatchExactly).first());  // after "a&b.sdk"
    // Starts from a known scroll position. Even for 50, some 30 rows follow, more than fit in
    // view, so that item can really stand at the top.
    list.scrollToItem(list.item(first + startTop), QAbstractItemView::PositionAtTop);
    QCOMPARE(list.TopIndex(), first + startTop);
    open.Type(typed);
    QCOMPARE(list.TopIndex(), first + top);
    // Type-ahead just scrolls. Selecting the match would risk replacing the letters typed so far,
    // which the next check finds untouched, spaces and capitals included.
    QCOMPARE(list.selectedItems().size(), 0);
    QCOMPARE(open.dialog.txtFileName().text(), typed);
    // Emptying the box brings the list back to its head, row 0, which is "a&b.sdk" and not
    // f00.sdk.
    open.Type("");
    QCOMPARE(list.TopIndex(), 0);
  }

  void layoutOnResize_data() {
    // The size within the window's frame, in pixels. The other columns are positions and
    // rectangles in the same coordinates.
    QTest::addColumn<QSize>("inside");
    QTest::addColumn<QRect>("folders");
    QTest::addColumn<QRect>("files");
    QTest::addColumn<QPoint>("drive");
    QTest::addColumn<QPoint>("ok");
    // Width (600 - 89 - 60) / 2 = 225.5, to the even 226.
    QTest::newRow("larger window") << QSize(600, 400) << QRect(16, 24, 226, 344 - 10 - 24)
                                   << QRect(16 + 226 + 15, 56, 226, 344 - 10 - 56) << QPoint(16, 361)
                                   << QPoint(600 - 89 - 15, 24);
    // The layout of the opening size (489 x 255) stays.
    QTest::newRow("too small keeps its layout") << QSize(290, 190) << QRect(16, 24, 170, 165)
                                                << QRect(201, 56, 170, 133) << QPoint(16, 216) << QPoint(385, 24);
  }

  void layoutOnResize() {
    QFETCH(QSize, inside);
    QFETCH(QRect, folders);
    QFETCH(QRect, files);
    QFETCH(QPoint, drive);
    QFETCH(QPoint, ok);
    Folder folder;
    OpenDialog open(kOpenGameTask, 0);
    // Without this the dialog's own minimum could hold the size above 290 x 190, and the case of a
    // window too small for its layout would never be reached.
    open.dialog.setMinimumSize(1, 1);
    open.dialog.resize(inside);
    QCOMPARE(open.dialog.size(), inside);
    QCOMPARE(open.dialog.dirDirectory().geometry(), folders);
    QCOMPARE(open.dialog.filFiles().geometry(), files);
    QCOMPARE(open.dialog.drvDrive().pos(), drive);
    // The type combo lies under the files and level with the drive combo, so its place follows
    // from two other columns: (257, 361) in the larger window.
    QCOMPARE(open.dialog.cmbFileTypes().pos(), QPoint(files.x(), drive.y()));
    QCOMPARE(open.dialog.txtFileName().x(), files.x());
    QCOMPARE(open.dialog.cmdOK().pos(), ok);
    QCOMPARE(open.dialog.cmdCancel().x(), ok.x());
  }

  void sunkenBevelsAroundTheLists() {
    Folder folder;
    OpenDialog open(kOpenGameTask, 0);
    // The picture is taken only after the window system reports the window exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&open.dialog));
    // Grabs the dialog and not the list, because the bevel lies outside the list's rectangle, on
    // the dialog's own surface.
    const QImage shot = open.dialog.grab().toImage();
    const QRect r = open.dialog.filFiles().geometry();
    // Samples at the middle of each side, away from the corners where two differently coloured
    // sides meet.
    const int midX = r.center().x(), midY = r.center().y();
    QCOMPARE(shot.pixelColor(r.left() - 1, midY), QColor(90, 90, 90));
    QCOMPARE(shot.pixelColor(r.left() - 2, midY), QColor(90, 90, 90));
    QCOMPARE(shot.pixelColor(midX, r.top() - 1), QColor(64, 64, 64));
    // QRect's right() is the last column inside the rectangle, so one more is the first pixel
    // outside. The sunken look comes from dark left and top sides against light right and bottom
    // ones.
    QCOMPARE(shot.pixelColor(r.right() + 1, midY), QColor(218, 218, 218));
    QCOMPARE(shot.pixelColor(midX, r.bottom() + 2), QColor(255, 255, 255));
  }

  void remembersPlaceNameAndFolder() {
    Folder folder;
    // Places and sizes are stored at 15 units a pixel: 1500 and 1200 stand for (100, 80), 9000 and
    // 6000 for 600 x 400.
    FileDialogLeft = 1500;
    FileDialogTop = 1200;
    FileDialogWidth = 9000;
    FileDialogHeight = 6000;
    FileDialogFolder = (folder.path + "/x.d/").toStdString();
    FileDialogName = "last";
    {
      // The inner block destroys the dialog before the stored values are read, so the checks after
      // it see what remains once the dialog has gone.
      OpenDialog open(kOpenGameTask, 0);
      QCOMPARE(open.dialog.frameGeometry().topLeft(), QPoint(100, 80));
      QCOMPARE(open.dialog.size(), QSize(600, 400));  // the inside, known before a frame is
      QCOMPARE(open.dialog.dirDirectory().Path(), folder.path + "/x.d");
      QCOMPARE(open.dialog.txtFileName().text(), QString("last"));
      // Stored on closing as 30 * 15 = 450 and 40 * 15 = 600. The size was left alone and must
      // come back as the same 9000, without drift.
      open.dialog.move(30, 40);
      open.Type("next");
      // Leaving with Esc still remembers the place, the folder and the typed name, although the
      // result is 2.
      QTest::keyClick(&open.dialog, Qt::Key_Escape);
      QVERIFY(!open.dialog.isVisible());
    }
    QCOMPARE(Answer, 2);
    QCOMPARE(FileDialogLeft, 450);
    QCOMPARE(FileDialogTop, 600);
    QCOMPARE(FileDialogWidth, 9000);
    QCOMPARE(FileDialogName, std::string("next"));
    QCOMPARE(FileDialogFolder, (folder.path + "/x.d/").toStdString());
  }

  void sizeBelowItsLayoutOpensAtTheDesignSize() {
    Folder folder;
    FileDialogWidth = 290 * 15;
    FileDialogHeight = 400 * 15;
    OpenDialog open(kOpenGameTask, 0);
    // Width and height are judged separately: 290 is too narrow and becomes the design width 7335
    // / 15 = 489, while the stored height of 400 is kept.
    QCOMPARE(open.dialog.size(), QSize(7335 / 15, 400));
    open.dialog.reject();
    QCOMPARE(FileDialogWidth, 7335 / 15 * 15);
  }

  void vanishedFolderOpensTheProgramFolder() {
    Folder folder;
    FileDialogFolder = (folder.path + "/gone/").toStdString();
    OpenDialog open(kOpenGameTask, 0);
    // Folder set AppFolder to the temporary folder, so this is the fallback and not the parent of
    // the missing one. Both lists have to agree on it.
    QCOMPARE(open.dialog.dirDirectory().Path(), folder.path);
    QCOMPARE(open.dialog.filFiles().Folder(), folder.path);
  }

  void folderListOpensFolders() {
    Folder folder;
    folder.Touch("x.d/inner.sdk");
    OpenDialog open(kOpenGameTask, 0);
    FolderList& dirs = open.dialog.dirDirectory();
    // Matches by the end of the text, so anything the list puts in front of a folder's name does
    // not matter.
    DoubleClick(dirs, dirs.findItems("x.d", Qt::MatchEndsWith).first());
    QCOMPARE(dirs.Path(), folder.path + "/x.d");
    QCOMPARE(Items(open.dialog.filFiles()), QStringList{"inner.sdk"});
    // Enter on the parent goes back up and is not taken for OK.
    dirs.setCurrentRow(dirs.count() - 2);
    // x.d has no folders of its own, so it is the last row of the list and the row before it is
    // its parent, which is where the selection stands now.
    QTest::keyClick(&dirs, Qt::Key_Return);
    QCOMPARE(dirs.Path(), folder.path);
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(Answer, 2);
  }

  void driveList() {
    Folder folder;
    OpenDialog open(kOpenGameTask, 0);
    QComboBox& drives = open.dialog.drvDrive();
    QVERIFY(drives.findText("/") >= 0);
    // The drive is worked out from the folder, so the expected text is asked of the dialog; it
    // depends on how the machine's disks are mounted.
    QCOMPARE(drives.currentText(), open.dialog.DriveOf(folder.path));
    // A drive that cannot be read: back to the folder's drive, silently, the error recorded.
    drives.addItem("/nonexistent-volume");
    // Changing the index from code sends the same signal as a user's choice. The lists must fall
    // back together, or the combo would name a drive whose folders are not shown.
    drives.setCurrentIndex(drives.count() - 1);
    QCOMPARE(drives.currentText(), open.dialog.DriveOf(folder.path));
    QCOMPARE(open.dialog.dirDirectory().Path(), folder.path);
    QCOMPARE(LastError, std::string("Device unavailable, Error #68\r occurred, at: Form File Drive Change"));
    // Another drive opens at its root.
    drives.addItem(folder.path + "/x.d");
    // The entry's text is used as the path to open, so an ordinary folder can act as a second
    // drive here.
    drives.setCurrentIndex(drives.count() - 1);
    QCOMPARE(open.dialog.dirDirectory().Path(), folder.path + "/x.d");
    QCOMPARE(open.dialog.filFiles().Folder(), folder.path + "/x.d");
  }

  // "{path}" marks the rows where the game takes the name of the accepted file; the test puts the
  // full path in its place. In the text row old.txt does not exist yet, so nothing is asked there.
  void protocolShowsModally_data() {
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("answer");
    QTest::addColumn<std::string>("gameFileName");
    QTest::newRow("open accepted") << QString(kOpenGameTask) << 0 << true << 1 << std::string("before");
    QTest::newRow("save as accepted names the game") << QString(kSaveGameAsTask) << 0 << true << 1
                                                     << std::string("{path}");
    QTest::newRow("closed with Esc") << QString(kSaveGameAsTask) << 0 << false << 2 << std::string("before");
    QTest::newRow("solutions text chosen as text") << QString(kSaveSolutionsTask) << 1 << true << 1
                                                   << std::string("before");
  }

  void protocolShowsModally() {
    QFETCH(QString, task);
    QFETCH(int, type);
    QFETCH(bool, accept);
    QFETCH(int, answer);
    QFETCH(std::string, gameFileName);
    Folder folder;
    ScriptedBoxes scripted({kIdYes});
    std::string game = "before";
    QString caption;
    int help = 0;
    bool focus_back = false;
    // Has to be set up before the call below, which does not return until the dialog closes. The
    // timer fires inside the dialog's own event loop, when it is the active modal window.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<frmFile*>(QApplication::activeModalWidget());
      // If no dialog is up there is nothing to drive; the values captured so far stay as they were
      // and the comparisons at the end fail.
      if (!dialog) return;
      caption = dialog->windowTitle();
      QTest::mouseClick(&dialog->cmdHelp(), Qt::LeftButton);
      // Asking for help must hand the focus back to the name box, so the user can go on typing.
      focus_back = dialog->focusWidget() == &dialog->txtFileName();
      QTest::keyClicks(&dialog->txtFileName(), "old");
      QTest::keyClick(&dialog->txtFileName(), accept ? Qt::Key_Return : Qt::Key_Escape);
      if (dialog->isVisible()) dialog->reject();  // never leave the test waiting
    });
    // Blocks until the dialog is accepted or rejected. The last argument replaces the real help
    // window and just notes which topic was asked for.
    const int result =
        FileDialogProtocol(nullptr, task, type, game, [&](QWidget&, int context) { help = context; });
    // The result is handed over twice, as the return value and in the global Answer, and the two
    // must agree.
    QCOMPARE(result, answer);
    QCOMPARE(Answer, answer);
    QCOMPARE(caption, task);
    QCOMPARE(help, 600);
    QVERIFY(focus_back);
    const QString path = folder.path + (type == 1 ? "/old.txt" : "/old.sdk");
    if (accept) QCOMPARE(QString::fromStdString(FileDialogPath), path);
    QCOMPARE(QString::fromStdString(game), QString::fromStdString(gameFileName).replace("{path}", path));
  }
};

}  // namespace quill

// Supplies main() with the QApplication that widgets need. Because the Q_OBJECT class lives in a
// .cpp file, its generated moc code has to be included after it.
QTEST_MAIN(quill::FileDialogTest)
#include "file_dialog_test.moc"
