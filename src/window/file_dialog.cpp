/*
 * Runs the modal dialog that picks a file to open or save. The folder list leads: a change of its
 * path refills the file list and moves the drive box, while the drive box and the type box act on
 * the folder list and the file pattern. OK completes the typed name to a full path, checks it
 * against the disk and the task, and accepts or stays open. The outcome leaves through shared
 * state: Answer holds the button, FileDialogPath the path, and the remembered place, name and
 * folder are stored on closing.
 */
#include "window/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "engine/history.h"
#include "game/dialog_state.h"
#include "game/last_error.h"
#include "game/settings.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

constexpr int kDesignWidthTwips = 7335, kDesignHeightTwips = 3825;
// The lists and buttons follow the window down to this inside size, and the
// window goes no smaller.
constexpr QSize kSmallest(291, 191);
constexpr std::int32_t kGrey = 0xC0C0C0;
constexpr const char* kOkPlace = "Form File Command OK";
constexpr const char* kDrivePlace = "Form File Drive Change";

// The error numbers and texts the error trap records.
constexpr int kFileNotFound = 53, kDeviceUnavailable = 68, kPathFileAccess = 75, kPathNotFound = 76;

// The root already ends in a slash, so it does not become "//".
QString WithSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

// Stops at one character so that "/" survives.
QString WithoutSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return folder;
}

// Halves go to the even number in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// ---- folder list ----

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  // toString makes a copy of the path, which matters because SetPath clears the list and so
  // deletes the item that held it.
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    SetPath(item->data(Qt::UserRole).toString());
  });
}

// Shows the path as an indented tree, with the full path of each row in its UserRole data. For
// "/usr/share" the rows are "/", "usr" indented by 2, "share" by 4, then its subfolders by 6. The
// row of the folder itself becomes current. A relative, missing or unreadable path returns false
// before anything is cleared, so the old list stays usable.
bool FolderList::SetPath(const QString& wanted) {
  const QString path = WithoutSlash(QDir::cleanPath(wanted));
  QDir dir(path);
  if (!path.startsWith('/') || !dir.exists() || !dir.isReadable()) return false;
  const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  const bool changed = path != path_;
  clear();
  const QStringList parts = path.split('/', Qt::SkipEmptyParts);
  QString at = "/";
  addItem("/");
  item(0)->setData(Qt::UserRole, at);
  int depth = 1;
  for (const QString& part : parts) {
    at = WithSlash(at) + part;
    auto* entry = new QListWidgetItem(QString(2 * depth++, ' ') + part, this);
    entry->setData(Qt::UserRole, at);
  }
  setCurrentRow(count() - 1);
  for (const QString& sub : subfolders) {
    auto* entry = new QListWidgetItem(QString(2 * depth, ' ') + sub, this);
    entry->setData(Qt::UserRole, WithSlash(path) + sub);
  }
  path_ = path;
  // path_ is already set here, so slots that ask for the path get the new one. Setting the same
  // path again rereads the subfolders without a signal.
  if (changed) emit pathChanged(path_);
  return true;
}

// Return is used up here; passed on, it could reach the dialog's default button, OK, instead of
// opening the folder.
void FolderList::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    SetPath(currentItem()->data(Qt::UserRole).toString());
    return;
  }
  QListWidget::keyPressEvent(event);
}

// ---- file list ----

void FileList::SetFolder(const QString& folder) {
  folder_ = folder;
  Refresh();
}

void FileList::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  Refresh();
}

void FileList::Refresh() {
  clear();
  if (folder_.isEmpty()) return;
  QStringList filters;
  // Splits a pattern such as "*.sdk; *.txt" into two filters. "*.*" becomes "*" because as a
  // wildcard it would leave out names without a dot.
  for (const QString& p : pattern_.split(';', Qt::SkipEmptyParts)) filters << (p.trimmed() == "*.*" ? "*" : p.trimmed());
  QDir dir(folder_);
  // Files only: no folders, and no devices, sockets or pipes (QDir::System is not asked for).
  addItems(dir.entryList(filters, QDir::Files | QDir::CaseSensitive, QDir::Name));
}

int FileList::TopIndex() const {
  if (count() == 0) return -1;
  return indexAt(QPoint(1, 1)).row();
}

// Counts a row below the top one as visible only if its bottom edge is inside the viewport, so a
// row cut off at the bottom is not included. Rows are measured from the top one down until the
// first that does not fit.
int FileList::LastVisibleIndex() const {
  if (count() == 0) return -1;
  int last = TopIndex();
  while (last + 1 < count()) {
    const QRect r = visualItemRect(item(last + 1));
    if (r.bottom() > viewport()->height() - 1) break;
    ++last;
  }
  return last;
}

