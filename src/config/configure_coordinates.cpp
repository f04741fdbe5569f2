// The Coordinates page: how cell coordinates are written (column and row
// styles, separator, brackets, order), shown on an example grid.
#include <QWidget>

#include "config/configure.h"
#include "engine/names.h"
#include "engine/options.h"
#include "engine/util.h"
#include "platform/surface.h"
#include "window/main_window.h"

namespace quill {
namespace {

constexpr std::int32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

template <std::size_t N>
void BuildOptions(std::array<OptionButton*, N>& options, const char* const (&captions)[N], Frame* frame,
                  const Handler& click) {
  for (std::size_t i = 0; i < N; ++i) {
    options[i] = new OptionButton(captions[i], frame);
    Place(*options[i], 10, 22 + 24 * static_cast<int>(i), 66, 17);
    options[i]->Click = click;
  }
}

// The index of the chosen option of a group, or -1 when none is.
template <std::size_t N>
int ChosenOption(const std::array<OptionButton*, N>& options) {
  for (std::size_t i = 0; i < N; ++i)
    if (options[i]->Value()) return static_cast<int>(i);
  return -1;
}

// Takes a group's choice into its setting; true when that changed it.
template <std::size_t N>
bool TakeChoice(const std::array<OptionButton*, N>& options, std::int32_t& setting) {
  const int chosen = ChosenOption(options);
  if (chosen < 0 || chosen == setting) return false;
  setting = chosen;
  return true;
}

}  // namespace

void frmConfigure::BuildCoordinatesPage() {
  SurfaceWidget* page = picTabCoordinates();
  page->SetSurfaceSize(399, 536);
  page->surface().SetFontName("Arial");
  page->surface().SetFontSize(8.25);
  page->surface().SetFontBold(false);
  page->surface().SetForeColor(kBlack);
  frameCol = new Frame("Column", page);
  frameRow = new Frame("Row", page);
  frameSeparator = new Frame("Separator", page);
  frameBrackets = new Frame("Brackets", page);
  frameCol->setGeometry(0, 0, 81, 153);
  frameRow->setGeometry(0, 1, 81, 153);
  frameSeparator->setGeometry(0, 1, 81, 153);
  frameBrackets->setGeometry(0, 1, 81, 153);
  const Handler click = [this] { optCoordinate_Click(); };
  BuildOptions(optColumnFormat, {" 1-9 ", " A-J ", " a-j ", " C1-C9 ", " c1-c9 "}, frameCol, click);
  BuildOptions(optRowFormat, {" 1-9 ", " A-J ", " a-j ", " R1-R9 ", " r1-r9 "}, frameRow, click);
  BuildOptions(optCoordSeparator, {" None ", " , ", " - ", " / "}, frameSeparator, click);
  BuildOptions(optCoordBrackets, {" None ", " ( ) ", " { } ", " [ ] ", " < > "}, frameBrackets, click);
  cmdCoordFirst = new CommandButton("Switch Order", page);
  cmdCoordFirst->setGeometry(0, 169, 113, 25);
  cmdCoordFirst->Click = [this] { cmdCoordFirst_Click(); };
}

void frmConfigure::optCoordinate_Click() {
  // The option just chosen is the one whose group differs from its setting.
  const bool column = TakeChoice(optColumnFormat, ColumnFormat);
  const bool row = TakeChoice(optRowFormat, RowFormat);
  TakeChoice(optCoordSeparator, CoordSeparator);
  TakeChoice(optCoordBrackets, CoordBrackets);
  picTabCoordinates_Paint();
  // The margin labels show the column and row styles, not the separator or brackets.
  const bool labels = column || row || Loading != 0;
  if (labels)
    main().Refresh();
}

void frmConfigure::cmdCoordFirst_Click() {
  CoordRowFirst = CoordRowFirst == 0 ? -1 : 0;
  Form_Resize();
}

void frmConfigure::picTabCoordinates_Paint() {
  SurfaceWidget& page = *picTabCoordinates();
  Surface& s = page.surface();
  s.Clear();
  const int a = RoundToInt(s.Width() - 369.0) / 2;
  // Lines include both their ends.
  const auto line = [&s](int x1, int y1, int x2, int y2) {
    s.Line(x1, y1, x2, y2, kBlack);
    s.PSet(x2, y2, kBlack);
  };
  s.FillBox(a, 210, a + 369, 534, kWhite);
  for (int i = 0; i <= 9; ++i) {
    line(a, 210 + 36 * i, a + 369, 210 + 36 * i);
    line(a + 41 * i, 210, a + 41 * i, 534);
    if (i % 3 == 0) {
      line(a, 211 + 36 * i, a + 370, 211 + 36 * i);
      line(a + 41 * i + 1, 210, a + 41 * i + 1, 534);
    }
  }
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const QString text = QString::fromStdString(FormatCoordinates(c, r));
      const int w = RoundToInt(s.TextWidth(text)), h = RoundToInt(s.TextHeight(text));
      s.SetCurrentPoint(a + 41 * c - 20 - w / 2, 36 * r + 193 - h / 2);
      s.Print(text);
    }
  page.Refresh();
}

}  // namespace quill
