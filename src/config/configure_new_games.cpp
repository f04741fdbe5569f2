// STUB: the New Games page; its controls and handlers are being written.
#include "config/configure.h"

namespace quill {

void frmConfigure::BuildNewGamesPage() {
  QWidget* page = picTabNewGame();
  frameDifficulty = new Frame("Difficulty", page);
  frameDifficulty->resize(113, 153);
  for (int i = 1; i <= 5; ++i) chkDifficulty[i] = new CheckBox(QString(" Level %1").arg(i), frameDifficulty);
  txtMinNumGivens = new TextBox("17", page, 2);
  txtMinNumGivens->resize(25, 22);
  txtMaxNumGivens = new TextBox("40", page, 2);
  txtMaxNumGivens->resize(25, 22);
  lblMinNumGivens = new Label("Min # givens", page);
  lblMinNumGivens->resize(105, 22);
  lblMaxNumGivens = new Label("Max # givens", page);
  lblMaxNumGivens->resize(105, 22);
  frameExposures = new Frame("Given cell exposures", page);
  frameExposures->resize(249, 265);
  for (int i = 0; i < 10; ++i) optRevealPattern[i] = new OptionButton(QString::number(i), frameExposures);
  chkFillPMs = new CheckBox(" Fill unknown cells with pencilmarks", page);
  chkFillPMs->resize(281, 17);
  chkApplySolveLogic = new CheckBox(" Apply selected \"Solve\" logic", page);
  chkApplySolveLogic->resize(297, 17);
}

}  // namespace quill
