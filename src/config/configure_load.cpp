// The Configure dialog's load: places the dialog, shows the page of
// ConfigTab and fills every control from the settings, in a fixed order. Each
// assignment raises the handler a user's change would; Loading tells most of
// them to store nothing.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "config/configure.h"
#include "engine/options.h"
#include "engine/grid.h"
#include "engine/util.h"
#include "game/last_error.h"
#include "game/settings.h"
#include "platform/sound.h"
#include "platform/units.h"
#include "window/window_helpers.h"

namespace quill {
namespace {

constexpr const char* kPlace = "Form Configure Form_load";
constexpr const char* kLevelWords[6] = {"", "Easy", "Medium", "Hard", "Very hard", "Extreme"};
constexpr const char* kGamesPerPage[7] = {"1 game/page",  "2 games/page", "3 games/page", "4 games/page",
                                          "6 games/page", "8 games/page", "12 games/page"};

// The load's error trap: a refused assignment is recorded and the load goes on.
void Check(bool ok, const char* what) {
  if (!ok) RecordError(std::string("Invalid property value (") + what + ")", 380, kPlace);
}

// |flag| as a check box value; a flag that is neither -1, 0 nor 1 fails.
bool SetCheck(CheckBox& box, std::int32_t flag) { return box.SetValue(flag == 0 ? 0 : std::abs(flag) == 1 ? 1 : -1); }

template <std::size_t N>
bool SelectOption(std::array<OptionButton*, N>& options, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(N) || !options[index]) return false;
  options[index]->SetValue(true);
  return true;
}

QString GeneralText(double value) { return QString::number(value, 'g', 15); }

void FillSoundList(ComboBox& box, const std::vector<std::string>& list, std::int32_t setting, bool whole_names) {
  box.AddItem("none");
  const int n = list.empty() ? 0 : RoundToInt(NumericValue(QString::fromStdString(list[0])));
  for (int k = 1; k <= n && k < static_cast<int>(list.size()); ++k) {
    QString name = QString::fromStdString(list[k]);
    if (!whole_names && name.contains('.')) name = name.left(name.indexOf('.'));
    box.AddItem(name);
  }
  box.SetListIndex(setting >= 0 && setting < box.count() ? setting : 0);
}

}  // namespace

QString LevelWord(int level) { return level >= 1 && level <= 5 ? kLevelWords[level] : ""; }

QString LevelLabel(int t) {
  int level = 5;
  for (int l = 4; l >= 1; --l)
    if (LevelMask[l] & Pow2[t]) level = l;
  const QString word = kLevelWords[level];
  return (LevelMask[6] & Pow2[t]) ? "*  " + word : word;
}

