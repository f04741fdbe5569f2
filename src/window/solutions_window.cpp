/*
 * Turns the digits of the listed solutions into text in one of two layouts, shows it and writes it
 * to a file. The window keeps no solutions itself: ShowSolutions rebuilds the label and the text
 * box from SolutionCount, SolutionsText and SolutionsFormat, and a change of layout runs it again.
 * Place, size, layout and open state are globals as well, so they outlast the window, which
 * deletes itself on closing. Setting Searching to 0 is how the window asks a running listing to
 * stop.
 */
#include "window/solutions_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>

#include "engine/generator.h"
#include "engine/solver.h"
#include "game/dialog_state.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "platform/units.h"
#include "window/file_dialog.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

constexpr int kDesignWidthTwips = 3900, kDesignHeightTwips = 5115;
// The least inside size that still shows a few lines of the solutions; the
// window goes no smaller.
constexpr QSize kSmallest(100, 150);
constexpr std::int32_t kGrey = 0xC0C0C0;
// 25 characters before the CR LF, the width of a digit row in SolutionsGridLayout; change both
// together.
constexpr const char* kBorderLine = "+-------+-------+-------+\r\n";

QFont Font(const char* face, double points) {
  QFont font(face);
  font.setPointSizeF(points);
  return font;
}

}  // namespace

std::string SolutionsLineLayout(const std::string& solutions) {
  std::string out;
  for (std::size_t at = 0; at + 81 <= solutions.size(); at += 81) out += solutions.substr(at, 81) + "\r\n";
  return out;
}

// The index counts from 1, so a border comes before digits 1, 28 and 55 and a bar before digits 1,
// 4, 7 and so on. Each box adds "| " and three digits with a space after each, 8 characters, so a
// row is 3 * 8 + 1 = 25 wide. Digit 81 adds the closing border and the empty line.
std::string SolutionsGridLayout(const std::string& solutions) {
  std::string out;
  for (std::size_t i = 1; i <= solutions.size(); ++i) {
    if ((i - 1) % 27 == 0) out += kBorderLine;
    if ((i - 1) % 3 == 0) out += "| ";
    out += solutions[i - 1];
    out += ' ';
    if (i % 9 == 0) out += "|\r\n";
    if (i % 81 == 0) out += std::string(kBorderLine) + "\r\n";
  }
  return out;
}

// The file name is held by reference, so the string must outlive the window. Form_Load comes last
// because it needs the finished controls.
frmSolutions::frmSolutions(std::string& game_file_name, QWidget* owner)
    : QWidget(owner, Qt::Window), game_file_name_(game_file_name) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Solutions");
  SetFormBackground(*this, kGrey);
  setFont(Font("Arial", 8.25));

  const char* captions[2] = {" 1-81", " 9 x 9"};
  for (int i = 0; i < 2; ++i) {
    optSolutionsFormat_[i] = new QRadioButton(captions[i], this);
    optSolutionsFormat_[i]->setGeometry(TwipsGeometry(240, 120 + 300 * i, 975, 255));
    // Switching the layout toggles both buttons; the one going off is ignored, so the text is
    // rebuilt once.
    connect(optSolutionsFormat_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) optSolutionsFormat_Click(i);
    });
  }
  cmdSaveAsTextFile_ = new QPushButton("Save as text file", this);
  cmdSaveAsTextFile_->setGeometry(TwipsGeometry(1440, 180, 1455, 375));
  connect(cmdSaveAsTextFile_, &QPushButton::clicked, this, &frmSolutions::cmdSaveAsTextFile_Click);
  lblNumSolutions_ = new QLabel("No solutions", this);
  lblNumSolutions_->setTextFormat(Qt::PlainText);
  lblNumSolutions_->setFont(Font("Arial", 12));
  lblNumSolutions_->setGeometry(TwipsGeometry(240, 720, 2655, 255));
  txtSolutions_ = new QPlainTextEdit(this);
  txtSolutions_->setFont(Font("Courier New", 8.25));
  txtSolutions_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtSolutions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtSolutions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtSolutions_->setGeometry(TwipsGeometry(240, 1200, 3375, 3615));
  txtSolutions_->installEventFilter(this);

  setMinimumSize(kSmallest);
  resize(TwipsToPixels(kDesignWidthTwips), TwipsToPixels(kDesignHeightTwips));
  Form_Load();
}

