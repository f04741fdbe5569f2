// The Print page: its controls at their design places and start states, the
// size and place boxes that keep the board's aspect or fill the page, and
// the preview of the printable area. The preview is composed in the main
// window's hidden canvas picPrint and reaches the preview in one copy, by
// the page's handlers, the board painter, and whenever the preview is shown.
#include <QEvent>
#include <algorithm>
#include <cmath>

#include "config/board_style.h"
#include "config/configure.h"
#include "config/configure_page_helpers.h"
#include "config/print_layout.h"
#include "config/print_renderer.h"
#include "engine/util.h"
#include "game/settings.h"
#include "platform/surface.h"
#include "window/main_window.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;

TextBox* NumberBox(const QString& text, QWidget* parent, int left, int top, int max_length) {
  auto* box = new TextBox(text, parent, max_length);
  Place(*box, left, top, 49, 22);
  return box;
}

bool Usable(double v) { return std::isfinite(v) && v > 0; }

// Whether the start-up found a printer: without its printable area there is
// no page to fit or centre on.
bool HavePrintableArea() { return Usable(PrintableWidth) && Usable(PrintableHeight); }

// The number a box holds once the page has written `value` into it.
double Written(double value) { return NumericValue(TwoDecimals(value)); }

// Whether a width and a height keep the board's aspect r as this page writes
// sizes: one of them is what carrying the other over by r writes. Carrying
// such a pair over again would only move it by a rounding, each time.
bool KeepsAspect(double w, double h, double r) { return Written(w * r) == h || Written(h / r) == w; }

// Writes a box's number again in the page's format, when that keeps the number.
void Reformat(TextBox& box) {
  const double value = box.Number();
  if (Written(value) == value) box.SetText(TwoDecimals(value));
}

}  // namespace

// Empty boards in the current style in every slot of the chosen layout,
// laid out on the preview as on the printable area.
void frmConfigure::DrawNewGamesPreview() {
  Surface& canvas = main_.board().print();
  DrawPrintBoard(canvas, main_.board().texture(), false);
  Surface& preview = picPrintPreview->surface();
  const PageSlots places = LayOutPage(PrintLayout(cmbGamesPerPage->ListIndex()), preview.Width(), preview.Height());
  for (int k = 0; k < places.Count(); ++k)
    StretchBlt(preview, places.Left(k), places.Top(k), places.side, places.side, canvas);
}

// "0.0#": rounded to two decimals (halves to even), one or two of them shown.
QString TwoDecimals(double value) {
  const double hundredths = RoundHalfEven(value * 100);
  QString text = QString::number(hundredths / 100, 'f', 2);
  if (text.endsWith('0')) text.chop(1);
  if (text == "-0.0") text = "0.0";
  return text;
}

// "#.0": one decimal, no leading zero below 1.
QString OneDecimal(double value) {
  QString text = QString::number(RoundHalfEven(value * 10) / 10, 'f', 1);
  if (text.startsWith("0.")) text.remove(0, 1);
  if (text.startsWith("-0.")) text.remove(1, 1);
  return text;
}

