// The file dialog: a folder list, a drive list, a file list filtered by a
// pattern, a file-name box and a combo of file types, judging the chosen path
// by the task its caption names. Paths follow Linux rules: "/" separates the
// parts, an absolute name starts with "/", and the drives are the file
// system's root and the mounted volumes.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quill {

// The tasks, given as the dialog's caption.
inline constexpr const char* kOpenGameTask = "Open Game";
inline constexpr const char* kSaveGameAsTask = "Save Game As";
inline constexpr const char* kSaveSolutionsTask = "Save Solution(s) As Text File";
// The type indexes callers choose first.
inline constexpr int kGameFilesType = 0, kTextFilesType = 1;

// The folder list: the folder's ancestors from the root down, the folder
// itself, then its subfolders, each one step further in. Double-click or
// Enter opens a folder.
class FolderList : public QListWidget {
  Q_OBJECT

 public:
  explicit FolderList(QWidget* parent);
  // The folder shown, without a trailing "/" (the root is "/").
  const QString& Path() const { return path_; }
  // Shows a folder; false, the list unchanged, when it cannot be listed.
  bool SetPath(const QString& path);

 signals:
  void pathChanged(const QString& path);

 protected:
  // Enter opens the current folder and goes no further (it is not the dialog's OK).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString path_;
};

// The file list: the regular files of a folder that match a pattern
// (several separated by ";"), by name, case-sensitive as Linux names are;
// "*.*" is every file, with or without a dot.
class FileList : public QListWidget {
  Q_OBJECT

 public:
  using QListWidget::QListWidget;
  const QString& Folder() const { return folder_; }
  const QString& Pattern() const { return pattern_; }
  void SetFolder(const QString& folder);
  void SetPattern(const QString& pattern);
  void Refresh();
  // The first and last items shown whole; -1 when the list is empty.
  int TopIndex() const;
  int LastVisibleIndex() const;

 private:
  QString folder_;
  QString pattern_ = "*.*";
};

class frmFile : public QDialog {
  Q_OBJECT

 public:
  // Loads the dialog for a task (its caption); `game_file_name` is the
  // current game's file name, which "Save Game As" sets and the Delete key
  // compares with.
  frmFile(const QString& task, std::string& game_file_name, QWidget* owner = nullptr);

  // Chooses a file type by index and applies its pattern and extension,
  // also when the index does not change.
  void ChooseType(int index);

  int HelpContextID = 0;
  const QString& DefaultExtension() const { return default_extension_; }

  QLineEdit& txtFileName() { return *txtFileName_; }
  FileList& filFiles() { return *filFiles_; }
  FolderList& dirDirectory() { return *dirDirectory_; }
  QComboBox& drvDrive() { return *drvDrive_; }
  QComboBox& cmbFileTypes() { return *cmbFileTypes_; }
  QPushButton& cmdOK() { return *cmdOK_; }
  QPushButton& cmdHelp() { return *cmdHelp_; }
  QPushButton& cmdCancel() { return *cmdCancel_; }

  // The drive that holds a path: the longest drive of the list that is the
  // path or one of its parent folders.
  QString DriveOf(const QString& path) const;

 signals:
  // Help or F1: the help file is to open at this context.
  void helpRequested(int context);

 public slots:
  void done(int result) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Load();
  void ListDrives();
  void cmbFileTypes_Click();
  void cmbFileTypes_Change(const QString& typed);
  void drvDrive_Change();
  void FileNameTypeAhead();
  void cmdOK_Click();
  void cmdHelp_Click();
  void cmdCancel_Click();
  void DeleteSelectedFile();
  // Why the path may not be taken for the task (0 when it may), the
  // error's number and text as the error trap records them.
  struct PathCheck {
    int number = 0;
    const char* message = "";
    bool exists = false;
  };
  PathCheck CheckPath(const QString& path) const;
  void AcceptPath();

  QString task_;
  std::string& game_file_name_;
  QString default_extension_ = ".sdk";

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  FolderList* dirDirectory_ = nullptr;
  QComboBox* drvDrive_ = nullptr;
  QLineEdit* txtFileName_ = nullptr;
  FileList* filFiles_ = nullptr;
  QComboBox* cmbFileTypes_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

// How callers use the dialog: the task, the three file types with type
// `first_type` chosen (kGameFilesType or kTextFilesType), help context 600,
// then the modal show. Returns Answer: 1 when FileDialogPath holds the
// accepted path (in "Save Game As" `game_file_name` too), 2 otherwise.
// The Help button opens the program's help at the context, or calls
// `show_help` instead when it is given.
int FileDialogProtocol(QWidget* owner, const QString& task, int first_type, std::string& game_file_name,
                       const std::function<void(QWidget&, int)>& show_help = {});

}  // namespace quill
