// The New Games page: the levels, given-cell counts and exposure pattern of
// new random games, and whether they start with pencil-marks and the solve
// logic applied. It only stores the settings; New > Random checks them.
#include "config/configure.h"
#include "config/configure_page_helpers.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "game/settings.h"

namespace quill {
namespace {

constexpr const char* kLevelCaptions[6] = {"", " Easy", " Medium", " Hard", " Very hard", " Extreme"};

// The exposure patterns top to bottom: full rotation stands after the
// 180 degree rotation, though its number is the last.
struct Pattern {
  int index;
  const char* caption;
};
constexpr Pattern kPatterns[10] = {
    {0, " Random (no intentional symmetry)"},
    {1, " 180 degree rotation"},
    {9, " Full rotation"},
    {2, " Diagonal reflection"},
    {3, " Diagonal && anti-diagonal reflection"},
    {4, " Horizontal reflection"},
    {5, " Horizontal && vertical reflection"},
    {6, " Horizontal box tiling"},
    {7, " All box tiling"},
    {8, " None (expose cells manually)"},
};

}  // namespace

void frmConfigure::BuildNewGamesPage() {
  QWidget* page = picTabNewGame();
  frameDifficulty = new Frame("Difficulty", page);
  frameDifficulty->resize(113, 153);
  for (int i = 1; i <= 5; ++i) {
    chkDifficulty[i] = new CheckBox(kLevelCaptions[i], frameDifficulty);
    Place(*chkDifficulty[i], 12, 24 + 24 * (i - 1), 96, 17);
    chkDifficulty[i]->Click = [this, i] { chkDifficulty_Click(i); };
  }

  txtMinNumGivens = new TextBox("17", page, 2);
  txtMinNumGivens->resize(25, 22);
  txtMaxNumGivens = new TextBox("40", page, 2);
  txtMaxNumGivens->resize(25, 22);
  for (TextBox* box : {txtMinNumGivens, txtMaxNumGivens}) {
    MakeNumericBox(*box);
    const bool maximum = box == txtMaxNumGivens;
    box->Change = [this, maximum] { txtNumGivens_Change(maximum); };
  }
  lblMinNumGivens = new Label("Min # givens", page);
  lblMinNumGivens->resize(105, 22);
  lblMaxNumGivens = new Label("Max # givens", page);
  lblMaxNumGivens->resize(105, 22);

  frameExposures = new Frame("Given cell exposures", page);
  frameExposures->resize(249, 265);
  for (int k = 0; k < 10; ++k) {
    const int i = kPatterns[k].index;
    optRevealPattern[i] = new OptionButton(kPatterns[k].caption, frameExposures);
    Place(*optRevealPattern[i], 12, 22 + 24 * k, 232, 17);
    optRevealPattern[i]->Click = [this, i] { optRevealPattern_Click(i); };
  }

  chkFillPMs = new CheckBox(" Fill unknown cells with pencilmarks", page);
  chkFillPMs->resize(281, 17);
  chkFillPMs->Click = [this] { chkFillPMs_Click(); };
  chkApplySolveLogic = new CheckBox(" Apply selected \"Solve\" logic", page);
  chkApplySolveLogic->resize(297, 17);
  chkApplySolveLogic->Click = [this] { chkApplySolveLogic_Click(); };
}

void frmConfigure::chkDifficulty_Click(int) {
  if (Loading != 0) return;
  // Built anew from all five boxes, so no stale level bit can stay.
  std::int32_t levels = 0;
  for (int i = 1; i <= 5; ++i)
    if (chkDifficulty[i]->Value() != 0) levels |= Pow2[i];
  ChosenLevels = levels;
}

void frmConfigure::txtNumGivens_Change(bool maximum) {
  if (maximum)
    MaxGivens = WholeNumberOf(*txtMaxNumGivens);
  else
    MinGivens = WholeNumberOf(*txtMinNumGivens);
}

void frmConfigure::optRevealPattern_Click(int index) { RevealPattern = index; }

void frmConfigure::chkFillPMs_Click() { FillUnknownCells = FlagOf(*chkFillPMs); }

void frmConfigure::chkApplySolveLogic_Click() { ApplySolveLogic = FlagOf(*chkApplySolveLogic); }

}  // namespace quill