// ---- the dialog ----

frmFile::frmFile(const QString& task, std::string& game_file_name, QWidget* owner)
    : QDialog(owner), task_(task), game_file_name_(game_file_name) {
  setWindowTitle(task);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  SetFormBackground(*this, kGrey);
  QFont font("Arial");
  font.setPointSizeF(9);
  font.setBold(true);
  setFont(font);

  auto label = [this](const QString& text, QRect place) {
    auto* l = new QLabel(text, this);
    l->setGeometry(place);
    return l;
  };
  Label4 = label("&Folders:", TwipsGeometry(240, 105, 2415, 255));
  dirDirectory_ = new FolderList(this);
  dirDirectory_->setGeometry(TwipsGeometry(240, 360, 2415, 2385));
  Label4->setBuddy(dirDirectory_);
  Label3 = label("Dri&ve:", TwipsGeometry(240, 2985, 2415, 255));
  drvDrive_ = new QComboBox(this);
  drvDrive_->setGeometry(TwipsGeometry(240, 3240, 2415, 345));
  Label3->setBuddy(drvDrive_);
  Label1 = label("File &Name:", TwipsGeometry(3000, 105, 2415, 255));
  txtFileName_ = new QLineEdit(this);
  txtFileName_->setMaxLength(60);
  txtFileName_->setGeometry(TwipsGeometry(3000, 360, 2415, 360));
  Label1->setBuddy(txtFileName_);
  filFiles_ = new FileList(this);
  filFiles_->setGeometry(TwipsGeometry(3000, 840, 2415, 2055));
  Label2 = label("List Files of &Type", TwipsGeometry(3000, 3000, 2415, 255));
  cmbFileTypes_ = new QComboBox(this);
  cmbFileTypes_->setEditable(true);
  cmbFileTypes_->setInsertPolicy(QComboBox::NoInsert);
  cmbFileTypes_->setGeometry(TwipsGeometry(3000, 3240, 2415, 345));
  Label2->setBuddy(cmbFileTypes_);
  cmdOK_ = new QPushButton("&OK", this);
  cmdOK_->setGeometry(TwipsGeometry(5760, 360, 1335, 375));
  cmdOK_->setDefault(true);
  cmdHelp_ = new QPushButton("&Help", this);
  cmdHelp_->setGeometry(TwipsGeometry(5760, 840, 1335, 375));
  cmdCancel_ = new QPushButton("&Close", this);
  cmdCancel_->setGeometry(TwipsGeometry(5760, 1320, 1335, 375));
  // With auto-default on, a focused Help or Close button would take over the Return key from OK.
  for (QPushButton* b : {cmdOK_, cmdHelp_, cmdCancel_}) b->setAutoDefault(false);
  cmdOK_->setDefault(true);

  connect(cmbFileTypes_, &QComboBox::activated, this, &frmFile::cmbFileTypes_Click);
  connect(cmbFileTypes_->lineEdit(), &QLineEdit::textEdited, this, &frmFile::cmbFileTypes_Change);
  // The drive box is set with its signals blocked. Otherwise its change would run drvDrive_Change,
  // which would throw the folder list back to the top of the drive.
  connect(dirDirectory_, &FolderList::pathChanged, this, [this](const QString& path) {
    filFiles_->SetFolder(path);
    const int drive = drvDrive_->findText(DriveOf(path));
    const QSignalBlocker quiet(drvDrive_);
    drvDrive_->setCurrentIndex(drive);
  });
  connect(drvDrive_, &QComboBox::currentIndexChanged, this, &frmFile::drvDrive_Change);
  connect(filFiles_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { txtFileName_->setText(item->text()); });
  connect(filFiles_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    txtFileName_->setText(item->text());
    cmdOK_Click();
  });
  connect(txtFileName_, &QLineEdit::textChanged, this, &frmFile::FileNameTypeAhead);
  connect(cmdOK_, &QPushButton::clicked, this, &frmFile::cmdOK_Click);
  connect(cmdHelp_, &QPushButton::clicked, this, &frmFile::cmdHelp_Click);
  connect(cmdCancel_, &QPushButton::clicked, this, &frmFile::cmdCancel_Click);
  filFiles_->installEventFilter(this);
  txtFileName_->installEventFilter(this);

  setMinimumSize(kSmallest);
  resize(TwipsToPixels(kDesignWidthTwips), TwipsToPixels(kDesignHeightTwips));
  // Comes last because it fills the widgets made above and relies on their connections.
  Form_Load();
}

