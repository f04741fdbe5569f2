// STUB: the Preset Grids, Grid and Colors pages; their controls and handlers are being written.
#include "config/configure.h"

namespace quill {

// Creates the controls of three pages with their captions, ranges and sizes, and sets no
// positions. The controls hang on the page surfaces, or on frames placed on them, so Qt destroys
// them along with the dialog. BuildFrame has to run first, because the page accessors return null
// until it has filled the pages array.
void frmConfigure::BuildPresetGridsPage() {
  for (int i = 0; i < 8; ++i) {
    picPresetGrid[i] = new SurfaceWidget(picTabPresetGrids());
    picPresetGrid[i]->SetSurfaceSize(i == 7 ? 129 : 130, i == 7 ? 129 : 130);
  }
}

void frmConfigure::BuildGridPage() {
  QWidget* page = picTabGrid();
  // Holds the addresses of the members, so that the loop below stores each new frame in its own
  // field. The captions follow the same order, and the controls further down need these frames as
  // parents.
  Frame** frames[6] = {&frame1G, &frame2G, &framePG, &frameEM, &frameEB, &frame3D};
  const char* captions[6] = {"Primary Grid Lines", "Secondary Grid Lines", "Pencilmark Grid", "Exterior Margins",
                             "Exterior 3D Border", "3D effects"};
  for (int i = 0; i < 6; ++i) {
    *frames[i] = new Frame(captions[i], page);
    (*frames[i])->resize(153, 113);
  }
  hsbPrimGridThick = new ScrollBar(Qt::Horizontal, 0, 50, 2, 10, frame1G);
  chk3DPrimGrid = new CheckBox("3D", frame1G);
  lblPrimGridThick = new Label("0", frame1G);
  hsbSecGridThick = new ScrollBar(Qt::Horizontal, 0, 50, 1, 10, frame2G);
  chk3DSecGrid = new CheckBox("3D", frame2G);
  lblSecGridThick = new Label("0", frame2G);
  hsbThicknessExt3dBorder = new ScrollBar(Qt::Horizontal, 0, 50, 1, 10, frameEB);
  lblThicknessExt3DBorder = new Label("0", frameEB);
  hsbExtMarginThickness = new ScrollBar(Qt::Horizontal, 0, 100, 1, 10, frameEM);
  lblExtMarginThickness = new Label("0", frameEM);
  chk3DExposedCells = new CheckBox(" Given cells", frame3D);
  chk3DUnknownCells = new CheckBox(" Unknown cells", frame3D);
  chk3DSelectedCells = new CheckBox(" Selected cells", frame3D);
  optPencilmarkGrid[0] = new OptionButton(" Variable", framePG);
  optPencilmarkGrid[1] = new OptionButton(" 3 X 3", framePG);
  chkPencilmarkGridLines = new CheckBox(" Use lines", framePG);
}

void frmConfigure::BuildColorsPage() {
  QWidget* page = picTabTableColors();
  for (int i = 0; i < 12; ++i) {
    optTableColors[i] = new OptionButton(QString::number(i), page);
    optTableColors[i]->resize(152, 25);
  }
  // One option is chosen from the start, matching ColorTarget, which begins at 0.
  optTableColors[0]->SetValue(true);
  picColorpal = new SurfaceWidget(page);
  picColorpal->SetSurfaceSize(147, 194);
  for (int i = 0; i < 3; ++i) {
    // The range 0..255 is that of one colour byte; the bars stand for red, green and blue in this
    // order.
    hsbColor[i] = new ScrollBar(Qt::Horizontal, 0, 255, 1, 10, page);
    hsbColor[i]->resize(147, 9);
  }
}

void frmConfigure::SetColorScrollbars() {}
void frmConfigure::picTabTableColors_Paint() {}
void frmConfigure::hsbExtMarginThickness_Change() {}

}  // namespace quill
