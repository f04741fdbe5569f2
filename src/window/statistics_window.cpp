/*
 * Shows two tables of solving figures, one for this session and one for all sessions, and can
 * clear them. The constructor builds every cell with the text "0" and keeps the labels in rows_;
 * Form_Load then places the window and has LoadStatisticsScreen fill them through FillTable. The
 * session's figures come from StatsSession in memory, the others from the statistics file, which
 * is read again on each load. The total row is computed here from the five levels and is not read
 * from the records.
 */
#include "window/statistics_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <filesystem>

#include "game/settings.h"
#include "platform/message_box.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

constexpr int kWidthTwips = 6510, kHeightTwips = 5340;
constexpr std::int32_t kGrey = 0xC0C0C0, kHeaderBlue = 0xFF8080, kWhite = 0xFFFFFF, kBlack = 0;
// The columns are 1440 twips apart but the cells 1455 wide, and the rows 240 apart but 255 high.
// The overlap of 15 twips, one pixel at 96 dpi, lets neighbouring frames share a line.
constexpr int kColumnLeft[4] = {360, 1800, 3240, 4680};  // twips, title column first
constexpr int kTableTop[2] = {240, 2520};                 // the heading's top, twips
constexpr const char* kTitles[6] = {"Easy", "Medium", "Hard", "Very Hard", "Extreme", "Total"};
constexpr const char* kHeaders[4] = {"Games", "Solved", "Best Time", "Avg Time"};
// The figure at k stands under kHeaders[k + 1], so the two arrays must keep the same order.
constexpr int kFigures[3] = {frmStatistics::kSolved, frmStatistics::kBestTime, frmStatistics::kAvgTime};

QLabel* CellLabel(QWidget* parent, const QString& text, QRect place, bool header) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setGeometry(place);
  label->setAutoFillBackground(true);
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(header);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(header ? kHeaderBlue : kWhite));
  palette.setColor(QPalette::WindowText, ToQColor(header ? kWhite : kBlack));
  label->setPalette(palette);
  return label;
}

QString TimeText(std::int64_t seconds) { return QString::fromStdString(StatsTimeText(seconds)); }

}  // namespace

// Hours are not padded, minutes and seconds are, and a space follows. For 3725: h = 1, m = 125 /
// 60 = 2, s = 3725 - 3600 - 120 = 5, giving "1:02:05 ".
std::string StatsTimeText(std::int64_t v) {
  const std::int64_t h = v / 3600, m = (v - 3600 * h) / 60, s = v - 3600 * h - 60 * m;
  auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(h) + ":" + two(m) + ":" + two(s) + " ";
}

frmStatistics::frmStatistics(QWidget* owner) : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Statistics");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
  SetFormBackground(*this, kGrey);
  QFont font("MS Sans Serif");
  font.setPointSizeF(13.5);
  setFont(font);

  for (int table = 0; table < 2; ++table) {
    const int top = kTableTop[table];
    auto* heading = new QLabel(table == kSession ? "This session" : "All Sessions", this);
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(TwipsGeometry(360, top, 5775, 375));
    for (int column = 0; column < 4; ++column)
      CellLabel(this, kHeaders[column], TwipsGeometry(kColumnLeft[column], top + 360, 1455, 255), true);
    for (int row = 0; row <= kTotalRow; ++row) {
      // The rows start 240 twips below the column headers. In the lower table the total row, row
      // 5, is at 2520 + 600 + 1200 = 4320 and ends at 4575, above the button at 4800.
      const int row_top = top + 600 + 240 * row;
      const bool total = row == kTotalRow;
      auto& labels = rows_[table][row];
      labels[kTitle] = CellLabel(this, kTitles[row], TwipsGeometry(kColumnLeft[0], row_top, 1455, 255), total);
      for (int k = 0; k < 3; ++k)
        labels[kFigures[k]] = CellLabel(this, "0", TwipsGeometry(kColumnLeft[k + 1], row_top, 1455, 255), total);
    }
  }
  cmdClearStats_ = new QPushButton("&Clear", this);
  cmdClearStats_->setGeometry(TwipsGeometry(2520, 4800, 1455, 375));
  QFont button_font("Arial");
  button_font.setPointSizeF(9);
  button_font.setBold(true);
  cmdClearStats_->setFont(button_font);
  connect(cmdClearStats_, &QPushButton::clicked, this, &frmStatistics::cmdClearStats_Click);
  Form_Load();
}