// The root is put in by hand, so the list is never empty, and removeDuplicates drops the second
// "/" when the system reports it as a volume too. Signals are blocked because filling the box
// changes its index, which would otherwise switch the folder.
void frmFile::ListDrives() {
  QStringList drives{"/"};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) drives << WithoutSlash(volume.rootPath());
  drives.removeDuplicates();
  drives.sort();
  const QSignalBlocker quiet(drvDrive_);
  drvDrive_->clear();
  drvDrive_->addItems(drives);
}

// Finds the deepest mount point that holds the path. With drives "/", "/mnt" and "/mnt/data", the
// path "/mnt/data/x" gives "/mnt/data", but "/mnt/database" gives "/mnt", since the comparison
// includes the closing slash.
QString frmFile::DriveOf(const QString& path) const {
  QString best = "/";
  for (int i = 0; i < drvDrive_->count(); ++i) {
    const QString drive = drvDrive_->itemText(i);
    if ((path == drive || path.startsWith(WithSlash(drive))) && drive.size() > best.size()) best = drive;
  }
  return best;
}

void frmFile::Form_Load() {
  PlaceFormOnScreen(*this, FileDialogLeft, FileDialogTop, FileDialogWidth, FileDialogHeight);
  ListDrives();
  // A remembered folder that is gone opens the program folder, else the current one.
  QString folder = WithoutSlash(Q(FileDialogFolder));
  for (const QString& candidate : {folder, WithoutSlash(Q(AppFolder)), QDir::currentPath()})
    if (QFileInfo(candidate).isDir() && candidate.startsWith('/')) {
      folder = candidate;
      break;
    }
  {
    const QSignalBlocker quiet(drvDrive_);
    drvDrive_->setCurrentIndex(drvDrive_->findText(DriveOf(folder)));
  }
  // A folder can exist and still be unreadable, in which case the root is shown.
  if (!dirDirectory_->SetPath(folder)) dirDirectory_->SetPath("/");
  filFiles_->SetFolder(dirDirectory_->Path());
  txtFileName_->setText(Q(FileDialogName));
  // Closing from the title bar runs neither cmdCancel_Click nor AcceptPath, so Cancel has to be
  // the starting answer.
  Answer = kIdCancel;
}

// The combo box emits activated only for a user's choice, so the handler is called by hand after
// setting the index.
void frmFile::ChooseType(int index) {
  cmbFileTypes_->setCurrentIndex(index);
  cmbFileTypes_Click();
}

// Takes the pattern from between the brackets: "Text files (*.txt)" gives "*.txt". Names typed
// without an extension then get .txt; with any other type, "*.*" included, they get .sdk.
void frmFile::cmbFileTypes_Click() {
  const QString text = cmbFileTypes_->currentText();
  if (cmbFileTypes_->currentIndex() < 0) return;
  QString pattern = text.mid(text.indexOf('(') + 1);
  pattern.chop(1);  // the ")"
  filFiles_->SetPattern(pattern);
  default_extension_ = pattern == "*.txt" ? ".txt" : ".sdk";
}

// Text typed into the type box filters the files at each keystroke. It need not name an extension,
// so the default comes from the first entry: in "Sudoku files (*.sdk)" the bracket is at 13 of 20
// characters, and the 4 characters from 15 are ".sdk".
void frmFile::cmbFileTypes_Change(const QString& typed) {
  filFiles_->SetPattern(typed);
  const QString first = cmbFileTypes_->itemText(0);
  const int from = first.indexOf("(*");
  if (from >= 0 && first.size() >= from + 3) default_extension_ = first.mid(from + 2, first.size() - from - 3);
}

// On success the folder list's signal updates the file list. On failure the folder list has not
// moved, so the box is put back quietly to the drive it still shows.
void frmFile::drvDrive_Change() {
  const QString drive = drvDrive_->currentText();
  if (dirDirectory_->SetPath(drive)) return;
  const QSignalBlocker quiet(drvDrive_);
  drvDrive_->setCurrentIndex(drvDrive_->findText(DriveOf(dirDirectory_->Path())));
  RecordError("Device unavailable", kDeviceUnavailable, kDrivePlace);
}

