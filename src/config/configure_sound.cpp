// STUB: the Sound and Coordinates pages; their controls and handlers are being written.
#include "config/configure.h"

namespace quill {

void frmConfigure::BuildSoundPage() {
  SurfaceWidget* page = picTabSound();
  page->SetSurfaceSize(313, 129);
  cmdTestAlert = new CommandButton("Alert", page);
  cmdTestWin = new CommandButton("Win", page);
  cmdTestAnnouncer = new CommandButton("Announcer", page);
  cmdTestClicks = new CommandButton("Cell Clicks", page);
  cmbSoundAlert = new ComboBox(page);
  cmbSoundWin = new ComboBox(page);
  cmbSoundAnnouncer = new ComboBox(page);
  cmbDiceSound = new ComboBox(page);
  for (int i = 0; i < 4; ++i) hsbVolume[i] = new ScrollBar(Qt::Horizontal, 0, 255, 1, 20, page, false);
  chkDisableAllSound = new CheckBox(" Disable all game sounds", page);
}

void frmConfigure::BuildCoordinatesPage() {
  SurfaceWidget* page = picTabCoordinates();
  page->SetSurfaceSize(399, 536);
  frameCol = new Frame("Column", page);
  frameRow = new Frame("Row", page);
  frameSeparator = new Frame("Separator", page);
  frameBrackets = new Frame("Brackets", page);
  frameCol->setGeometry(0, 0, 81, 153);
  frameRow->setGeometry(0, 1, 81, 153);
  frameSeparator->setGeometry(0, 1, 81, 153);
  frameBrackets->setGeometry(0, 1, 81, 153);
  for (int i = 0; i < 5; ++i) optColumnFormat[i] = new OptionButton(QString::number(i), frameCol);
  for (int i = 0; i < 5; ++i) optRowFormat[i] = new OptionButton(QString::number(i), frameRow);
  for (int i = 0; i < 4; ++i) optCoordSeparator[i] = new OptionButton(QString::number(i), frameSeparator);
  for (int i = 0; i < 5; ++i) optCoordBrackets[i] = new OptionButton(QString::number(i), frameBrackets);
  cmdCoordFirst = new CommandButton("Switch Order", page);
  cmdCoordFirst->setGeometry(0, 169, 113, 25);
}

void frmConfigure::picTabCoordinates_Paint() {}

}  // namespace quill
