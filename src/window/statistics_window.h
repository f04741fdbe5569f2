// The statistics window: games solved, best and average time per difficulty
// and in total, for this session (StatsSession) and all sessions
// ("stats.sdu"); Clear wipes both.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "game/stats.h"

class QLabel;
class QPushButton;

namespace quill {

// "h:mm:ss " of a time of whole seconds (0 or more), the hours unbounded.
std::string StatsTimeText(std::int64_t seconds);

class frmStatistics : public QWidget {
  Q_OBJECT

 public:
  // The tables and their rows: 0 Easy .. 4 Extreme, 5 Total.
  enum Table { kSession = 0, kAllSessions = 1 };
  static constexpr int kTotalRow = 5;
  // The figures of a row, as its label array's elements.
  enum Figure { kTitle = 0, kSolved = 2, kBestTime = 3, kAvgTime = 4 };

  // Loads the window: places it at StatisticsLeft/Top, sets StatisticsOpen
  // and fills the tables.
  explicit frmStatistics(QWidget* owner = nullptr);

  // Keeps the window's left and top in StatisticsLeft and StatisticsTop unless it is minimized.
  void CloseForm();
  // Fills both tables from StatsSession and "stats.sdu" in AppFolder; without
  // the file nothing changes.
  void LoadStatisticsScreen();

  // lblEasySession .. lblTotalSession and lblEasyTotal .. lblTotalTotal, element `figure`.
  QLabel& Label(Table table, int row, Figure figure) { return *rows_[table][row][figure]; }
  QPushButton& cmdClearStats() { return *cmdClearStats_; }

 signals:
  // The user closed the window; it is deleted afterwards.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Load();
  void FillTable(Table table, const StatsRecord& record);
  void cmdClearStats_Click();

  // [table][row 0..5][element 0, 2, 3, 4; 1 unused]
  std::array<std::array<std::array<QLabel*, 5>, 6>, 2> rows_{};
  QPushButton* cmdClearStats_ = nullptr;
};

}  // namespace quill