// Scrolls to the first file whose name starts with the typed text, ignoring case: "Ga" finds
// "game1.sdk". Without a match the list stays where it is.
void frmFile::FileNameTypeAhead() {
  FileList& list = *filFiles_;
  if (list.count() == 0) return;
  const QString typed = txtFileName_->text().trimmed().toLower();
  if (txtFileName_->text().isEmpty()) {
    list.scrollToTop();
    return;
  }
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i)->text().left(typed.size()).trimmed().toLower() != typed) continue;
    // A match already in view moves nothing. Clicking a file also comes through here by way of the
    // name box, and the list should not jump under the mouse.
    if (i >= list.TopIndex() && i <= list.LastVisibleIndex()) return;
    list.scrollToItem(list.item(i), QAbstractItemView::PositionAtTop);
    return;
  }
}

// Number 0 means an existing plain file. For a missing one the folder is tested first, so 53 says
// that the folder is there and just the file is not, which is what saving a new file needs.
frmFile::PathCheck frmFile::CheckPath(const QString& path) const {
  const QFileInfo info(path);
  if (info.exists()) {
    // A folder, a device or a pipe is never taken for a file.
    if (!info.isFile()) return {kPathFileAccess, "Path/File access error", true};
    return {0, "", true};
  }
  if (!QFileInfo(info.absolutePath()).isDir()) return {kPathNotFound, "Path not found", false};
  return {kFileNotFound, "File not found", false};
}

void frmFile::cmdOK_Click() {
  txtFileName_->setFocus();
  QString path = txtFileName_->text().trimmed();
  FileDialogPath = path.toStdString();
  if (path.isEmpty()) {
    MsgBox("Please enter a file name.", kMbOk, "Missing Filename", this);
    return;
  }
  if (!path.startsWith('/')) path = WithSlash(filFiles_->Folder()) + path;
  // Looks for a dot after the last slash only: "/my.games/one" gets the default extension,
  // "/games/one.txt" stays as typed.
  if (!path.mid(path.lastIndexOf('/') + 1).contains('.')) path += default_extension_;
  FileDialogPath = path.toStdString();

  const PathCheck check = CheckPath(path);
  const bool saving = task_ != kOpenGameTask;
  // Opening needs an existing file; the other tasks also accept a new name in an existing folder.
  const bool passes = check.number == 0 || (saving && check.number == kFileNotFound);
  if (!passes) {
    const char* shown = check.number == kFileNotFound ? "File not found" : "Path, file, or device error.";
    RecordError(check.message, check.number, kOkPlace);
    MsgBox(std::string(shown) + "\r\rCheck path and file name", kMbOk, kProgramName, this);
    return;
  }
  if (saving && check.exists) {
    const QString question =
        EscapeAmpersands(path) + "\ralready exists.\r\rDo you want to overwrite it?";
    // No is the default button, so a stray Return does not overwrite. Anything but Yes returns to
    // the open dialog with the name still in the box.
    if (MsgBox(question.toStdString(), kMbYesNo | kMbQuestion | kMbDefaultButton2, "Overwrite?", this) != kIdYes)
      return;
  }
  // Set after the last question, so a refused overwrite leaves the game's file name as it was.
  // Other tasks hand over the path through FileDialogPath alone.
  if (task_ == kSaveGameAsTask) game_file_name_ = FileDialogPath;
  AcceptPath();
}

void frmFile::AcceptPath() {
  // Must precede accept, which ends exec in FileDialogProtocol, where Answer is then returned.
  Answer = kIdOk;
  accept();
}

void frmFile::cmdHelp_Click() {
  emit helpRequested(HelpContextID);
  txtFileName_->setFocus();
}

void frmFile::cmdCancel_Click() {
  Answer = kIdCancel;
  reject();
}

void frmFile::DeleteSelectedFile() {
  QListWidgetItem* item = filFiles_->currentItem();
  // A list can have a current item that is not selected, and Delete must not act on that one.
  if (!item || !item->isSelected()) return;
  const QString name = item->text();
  const QString question = "Are you sure you want to delete:\r" + EscapeAmpersands(name);
  if (MsgBox(question.toStdString(), kMbYesNo | kMbQuestion | kMbDefaultButton2, kProgramName, this) != kIdYes)
    return;
  const QString path = WithSlash(filFiles_->Folder()) + name;
  if (!QFile::remove(path)) {
    // The file stays, so the list and the name box stay as they are.
    MsgBox((QString("The file could not be deleted:\r") + EscapeAmpersands(path)).toStdString(),
           kMbOk | kMbExclamation, kProgramName, this);
    return;
  }
  // When the deleted file is the one the game is stored under, the game no longer has its copy on
  // disk, so it is marked as modified.
  if (path.toStdString() == game_file_name_) GameModified = -1;
  txtFileName_->clear();
  filFiles_->Refresh();
}

