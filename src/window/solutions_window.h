// The solutions window: the count of the last listing and its solutions, one
// line of 81 digits or one boxed 9 x 9 grid each, saved as a text file
// through the file dialog. While solutions are listed, a click on the window
// or a key in its text box offers to stop; closing it stops the listing.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quill {

// Every whole group of 81 digits and CR LF; a shorter rest is left out.
std::string SolutionsLineLayout(const std::string& solutions);
// Each solution as 13 lines of 25 characters (borders and rows of three
// boxes), then an empty line; lines end in CR LF.
std::string SolutionsGridLayout(const std::string& solutions);

class frmSolutions : public QWidget {
  Q_OBJECT

 public:
  // Loads the window: places it at SolutionsLeft/Top/Width/Height, selects
  // the layout of SolutionsFormat and sets SolutionsOpen. `game_file_name` is
  // the current game's file name, which the file dialog's Delete key compares with.
  explicit frmSolutions(std::string& game_file_name, QWidget* owner = nullptr);

  // The count label and the text from SolutionCount, SolutionsText and SolutionsFormat.
  void ShowSolutions();
  // Keeps the window's left and top in SolutionsLeft and SolutionsTop unless it is minimized.
  void CloseForm();

  QLabel& lblNumSolutions() { return *lblNumSolutions_; }
  QRadioButton& optSolutionsFormat(int index) { return *optSolutionsFormat_[index]; }
  QPushButton& cmdSaveAsTextFile() { return *cmdSaveAsTextFile_; }
  QPlainTextEdit& txtSolutions() { return *txtSolutions_; }
  // The text box's whole text, lines ended by CR LF.
  std::string SolutionsWindowText() const;

  // Answers the file dialog's Help button, when set.
  std::function<void(QWidget&, int)> show_help;

 signals:
  // The user closed the window; it is deleted afterwards.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Load();
  void optSolutionsFormat_Click(int index);
  void cmdSaveAsTextFile_Click();
  // Whether a listing of solutions runs; if so, offers to stop it.
  bool OfferToStopListing();

  std::string& game_file_name_;
  QRadioButton* optSolutionsFormat_[2] = {};
  QPushButton* cmdSaveAsTextFile_ = nullptr;
  QLabel* lblNumSolutions_ = nullptr;
  QPlainTextEdit* txtSolutions_ = nullptr;
};

}  // namespace quill