// Checking a button fires its toggled handler, which writes 0 or 1 back to SolutionsFormat and
// fills the window. A stored 7 therefore becomes 1.
void frmSolutions::Form_Load() {
  PlaceFormOnScreen(*this, SolutionsLeft, SolutionsTop, SolutionsWidth, SolutionsHeight);
  // A damaged settings file may hold another value: the grids are the default.
  optSolutionsFormat_[SolutionsFormat == 0 ? 0 : 1]->setChecked(true);
  SolutionsOpen = -1;
}

void frmSolutions::ShowSolutions() {
  txtSolutions_->clear();
  lblNumSolutions_->setText(QString::fromStdString(SolutionsCountCaption(SolutionCount)));
  const std::string text = SolutionsFormat == 0 ? SolutionsLineLayout(SolutionsText) : SolutionsGridLayout(SolutionsText);
  // The text box gets bare LF line ends; SolutionsWindowText puts the CR back for the file.
  txtSolutions_->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
}

std::string frmSolutions::SolutionsWindowText() const {
  return txtSolutions_->toPlainText().replace('\n', "\r\n").toStdString();
}

void frmSolutions::optSolutionsFormat_Click(int index) {
  SolutionsFormat = index;
  ShowSolutions();
}

void frmSolutions::cmdSaveAsTextFile_Click() {
  if (FileDialogProtocol(this, kSaveSolutionsTask, kTextFilesType, game_file_name_, show_help) != kIdOk) return;
  // Written whole or not at all: a failed write leaves any old file as it was.
  QSaveFile file(QString::fromStdString(FileDialogPath));
  const QByteArray bytes = QByteArray::fromStdString(SolutionsWindowText() + "\r\n");
  // The tests run in this order: commit, which puts the new file in place, is reached only after a
  // complete write.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    MsgBox("The solutions could not be saved in:\r" + FileDialogPath, kMbOk | kMbExclamation, kProgramName, this);
  }
}

// True means that a listing was running when called, whatever the user answers. No is the default
// button, so a stray Return lets the listing go on.
bool frmSolutions::OfferToStopListing() {
  if (Searching == 0 || SearchKind != kSearchListing) return false;
  if (MsgBox("Would you like to stop searching?", kMbYesNo | kMbQuestion | kMbDefaultButton2, kProgramName, this) ==
      kIdYes)
    Searching = 0;
  return true;
}

void frmSolutions::mousePressEvent(QMouseEvent* event) {
  OfferToStopListing();
  QWidget::mousePressEvent(event);
}

// The filter sees a key before the text box does. During a listing the key is swallowed, even when
// the user chooses to continue; at other times it passes through.
bool frmSolutions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSolutions_ && event->type() == QEvent::KeyPress && OfferToStopListing()) return true;
  return QWidget::eventFilter(watched, event);
}

void frmSolutions::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  // The tests keep the new size from going negative. At 15 twips a pixel the design size of 260 x
  // 341 gives a box of 225 x 241, just as the constructor sets it.
  if (width() > 34) txtSolutions_->resize(width() - 35, txtSolutions_->height());
  if (height() > 99) txtSolutions_->resize(txtSolutions_->width(), height() - 100);
  // The inside size, which the next showing restores.
  SolutionsWidth = PixelsToTwips(width());
  SolutionsHeight = PixelsToTwips(height());
}

// A minimized window has no useful position, so the values stored earlier stay.
void frmSolutions::CloseForm() {
  if (isMinimized()) return;
  StoreFormPlace(*this, SolutionsLeft, SolutionsTop);
}

void frmSolutions::closeEvent(QCloseEvent* event) {
  // A listing has nowhere left to show its solutions: stop it.
  if (Searching != 0 && SearchKind == kSearchListing) Searching = 0;
  // The place and the open flag are settled before closed() is emitted, so its receivers find them
  // up to date.
  CloseForm();
  SolutionsOpen = 0;
  emit closed();
  event->accept();
}

}  // namespace quill