// QDialog's accept and reject both end here, so the place, name and folder are kept whichever way
// the dialog closes. The folder is stored with a closing slash, which Form_Load takes off again.
void frmFile::done(int result) {
  StoreFormPlace(*this, FileDialogLeft, FileDialogTop, &FileDialogWidth, &FileDialogHeight);
  FileDialogName = txtFileName_->text().toStdString();
  FileDialogFolder = WithSlash(dirDirectory_->Path()).toStdString();
  QDialog::done(result);
}

bool frmFile::event(QEvent* e) {
  // Form_Load sets the name before ChooseType refills the list, so the match is looked up again
  // once the window is active.
  if (e->type() == QEvent::WindowActivate) FileNameTypeAhead();
  return QDialog::event(e);
}

bool frmFile::eventFilter(QObject* watched, QEvent* e) {
  if (watched == filFiles_ && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    DeleteSelectedFile();
    return true;
  }
  // The selection waits for the event loop, because a mouse click that brings the focus goes on to
  // place the cursor and would undo it.
  if (watched == txtFileName_ && e->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtFileName_, [box = txtFileName_] { box->selectAll(); });
  return QDialog::eventFilter(watched, e);
}

void frmFile::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
    cmdHelp_Click();
    return;
  }
  // Goes through the Close button's handler so that Answer is set as well.
  if (e->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Shares the width left by the buttons between two equal columns: 489 pixels with buttons of 89
// give columns of 170 and buttons at 385. Heights are worked out from the bottom up, so the labels
// have to move before the lists are stretched to end 10 pixels above them.
void frmFile::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int inside_width = width(), inside_height = height();
  if (inside_width > 290) {
    const int list_width = Round((inside_width - cmdOK_->width() - 60) / 2.0);
    for (QWidget* w : std::initializer_list<QWidget*>{dirDirectory_, Label4, Label3, drvDrive_})
      w->setGeometry(w->x(), w->y(), list_width, w->height());
    const int right = dirDirectory_->x() + list_width + 15;
    for (QWidget* w : std::initializer_list<QWidget*>{filFiles_, txtFileName_, Label1, cmbFileTypes_, Label2})
      w->setGeometry(right, w->y(), list_width, w->height());
    const int button_left = inside_width - cmdOK_->width() - 15;
    for (QPushButton* b : {cmdOK_, cmdHelp_, cmdCancel_}) b->move(button_left, b->y());
  }
  if (inside_height > 190) {
    const int drive_top = inside_height - 39;
    drvDrive_->move(drvDrive_->x(), drive_top);
    Label3->move(Label3->x(), drive_top - 17);
    cmbFileTypes_->move(cmbFileTypes_->x(), drive_top);
    Label2->move(Label2->x(), drive_top - 17);
    dirDirectory_->resize(dirDirectory_->width(), Label3->y() - 10 - dirDirectory_->y());
    filFiles_->resize(filFiles_->width(), Label2->y() - 10 - filFiles_->y());
  }
  // The bevels are painted on the dialog itself, around the widgets, and have to be redrawn at the
  // new places.
  update();
}

void frmFile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (const QWidget* w : std::initializer_list<const QWidget*>{filFiles_, txtFileName_, drvDrive_, dirDirectory_,
                                                                cmbFileTypes_})
    DrawBevelBox(p, 0, 2, w->x(), w->width(), w->y(), w->height());
}

// Shows the dialog and waits for it to close, then returns Answer. The types must be added before
// ChooseType, which sets the pattern and default extension from the entry at first_type, counted
// from 0. show_help can be captured by reference because the dialog ends before this call does.
int FileDialogProtocol(QWidget* owner, const QString& task, int first_type, std::string& game_file_name,
                       const std::function<void(QWidget&, int)>& show_help) {
  frmFile dialog(task, game_file_name, owner);
  dialog.cmbFileTypes().addItems({"Sudoku files (*.sdk)", "Text files (*.txt)", "All files (*.*)"});
  dialog.ChooseType(first_type);
  dialog.HelpContextID = kHelpFileDialog;
  QObject::connect(&dialog, &frmFile::helpRequested, &dialog, [&dialog, &show_help](int context) {
    if (show_help)
      show_help(dialog, context);
    else
      ShowHelp(context, &dialog);
  });
  dialog.exec();
  return Answer;
}

}  // namespace quill