// Only left and top come from the settings. The size is the window's own fixed one, passed in
// locals, so nothing about it is stored.
void frmStatistics::Form_Load() {
  std::int32_t width = PixelsToTwips(this->width()), height = PixelsToTwips(this->height());
  PlaceFormOnScreen(*this, StatisticsLeft, StatisticsTop, width, height);
  StatisticsOpen = -1;
  LoadStatisticsScreen();
}

// Without a statistics file neither table is filled, and both keep the texts they have, "0" in a
// new window. With one, StatsAll is replaced by what the file holds.
void frmStatistics::LoadStatisticsScreen() {
  std::error_code error;  // a link to itself cannot be followed: taken as no file
  if (!std::filesystem::exists(AppFolder + kStatsFileName, error)) return;
  FillTable(kSession, StatsSession);
  StatsAll = ReadStatsFile(AppFolder);
  FillTable(kAllSessions, StatsAll);
}

// A time of 0 counts as no time: it leaves its label unchanged and takes no part in the best
// total.
void frmStatistics::FillTable(Table table, const StatsRecord& record) {
  auto& rows = rows_[table];
  // In 64 bits: the products of average and count overflow 32 bits after a
  // few thousand long games.
  std::int64_t solved = 0, weighted = 0;
  std::int32_t best = 0;
  for (int row = 0; row < 5; ++row) {
    const StatsEntry& e = record[row];
    rows[row][kSolved]->setText(QString::number(e.Solved));
    if (e.BestTime > 0) rows[row][kBestTime]->setText(TimeText(e.BestTime));
    if (e.AvgTime > 0) rows[row][kAvgTime]->setText(TimeText(e.AvgTime));
    solved += e.Solved;
    // Each average is weighted by its number of solved games. Two games averaging 100 s and one of
    // 400 s give 600 / 3 = 200 s, shown as "0:03:20 ", not the 250 s of a plain mean.
    weighted += std::int64_t{e.AvgTime} * e.Solved;
    // Here best == 0 means none found yet, so the first positive time is taken and later ones only
    // if shorter.
    if (e.BestTime > 0 && (best == 0 || e.BestTime < best)) best = e.BestTime;
  }
  auto& total = rows[kTotalRow];
  total[kSolved]->setText(QString::number(solved));
  total[kBestTime]->setText(best > 0 ? TimeText(best) : QString("0"));
  // Guards the division: with nothing solved the average keeps its old text. Otherwise the mean is
  // rounded to whole seconds; in the default rounding mode a half goes to the even neighbour, so
  // 200.5 becomes 200.
  if (solved > 0) {
    const double mean = static_cast<double>(weighted) / static_cast<double>(solved);
    total[kAvgTime]->setText(mean > 0 ? TimeText(static_cast<std::int64_t>(std::nearbyint(mean))) : QString("0"));
  }
}

// Any answer but Yes leaves everything as it was, and No is the default button.
void frmStatistics::cmdClearStats_Click() {
  if (MsgBox("Are you sure you want to clear your statistics?", kMbYesNo | kMbQuestion | kMbDefaultButton2,
             kProgramName, this) != kIdYes)
    return;
  for (auto& table : rows_)
    for (auto& row : table)
      for (const Figure f : {kSolved, kBestTime, kAvgTime}) row[f]->setText("0");
  ResetStatsSession();
  const std::filesystem::path file = AppFolder + kStatsFileName;
  std::error_code error;
  // A file that does not exist is no failure. The message appears only when the file is there and
  // remove returns false; the error code overloads report this without throwing.
  if (std::filesystem::exists(file, error) && !std::filesystem::remove(file, error))
    MsgBox("The statistics file could not be deleted:\r" + file.string(), kMbOk | kMbExclamation, kProgramName,
           this);
}

void frmStatistics::CloseForm() {
  if (isMinimized()) return;
  StoreFormPlace(*this, StatisticsLeft, StatisticsTop);
}

// The position is stored and the open flag cleared before closed() is emitted; deletion follows
// through WA_DeleteOnClose.
void frmStatistics::closeEvent(QCloseEvent* event) {
  CloseForm();
  StatisticsOpen = 0;
  emit closed();
  event->accept();
}

// Only the form's edge is drawn here; the labels and the button are child widgets and paint
// themselves.
void frmStatistics::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawFormEdge(p);
}

}  // namespace quill