void frmConfigure::BuildPrintPage() {
  QWidget* page = picTabPrint();
  picPrintPreview = new SurfaceWidget(page);
  picPrintPreview->surface().SetBackColor(kWhite);
  picPrintPreview->SetSurfaceSize(233, 297);
  picPrintPreview->surface().Clear();
  picPrintPreview->surface().SetFontBold(true);
  // The preview's paint handler runs whenever the preview comes into view:
  // with the page, or with the dialog. What it composes stays on the
  // surface, which the preview's own paint event only shows.
  new EventHook(*picPrintPreview, [this](QEvent& event) {
    if (event.type() == QEvent::Show) picPrintPreview_Paint();
    return false;
  });
  lblPrintableArea = new Label("Printable area", page, Qt::AlignHCenter | Qt::AlignTop);
  lblPrintableArea->resize(233, 17);

  Frame2 = new Frame("", page);
  Frame2->resize(137, 65);
  optPrintGame[0] = new OptionButton(" Current game", Frame2);
  Place(*optPrintGame[0], 8, 14, 121, 20);
  optPrintGame[1] = new OptionButton(" New game(s)", Frame2);
  Place(*optPrintGame[1], 8, 38, 121, 20);
  optPrintGame[0]->SetValue(true);

  Frame3 = new Frame("", page);
  Frame3->resize(137, 217);
  chkAspect = new CheckBox(" Maintain aspect", Frame3);
  Place(*chkAspect, 8, 14, 125, 17);
  chkFullPage = new CheckBox(" Fit to full page", Frame3);
  Place(*chkFullPage, 8, 36, 125, 17);
  PlacedLabel("Width", Frame3, 8, 66, 60);
  txtPrintWidth = NumberBox("4", Frame3, 72, 64, 6);
  PlacedLabel("Height", Frame3, 8, 94, 60);
  txtPrintHeight = NumberBox("4", Frame3, 72, 92, 6);
  chkPrintCenter = new CheckBox(" Center on page", Frame3);
  Place(*chkPrintCenter, 8, 126, 125, 17);
  PlacedLabel("Left", Frame3, 8, 156, 60);
  txtPrintLeft = NumberBox("0", Frame3, 72, 154, 6);
  PlacedLabel("Top", Frame3, 8, 184, 60);
  txtPrintTop = NumberBox("0", Frame3, 72, 182, 6);

  Frame1 = new Frame("", page);
  Frame1->resize(137, 217);
  Frame1->hide();
  PlacedLabel("# of pages", Frame1, 8, 18, 80);
  txtNumPages = new TextBox("1", Frame1, 2);
  Place(*txtNumPages, 96, 16, 33, 22);
  cmbGamesPerPage = new ComboBox(Frame1);
  Place(*cmbGamesPerPage, 8, 48, 121, 22);
  lblNumGames = PlacedLabel("# of games", Frame1, 8, 82, 121, 17, Qt::AlignHCenter | Qt::AlignVCenter);
  chkIncludeSolutions = new CheckBox(" Include solutions", Frame1);
  Place(*chkIncludeSolutions, 8, 112, 125, 17);
  chkGreyScale = new CheckBox(" Print in greyscale", Frame1);
  Place(*chkGreyScale, 8, 136, 125, 17);
  chkGreyScale->hide();

  cmdPrint = new CommandButton("Print", page);
  cmdPrint->resize(81, 25);

  for (TextBox* box : {txtPrintWidth, txtPrintHeight, txtPrintLeft, txtPrintTop}) MakeNumericBox(*box, 3, true);
  MakeNumericBox(*txtNumPages, 0, false);
  chkAspect->Click = [this] { chkAspect_Click(); };
  chkFullPage->Click = [this] { chkFullPage_Click(); };
  chkPrintCenter->Click = [this] { chkPrintCenter_Click(); };
  chkGreyScale->Click = [this] { PrintGreyScale = -chkGreyScale->Value(); };
  chkIncludeSolutions->Click = [this] { IncludeSolutions = -chkIncludeSolutions->Value(); };
  for (OptionButton* option : optPrintGame) option->Click = [this] { optPrintGame_Click(); };
  cmbGamesPerPage->Click = [this] { cmbGamesPerPage_Click(); };
  txtNumPages->Change = [this] { txtNumPages_Change(); };
  txtPrintWidth->Change = [this] { txtPrintSize_Change(false); };
  txtPrintHeight->Change = [this] { txtPrintSize_Change(true); };
  txtPrintLeft->Change = [this] { txtPrintPlace_Change(); };
  txtPrintTop->Change = [this] { txtPrintPlace_Change(); };
  cmdPrint->Click = [this] { cmdPrint_Click(); };
}

// The board's height over its width; false while the board image has no
// size yet (a dialog that loads before the main window's first layout), and
// the fits are then skipped.
bool BoardAspect(frmMain& main, double& r) {
  const Surface& board = main.board().build();
  if (board.Width() <= 0 || board.Height() <= 0) return false;
  r = static_cast<double>(board.Height()) / board.Width();
  return Usable(r);
}

void frmConfigure::PageFit(double r) {
  if (!HavePrintableArea()) return;
  const double pw = PrintableWidth, ph = PrintableHeight;
  if (MaintainAspect != 0) {
    if (r * pw > ph) {
      txtPrintWidth->SetText(TwoDecimals(ph / r));
      txtPrintHeight->SetText(TwoDecimals(r * txtPrintWidth->Number()));
    } else {
      txtPrintHeight->SetText(TwoDecimals(r * pw));
      txtPrintWidth->SetText(TwoDecimals(txtPrintHeight->Number() / r));
    }
  } else {
    txtPrintWidth->SetText(TwoDecimals(pw));
    txtPrintHeight->SetText(TwoDecimals(ph));
  }
}

void frmConfigure::chkAspect_Click() {
  MaintainAspect = -chkAspect->Value();
  double r = 0;
  if (!BoardAspect(main_, r)) return;
  const std::int32_t was_updating = Updating;
  if (FitFullPage != 0) {
    Updating = -1;
    PageFit(r);
  } else {
    if (chkAspect->Value() == 0) return;
    Updating = -1;
    if (KeepsAspect(txtPrintWidth->Number(), txtPrintHeight->Number(), r)) {
      Reformat(*txtPrintHeight);
      Reformat(*txtPrintWidth);
    } else {
      txtPrintHeight->SetText(TwoDecimals(txtPrintWidth->Number() * r));
      txtPrintWidth->SetText(TwoDecimals(txtPrintHeight->Number() / r));
    }
  }
  Updating = was_updating;
  if (optPrintGame[0]->Value()) picPrintPreview_Paint();
}

