// The about box: the program's name and version between two miniature grids
// whose cells change colour ten times a second. Esc or Play closes it;
// Ctrl+Alt+E shows the last recorded error.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace quill {

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  // `random` gives values in [0, 1) for the cell colours; `main` is the window it centres on.
  frmAbout(QWidget* main, std::function<double()> random);

  // The 18 cell colours of the last tick, left grid first, each grid column by column.
  const std::array<std::int32_t, 18>& CellColors() const { return cells_; }
  QTimer& Timer1() { return timer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Timer1_Timer();
  void Form_Load(QWidget* main);

  std::function<double()> random_;
  std::array<std::int32_t, 18> cells_{};
  QTimer timer_;
  QLabel* Label1 = nullptr;
  QLabel* lblVersion = nullptr;
  QPushButton* cmdAboutOK = nullptr;
};

// The box's top-left (twips) centred on the main window and kept on the screen.
QPoint AboutBoxPlace(QRect main_twips, QSize box_twips, int client_height_pixels, QSize screen_twips);

}  // namespace quill
