// The Grid page: line and border thicknesses, 3-D drawing of lines and
// cells, and the pencil-mark layout. Every change is stored at once and the
// board follows it.
#include <QWidget>
#include <cstdlib>

#include "config/configure.h"
#include "game/settings.h"
#include "window/main_window.h"

namespace quill {
namespace {

// Places the "Thickness" caption, the bar and its value label in a frame.
void PlaceThickness(Frame& frame, ScrollBar& bar, Label& value) {
  auto* caption = new Label("Thickness", &frame);
  Place(*caption, 14, 24, 120, 16);
  Place(bar, 14, 42, 125, 17);
  Place(value, 14, 63, 60, 16);
}

}  // namespace

// The frames get their size here but no position: LayoutPage moves them each time the page is laid
// out. Form_Load later fills the controls from the settings.
void frmConfigure::BuildGridPage() {
  QWidget* page = picTabGrid();
  // Holds the addresses of the frame members, so the loop can fill them; the order must match the
  // captions beside it.
  Frame** frames[6] = {&frame1G, &frame2G, &framePG, &frameEM, &frameEB, &frame3D};
  const char* captions[6] = {"Primary Grid Lines", "Secondary Grid Lines", "Pencilmark Grid", "Exterior Margins",
                             "Exterior 3D Border", "3D effects"};
  // All six frames share one size, 153 by 113, and LayoutPage counts on it: its 339 for the narrow
  // arrangement is three frame heights.
  for (int i = 0; i < 6; ++i) {
    *frames[i] = new Frame(captions[i], page);
    (*frames[i])->resize(153, 113);
  }
  hsbPrimGridThick = new ScrollBar(Qt::Horizontal, 0, 50, 2, 10, frame1G);
  lblPrimGridThick = new Label("0", frame1G);
  PlaceThickness(*frame1G, *hsbPrimGridThick, *lblPrimGridThick);
  chk3DPrimGrid = new CheckBox("3D", frame1G);
  Place(*chk3DPrimGrid, 14, 84, 60, 20);

  hsbSecGridThick = new ScrollBar(Qt::Horizontal, 0, 50, 1, 10, frame2G);
  lblSecGridThick = new Label("0", frame2G);
  PlaceThickness(*frame2G, *hsbSecGridThick, *lblSecGridThick);
  chk3DSecGrid = new CheckBox("3D", frame2G);
  Place(*chk3DSecGrid, 14, 84, 60, 20);

  hsbThicknessExt3dBorder = new ScrollBar(Qt::Horizontal, 0, 50, 1, 10, frameEB);
  lblThicknessExt3DBorder = new Label("0", frameEB);
  PlaceThickness(*frameEB, *hsbThicknessExt3dBorder, *lblThicknessExt3DBorder);

  hsbExtMarginThickness = new ScrollBar(Qt::Horizontal, 0, 100, 1, 10, frameEM);
  lblExtMarginThickness = new Label("0", frameEM);
  PlaceThickness(*frameEM, *hsbExtMarginThickness, *lblExtMarginThickness);

  chk3DExposedCells = new CheckBox(" Given cells", frame3D);
  chk3DUnknownCells = new CheckBox(" Unknown cells", frame3D);
  chk3DSelectedCells = new CheckBox(" Selected cells", frame3D);
  Place(*chk3DExposedCells, 14, 26, 130, 20);
  Place(*chk3DUnknownCells, 14, 52, 130, 20);
  Place(*chk3DSelectedCells, 14, 78, 130, 20);

  optPencilmarkGrid[0] = new OptionButton(" Variable", framePG);
  optPencilmarkGrid[1] = new OptionButton(" 3 X 3", framePG);
  chkPencilmarkGridLines = new CheckBox(" Use lines", framePG);
  Place(*optPencilmarkGrid[0], 14, 26, 130, 20);
  Place(*optPencilmarkGrid[1], 14, 50, 130, 20);
  Place(*chkPencilmarkGridLines, 14, 80, 130, 20);

  // Each handler keeps its own copy of the pointer, since the loop variable is gone by the time
  // the bar moves.
  for (ScrollBar* bar : {hsbPrimGridThick, hsbSecGridThick, hsbThicknessExt3dBorder})
    bar->Change = [this, bar] { hsbThickness_Change(bar); };
  hsbExtMarginThickness->Change = [this] { hsbExtMarginThickness_Change(); };
  for (CheckBox* box : {chk3DPrimGrid, chk3DSecGrid, chk3DExposedCells, chk3DUnknownCells, chk3DSelectedCells})
    box->Click = [this, box] { chk3D_Click(box); };
  for (int i = 0; i < 2; ++i) optPencilmarkGrid[i]->Click = [this, i] { optPencilmarkGrid_Click(i); };
  chkPencilmarkGridLines->Click = [this] { chkPencilmarkGridLines_Click(); };
}

void frmConfigure::hsbExtMarginThickness_Change() { hsbThickness_Change(hsbExtMarginThickness); }

// Serves all four thickness bars: the bar's address picks the value label and the setting that
// belong to it, and a bar that matches none is ignored.
void frmConfigure::hsbThickness_Change(ScrollBar* bar) {
  Label* label = nullptr;
  std::int32_t* setting = nullptr;
  if (bar == hsbPrimGridThick) {
    label = lblPrimGridThick;
    setting = &PrimGridThick;
  } else if (bar == hsbSecGridThick) {
    label = lblSecGridThick;
    setting = &SecGridThick;
  } else if (bar == hsbThicknessExt3dBorder) {
    label = lblThicknessExt3DBorder;
    setting = &ExtBorderThick;
  } else if (bar == hsbExtMarginThickness) {
    label = lblExtMarginThickness;
    setting = &ExtMarginThick;
  } else {
    return;
  }
  // The label is set before the checks below, so it follows the bar even when nothing is stored.
  // During Form_Load this is what replaces the initial "0" with the loaded thickness.
  label->SetCaption(QString::number(bar->value()));
  if (Loading != 0 || Updating != 0) return;
  if (SearchRunning()) {
    // The board is not laid out under a running search: the bar goes back.
    const std::int32_t was_updating = Updating;
    // Putting the bar back raises this handler again. With Updating set, that inner call corrects
    // the label and stops there, instead of entering this branch a second time.
    Updating = -1;
    // A setting outside the bar's range is refused, and the bar then goes to its minimum; the
    // setting itself stays as it was.
    if (!bar->SetValue(*setting)) bar->SetValue(bar->minimum());
    Updating = was_updating;
    return;
  }
  *setting = bar->value();
  // A thickness changes where the cells lie, so the board is laid out before it is drawn. The 3-D
  // and pencil-mark handlers only draw.
  main().LayoutBoard();
  main().DrawBoard();
  main().Refresh();
}

// Stores one 3-D flag as -1 for on and 0 for off, the form in which SetCheck reads it back at the
// next load.
void frmConfigure::chk3D_Click(CheckBox* box) {
  if (Loading != 0 || Updating != 0) return;
  std::int32_t* setting = box == chk3DPrimGrid        ? &Grid3DPrim
                          : box == chk3DSecGrid       ? &Grid3DSec
                          : box == chk3DExposedCells  ? &Cells3DGiven
                          : box == chk3DUnknownCells  ? &Cells3DUnknown
                          : box == chk3DSelectedCells ? &Cells3DSelected
                                                      : nullptr;
  if (!setting) return;
  *setting = box->Value() == 1 ? -1 : 0;
  main().DrawBoard();  // draws nothing while a search runs
}

// The button's index is itself the stored value: 0 for " Variable", 1 for " 3 X 3". Form_Load
// selects the button by the same number, so the order of the buttons must not change.
void frmConfigure::optPencilmarkGrid_Click(int index) {
  if (Loading != 0 || index < 0 || index > 1) return;
  PencilmarkLayout = index;
  main().DrawBoard();
}

// While Loading is set the tick comes from the setting itself, so there is nothing to store or
// draw.
void frmConfigure::chkPencilmarkGridLines_Click() {
  if (Loading != 0) return;
  PencilmarkLines = chkPencilmarkGridLines->Value() == 1 ? -1 : 0;
  main().DrawBoard();
}

}  // namespace quill