void frmConfigure::chkFullPage_Click() {
  FitFullPage = -chkFullPage->Value();
  if (chkFullPage->Value() == 0) {
    txtPrintWidth->setEnabled(true);
    txtPrintHeight->setEnabled(true);
    txtPrintLeft->setEnabled(PrintCenter != -1);
    txtPrintTop->setEnabled(PrintCenter != -1);
    chkPrintCenter->setEnabled(true);
    return;
  }
  const std::int32_t was_updating = Updating;
  Updating = -1;
  txtPrintWidth->setEnabled(false);
  txtPrintHeight->setEnabled(false);
  double r = 0;
  if (BoardAspect(main_, r)) PageFit(r);
  chkPrintCenter->SetValue(1);
  chkPrintCenter->setEnabled(false);
  Updating = was_updating;
  picPrintPreview_Paint();
}

void frmConfigure::chkPrintCenter_Click() {
  PrintCenter = -chkPrintCenter->Value();
  if (chkPrintCenter->Value() == 1) {
    txtPrintLeft->setEnabled(false);
    txtPrintTop->setEnabled(false);
    picPrintPreview_Paint();
  } else {
    txtPrintLeft->setEnabled(FitFullPage != -1);
    txtPrintTop->setEnabled(FitFullPage != -1);
  }
}

void frmConfigure::RefreshPreview() {
  picPrintPreview->surface().Clear();
  picPrintPreview_Paint();
  picPrintPreview->Refresh();
}

void frmConfigure::optPrintGame_Click() {
  const bool current = optPrintGame[0]->Value();
  Frame3->setVisible(current);
  Frame1->setVisible(!current);
  RefreshPreview();
}

void frmConfigure::txtPrintSize_Change(bool height_box) {
  if (Updating != 0) return;
  double r = 0;
  if (MaintainAspect != 0 && BoardAspect(main_, r) &&
      !KeepsAspect(txtPrintWidth->Number(), txtPrintHeight->Number(), r)) {
    Updating = -1;
    if (height_box)
      txtPrintWidth->SetText(TwoDecimals(txtPrintHeight->Number() / r));
    else
      txtPrintHeight->SetText(TwoDecimals(txtPrintWidth->Number() * r));
    Updating = 0;
  }
  picPrintPreview_Paint();
}

void frmConfigure::txtPrintPlace_Change() {
  if (Updating == 0) picPrintPreview_Paint();
}

void frmConfigure::txtNumPages_Change() {
  static constexpr int kPerPage[7] = {1, 2, 3, 4, 6, 8, 12};
  const int index = cmbGamesPerPage->ListIndex();
  if (index < 0 || index > 6) return;
  const double pages = txtNumPages->Number();
  if (index == 0 && pages == 1) {
    lblNumGames->SetCaption("1 game");
  } else {
    lblNumGames->SetCaption(QString::number(pages * kPerPage[index], 'g', 15) + " games");
  }
}

void frmConfigure::cmbGamesPerPage_Click() {
  txtNumPages_Change();
  RefreshPreview();
}

void frmConfigure::picPrintPreview_Paint() {
  if (ConfigTab != kPagePrint) return;
  Surface& preview = picPrintPreview->surface();
  const double pw = PrintableWidth, ph = PrintableHeight;
  const std::int32_t was_updating = Updating;
  if (optPrintGame[0]->Value()) {
    const double w = txtPrintWidth->Number(), h = txtPrintHeight->Number();
    if (w <= 0 || h <= 0 || !HavePrintableArea()) return;
    Updating = -1;
    lblPrintableArea->SetCaption("Printable area:  " + OneDecimal(pw) + " x " + OneDecimal(ph));
    if (PrintCenter != 0) {
      txtPrintLeft->SetText(TwoDecimals(pw / 2 - w / 2));
      txtPrintTop->SetText(TwoDecimals(ph / 2 - h / 2));
    }
    const Surface& board = main_.board().build();
    // Without a board image there is nothing to scale.
    if (board.Width() > 0 && board.Height() > 0) {
      const double sx = preview.Width() / pw, sy = preview.Height() / ph;
      // Kept within the pixel range; the copy works out only what lies on the canvas.
      const auto px = [](double v) { return RoundToInt(std::clamp(v, -1e9, 1e9)); };
      const int x = px(txtPrintLeft->Number() * sx), y = px(txtPrintTop->Number() * sy);
      const int pw_px = px(w * sx), ph_px = px(h * sy);
      Surface& canvas = main_.board().print();
      canvas.Resize(std::max(canvas.Width(), preview.Width()), std::max(canvas.Height(), preview.Height()));
      canvas.Clear();
      StretchBlt(canvas, x, y, pw_px, ph_px, board);
      BitBlt(preview, 0, 0, preview.Width(), preview.Height(), canvas, 0, 0, RasterOp::SourceCopy);
      picPrintPreview->Refresh();
    }
  } else {
    Updating = -1;
    DrawNewGamesPreview();
    picPrintPreview->Refresh();
  }
  Updating = was_updating;
}

}  // namespace quill