void frmConfigure::Form_Load() {
  ConfigureOpen = -1;
  Loading = -1;
  // Smaller than the tab strip's four tabs and a 140-pixel page is of no
  // use; no smaller size is taken back from the settings either.
  setMinimumSize(200, 226);
  PlaceFormOnScreen(*this, ConfigureLeft, ConfigureTop, ConfigureWidth, ConfigureHeight);
  TabCaptions = {"New Games", "Sound", "Print", "Logic", "Preset Grids", "Grid", "Colors", "Coordinates"};
  ShowTab();

  if (!WaveDeviceAnswers()) {
    for (ScrollBar* bar : hsbVolume) bar->setEnabled(false);
  } else {
    for (int i = 0; i < 4; ++i) {
      // A volume outside 0..65535 comes only from a damaged file: clamped, it
      // still gives a bar value and a sound word of the range.
      Volume[i] = std::clamp(Volume[i], 0, 65535);
      Check(hsbVolume[i]->SetValue(Volume[i] / 256), "hsbVolume");
    }
  }
  Check(SetCheck(*chkDisableAllSound, DisableAllSound), "chkDisableAllSound");

  FillSoundList(*cmbSoundAnnouncer, AnnouncerSounds, AnnouncerSound, true);
  FillSoundList(*cmbSoundAlert, AlertSounds, AlertSound, false);
  FillSoundList(*cmbSoundWin, WinSounds, WinSound, false);

  for (const char* item : kGamesPerPage) cmbGamesPerPage->AddItem(item);
  cmbGamesPerPage->SetListIndex(0);

  for (int t = 1; t <= 19; ++t) {
    if (AlertMask & Pow2[t]) chkShowConflicts[t]->SetValue(1);
    if (SolveMask & Pow2[t]) chkUseLogic[t]->SetValue(1);
  }
  txtMaxSinglesLinks->SetText(QString::number(MaxSinglesLinks));
  txtMaxRPLinks->SetText(QString::number(MaxRPLinks));
  txtMaxXYLinks->SetText(QString::number(MaxXYLinks));
  Check(SetCheck(*chkIncludeSingles, IncludeSingles), "chkIncludeSingles");
  for (int t = 1; t <= 19; ++t) lblDifficulty[t]->SetCaption(LevelLabel(t));
  lblRequireMsg->setVisible(LevelMask[6] != 0);

  Check(hsbPrimGridThick->SetValue(PrimGridThick), "hsbPrimGridThick");
  Check(SetCheck(*chk3DPrimGrid, Grid3DPrim), "chk3DPrimGrid");
  Check(hsbSecGridThick->SetValue(SecGridThick), "hsbSecGridThick");
  Check(SetCheck(*chk3DSecGrid, Grid3DSec), "chk3DSecGrid");
  Check(hsbThicknessExt3dBorder->SetValue(ExtBorderThick), "hsbThicknessExt3dBorder");
  Check(hsbExtMarginThickness->SetValue(ExtMarginThick), "hsbExtMarginThickness");
  Check(SetCheck(*chk3DExposedCells, Cells3DGiven), "chk3DExposedCells");
  Check(SetCheck(*chk3DUnknownCells, Cells3DUnknown), "chk3DUnknownCells");
  Check(SetCheck(*chk3DSelectedCells, Cells3DSelected), "chk3DSelectedCells");
  txtPrintWidth->SetText(GeneralText(PrintWidth));
  txtPrintHeight->SetText(GeneralText(PrintHeight));
  txtPrintLeft->SetText(GeneralText(PrintLeft));
  txtPrintTop->SetText(GeneralText(PrintTop));
  if (MaintainAspect != 0) chkAspect->SetValue(1);
  if (PrintCenter != 0) chkPrintCenter->SetValue(1);
  if (FitFullPage != 0) chkFullPage->SetValue(1);
  if (PrintGreyScale != 0) chkGreyScale->SetValue(1);
  Check(SetCheck(*chkIncludeSolutions, IncludeSolutions), "chkIncludeSolutions");
  Check(SelectOption(optPencilmarkGrid, PencilmarkLayout), "optPencilmarkGrid");
  Check(SetCheck(*chkPencilmarkGridLines, PencilmarkLines), "chkPencilmarkGridLines");
  Check(SelectOption(optRevealPattern, RevealPattern), "optRevealPattern");
  Check(SetCheck(*chkFillPMs, FillUnknownCells), "chkFillPMs");
  Check(SetCheck(*chkApplySolveLogic, ApplySolveLogic), "chkApplySolveLogic");
  for (int i = 1; i <= 5; ++i) chkDifficulty[i]->SetValue((ChosenLevels & Pow2[i]) ? 1 : 0);
  txtMinNumGivens->SetText(QString::number(MinGivens));
  txtMaxNumGivens->SetText(QString::number(MaxGivens));
  Check(SelectOption(optColumnFormat, ColumnFormat), "optColumnFormat");
  Check(SelectOption(optRowFormat, RowFormat), "optRowFormat");
  Check(SelectOption(optCoordSeparator, CoordSeparator), "optCoordSeparator");
  Check(SelectOption(optCoordBrackets, CoordBrackets), "optCoordBrackets");
  Loading = 0;
}

}  // namespace quill
