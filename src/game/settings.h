// The user settings the engine does not read (those are in engine/options.h),
// the one table of every setting with its start value and its place in
// "config.sdu", and the functions that give them their start values.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/options.h"

namespace quill {

// Board look; SetDefaultBoardStyle gives these their start values.
extern std::int32_t Colors[12];  // 0..11 in ColorTarget order (given cells .. exterior margins)
extern std::int32_t GivenCellTexture, UnknownCellTexture, GridLineTexture;
extern std::int32_t Cells3DGiven, Cells3DUnknown, Cells3DSelected;
extern std::int32_t PrimGridThick, Grid3DPrim, SecGridThick, Grid3DSec, ExtBorderThick;

extern std::int32_t ExtMarginThick;
extern std::int32_t PencilmarkLayout;  // 0 variable, 1 fixed 3 x 3
extern std::int32_t PencilmarkLines;
extern std::int32_t MaintainAspect, PrintCenter, IncludeSolutions, FitFullPage, PrintGreyScale;
extern double PrintWidth, PrintHeight, PrintLeft, PrintTop;  // inches
extern std::int32_t ShowToolbar, ShowToolTips, StrongLinks, ShowCoordinates, SolutionsFormat;
extern std::int32_t FillUnknownCells, ApplySolveLogic;
extern std::int32_t ConfigTab;
extern std::int32_t ConfigureOpen, SolutionsOpen, StatisticsOpen;
extern std::int32_t MainLeft, MainTop, MainWidth, MainHeight;  // twips
extern std::int32_t ConfigureLeft, ConfigureTop, ConfigureWidth, ConfigureHeight;
extern std::int32_t SolutionsLeft, SolutionsTop, SolutionsWidth, SolutionsHeight;
extern std::int32_t StatisticsLeft, StatisticsTop;
extern std::int32_t FileDialogLeft, FileDialogTop, FileDialogWidth, FileDialogHeight;
// A field of "config.sdu" that nothing uses; kept as read and written back.
extern std::int32_t SettingsReservedValue;

extern std::int32_t HighlightColors[11];  // 1..9 user colours, 10 the toolbar's clear button
extern std::int32_t MarginTextColor;

// The program folder, ending in "/"; holds "config.sdu", "stats.sdu" and the sounds.
extern std::string AppFolder;

// One setting: where it lives, its start value and its place in "config.sdu"
// (record 1..11, field 0..9; record 0 for a value that is not stored).
enum class SettingGroup : std::uint8_t {
  BoardStyle,  // set by SetDefaultBoardStyle
  StartUp,     // set by the start-up
  Unassigned,  // starts at 0
};

struct IntSetting {
  const char* name;
  std::int32_t* value;
  std::int32_t start;
  SettingGroup group;
  std::int8_t record;
  std::int8_t field;
  // The values the setting allows; a stored value outside them is not taken.
  // lo > hi: any value.
  std::int32_t lo;
  std::int32_t hi;

  bool Allows(std::int32_t v) const { return lo > hi || (v >= lo && v <= hi); }
};

struct InchSetting {  // stored as hundredths of an inch
  const char* name;
  double* value;
  double start;
  std::int8_t record;
  std::int8_t field;
};

std::span<const IntSetting> IntSettings();
std::span<const InchSetting> InchSettings();

// The built-in board look: colours, textures, bevels, line thicknesses, border.
void SetDefaultBoardStyle();

// White margin text on a dark margin (red + green + blue up to 350), else black.
void SetMarginTextColor();

// Lists the "*.ano", "*.alr" and "*.win" files of the folder into the sound
// lists and picks the default sounds ("ring 2.alr" as the alert when present).
void BuildSoundLists(const std::string& folder);

// Gives every setting, HighlightColors and the sound lists their start values,
// the sounds read from the given folder.
void SetSettingStartValues(const std::string& soundFolder);

}  // namespace quill
