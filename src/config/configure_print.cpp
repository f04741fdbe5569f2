// The Print page's controls at their design places and start states. The
// page's handlers act on the preview and the print sizes; printing itself is
// the Print button's.
#include "config/configure.h"

namespace quill {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;

Label* SmallLabel(const QString& caption, QWidget* parent, int left, int top, int width,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new Label(caption, parent, alignment);
  Place(*label, left, top, width, 17);
  return label;
}

TextBox* NumberBox(const QString& text, QWidget* parent, int left, int top, int max_length) {
  auto* box = new TextBox(text, parent, max_length);
  Place(*box, left, top, 49, 22);
  return box;
}

}  // namespace

void frmConfigure::BuildPrintPage() {
  QWidget* page = picTabPrint();
  picPrintPreview = new SurfaceWidget(page);
  picPrintPreview->surface().SetBackColor(kWhite);
  picPrintPreview->SetSurfaceSize(233, 297);
  picPrintPreview->surface().Clear();
  picPrintPreview->surface().SetFontBold(true);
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
  SmallLabel("Width", Frame3, 8, 66, 60);
  txtPrintWidth = NumberBox("4", Frame3, 72, 64, 6);
  SmallLabel("Height", Frame3, 8, 94, 60);
  txtPrintHeight = NumberBox("4", Frame3, 72, 92, 6);
  chkPrintCenter = new CheckBox(" Center on page", Frame3);
  Place(*chkPrintCenter, 8, 126, 125, 17);
  SmallLabel("Left", Frame3, 8, 156, 60);
  txtPrintLeft = NumberBox("0", Frame3, 72, 154, 6);
  SmallLabel("Top", Frame3, 8, 184, 60);
  txtPrintTop = NumberBox("0", Frame3, 72, 182, 6);

  Frame1 = new Frame("", page);
  Frame1->resize(137, 217);
  Frame1->hide();
  SmallLabel("# of pages", Frame1, 8, 18, 80);
  txtNumPages = new TextBox("1", Frame1, 2);
  Place(*txtNumPages, 96, 16, 33, 22);
  cmbGamesPerPage = new ComboBox(Frame1);
  Place(*cmbGamesPerPage, 8, 48, 121, 22);
  lblNumGames = SmallLabel("# of games", Frame1, 8, 82, 121, Qt::AlignHCenter | Qt::AlignVCenter);
  chkIncludeSolutions = new CheckBox(" Include solutions", Frame1);
  Place(*chkIncludeSolutions, 8, 112, 125, 17);
  chkGreyScale = new CheckBox(" Print in greyscale", Frame1);
  Place(*chkGreyScale, 8, 136, 125, 17);
  chkGreyScale->hide();

  cmdPrint = new CommandButton("Print", page);
  cmdPrint->resize(81, 25);

  cmbGamesPerPage->Click = [this] { cmbGamesPerPage_Click(); };
  txtNumPages->Change = [this] { txtNumPages_Change(); };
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
  picPrintPreview_Paint();
}

// The preview and the print-size fits come with printing.
void frmConfigure::picPrintPreview_Paint() {}
void frmConfigure::chkAspect_Click() {}

}  // namespace quill
