/*
 * Holds settings variables and the tables that tie them to a start value and a place in the
 * settings file, and scans a folder for the files the sound choices index. SetSettingStartValues
 * is the full pass: it writes the start values group by group, copies the highlight colours, then
 * fills the sound lists and picks from them. Saving and loading walk the same tables through
 * IntSettings and InchSettings, so one row with a record above 0 is enough to have a setting
 * reset, saved and restored.
 */
#include "game/settings.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <filesystem>
#include <system_error>

#include "engine/util.h"

namespace quill {

// The numeric variables here are zero until SetSettingStartValues runs. The tables below keep
// their addresses, so a write through a row changes the variable itself.
std::int32_t Colors[12];
std::int32_t GivenCellTexture, UnknownCellTexture, GridLineTexture;
std::int32_t Cells3DGiven, Cells3DUnknown, Cells3DSelected;
std::int32_t PrimGridThick, Grid3DPrim, SecGridThick, Grid3DSec, ExtBorderThick;
// In the StartUp group, unlike ExtBorderThick, so SetDefaultBoardStyle leaves it as it is.
std::int32_t ExtMarginThick;
std::int32_t PencilmarkLayout;
std::int32_t PencilmarkLines;
// The first three start at -1 and the other two at 0. Their rows give the bounds 1 and 0, lo above
// hi, so Allows takes any value. PrintGreyScale has record 0 and is not saved.
std::int32_t MaintainAspect, PrintCenter, IncludeSolutions, FitFullPage, PrintGreyScale;
double PrintWidth, PrintHeight, PrintLeft, PrintTop;
std::int32_t ShowToolbar, ShowToolTips, StrongLinks, ShowCoordinates, SolutionsFormat;
std::int32_t FillUnknownCells, ApplySolveLogic;
std::int32_t ConfigTab;
std::int32_t ConfigureOpen, SolutionsOpen, StatisticsOpen;
std::int32_t MainLeft, MainTop, MainWidth, MainHeight;
std::int32_t ConfigureLeft, ConfigureTop, ConfigureWidth, ConfigureHeight;
std::int32_t SolutionsLeft, SolutionsTop, SolutionsWidth, SolutionsHeight;
std::int32_t StatisticsLeft, StatisticsTop;
std::int32_t FileDialogLeft, FileDialogTop, FileDialogWidth, FileDialogHeight;
std::int32_t SettingsReservedValue;
// Has no table row: SetSettingStartValues copies the start values in, and the settings image does
// not carry them.
std::int32_t HighlightColors[11];
// Derived from Colors[11] by SetMarginTextColor and not stored, so it has to be worked out again
// after that colour changes.
std::int32_t MarginTextColor;
std::string AppFolder;

namespace {

using G = SettingGroup;

// Every setting, in the order the start-up assigns them. Record 0: not stored.
constexpr auto kIntSettings = std::to_array<IntSetting>({
    {"Colors(0)", &Colors[0], Rgb(32, 96, 80), G::BoardStyle, 3, 0, 1, 0},
    {"Colors(1)", &Colors[1], Rgb(66, 120, 107), G::BoardStyle, 3, 1, 1, 0},
    {"Colors(2)", &Colors[2], Rgb(54, 162, 253), G::BoardStyle, 3, 2, 1, 0},
    {"Colors(3)", &Colors[3], Rgb(255, 255, 255), G::BoardStyle, 3, 3, 1, 0},
    {"Colors(4)", &Colors[4], Rgb(255, 255, 255), G::BoardStyle, 3, 4, 1, 0},
    {"Colors(5)", &Colors[5], Rgb(0, 0, 0), G::BoardStyle, 3, 5, 1, 0},
    {"Colors(6)", &Colors[6], Rgb(0, 0, 0), G::BoardStyle, 3, 6, 1, 0},
    {"Colors(7)", &Colors[7], Rgb(255, 255, 255), G::BoardStyle, 3, 7, 1, 0},
    {"Colors(8)", &Colors[8], Rgb(204, 204, 0), G::BoardStyle, 3, 8, 1, 0},
    {"Colors(9)", &Colors[9], Rgb(136, 136, 0), G::BoardStyle, 3, 9, 1, 0},
    {"Colors(10)", &Colors[10], Rgb(255, 0, 0), G::BoardStyle, 4, 0, 1, 0},
    {"Colors(11)", &Colors[11], Rgb(0, 0, 0), G::BoardStyle, 4, 1, 1, 0},
    {"GivenCellTexture", &GivenCellTexture, 0, G::BoardStyle, 2, 7, 0, 12},
    {"UnknownCellTexture", &UnknownCellTexture, 0, G::BoardStyle, 2, 8, 0, 12},
    {"GridLineTexture", &GridLineTexture, 0, G::BoardStyle, 2, 9, 0, 12},
    {"Cells3DGiven", &Cells3DGiven, -1, G::BoardStyle, 1, 5, 1, 0},
    {"Cells3DUnknown", &Cells3DUnknown, -1, G::BoardStyle, 1, 6, 1, 0},
    {"Cells3DSelected", &Cells3DSelected, -1, G::BoardStyle, 1, 7, 1, 0},
    {"PrimGridThick", &PrimGridThick, 8, G::BoardStyle, 1, 1, 0, 50},
    {"Grid3DPrim", &Grid3DPrim, 0, G::BoardStyle, 2, 5, 1, 0},
    {"SecGridThick", &SecGridThick, 0, G::BoardStyle, 1, 2, 0, 50},
    {"Grid3DSec", &Grid3DSec, 0, G::BoardStyle, 2, 6, 1, 0},
    {"ExtBorderThick", &ExtBorderThick, 10, G::BoardStyle, 1, 3, 0, 50},

    {"ExtMarginThick", &ExtMarginThick, 30, G::StartUp, 1, 4, 0, 100},
    {"PencilmarkLayout", &PencilmarkLayout, 1, G::StartUp, 2, 2, 0, 1},
    {"RevealPattern", &RevealPattern, 5, G::StartUp, 4, 2, 0, 9},
    {"MinGivens", &MinGivens, 17, G::StartUp, 4, 7, 0, 81},
    {"MaxGivens", &MaxGivens, 40, G::StartUp, 4, 8, 0, 81},
    {"MaintainAspect", &MaintainAspect, -1, G::StartUp, 8, 2, 1, 0},
    {"PrintCenter", &PrintCenter, -1, G::StartUp, 8, 3, 1, 0},
    {"IncludeSolutions", &IncludeSolutions, -1, G::StartUp, 8, 9, 1, 0},
    {"ColumnFormat", &ColumnFormat, 1, G::StartUp, 1, 8, 0, 4},
    {"CoordBrackets", &CoordBrackets, 3, G::StartUp, 9, 5, 0, 4},
    {"MaxSinglesLinks", &MaxSinglesLinks, 81, G::StartUp, 10, 6, 0, 81},
    {"MaxRPLinks", &MaxRPLinks, 81, G::StartUp, 10, 7, 0, 81},
    {"MaxXYLinks", &MaxXYLinks, 81, G::StartUp, 10, 8, 0, 81},
    {"ChosenLevels", &ChosenLevels, 2, G::StartUp, 4, 5, 1, 0},
    {"Rating", &Rating, 6, G::StartUp, 0, 0, 1, 0},
    {"LevelMask(1)", &LevelMask[1], 0x6, G::StartUp, 10, 0, 1, 0},
    {"LevelMask(2)", &LevelMask[2], 0x228, G::StartUp, 10, 1, 1, 0},
    {"LevelMask(3)", &LevelMask[3], 0xCD0, G::StartUp, 10, 2, 1, 0},
    {"LevelMask(4)", &LevelMask[4], 0xFF100, G::StartUp, 10, 3, 1, 0},
    {"LevelMask(5)", &LevelMask[5], static_cast<std::int32_t>(0xFFF00000u), G::StartUp, 10, 4, 1, 0},
    {"LevelMask(6)", &LevelMask[6], 0, G::StartUp, 10, 5, 1, 0},
    {"ShowToolbar", &ShowToolbar, -1, G::StartUp, 9, 2, 1, 0},
    {"ShowToolTips", &ShowToolTips, -1, G::StartUp, 9, 3, 1, 0},
    {"StrongLinks", &StrongLinks, 1, G::StartUp, 9, 1, 0, 2},
    {"ShowCoordinates", &ShowCoordinates, -1, G::StartUp, 9, 0, 1, 0},
    {"SolutionsFormat", &SolutionsFormat, 1, G::StartUp, 2, 0, 0, 1},
    {"Volume(0)", &Volume[0], 32000, G::StartUp, 11, 4, 0, 65535},
    {"Volume(1)", &Volume[1], 32000, G::StartUp, 11, 5, 0, 65535},
    {"Volume(2)", &Volume[2], 32000, G::StartUp, 11, 6, 0, 65535},
    {"Volume(3)", &Volume[3], 32000, G::StartUp, 11, 7, 0, 65535},

    {"SolveMask", &SolveMask, 0, G::Unassigned, 8, 0, 1, 0},
    {"AlertMask", &AlertMask, 0, G::Unassigned, 8, 1, 1, 0},
    {"FillUnknownCells", &FillUnknownCells, 0, G::Unassigned, 4, 3, 1, 0},
    {"ApplySolveLogic", &ApplySolveLogic, 0, G::Unassigned, 4, 4, 1, 0},
    {"IncludeSingles", &IncludeSingles, 0, G::Unassigned, 4, 6, 1, 0},
    {"PencilmarkLines", &PencilmarkLines, 0, G::Unassigned, 2, 1, 1, 0},
    {"RowFormat", &RowFormat, 0, G::Unassigned, 1, 9, 0, 4},
    {"CoordSeparator", &CoordSeparator, 0, G::Unassigned, 9, 4, 0, 3},
    {"CoordRowFirst", &CoordRowFirst, 0, G::Unassigned, 9, 6, 1, 0},
    {"FitFullPage", &FitFullPage, 0, G::Unassigned, 8, 4, 1, 0},
    {"PrintGreyScale", &PrintGreyScale, 0, G::Unassigned, 0, 0, 1, 0},
    {"DisableAllSound", &DisableAllSound, 0, G::Unassigned, 11, 8, 1, 0},
    {"ConfigTab", &ConfigTab, 0, G::Unassigned, 2, 4, 0, 7},
    {"ConfigureOpen", &ConfigureOpen, 0, G::Unassigned, 6, 0, 1, 0},
    {"SolutionsOpen", &SolutionsOpen, 0, G::Unassigned, 6, 5, 1, 0},
    {"StatisticsOpen", &StatisticsOpen, 0, G::Unassigned, 7, 5, 1, 0},
    {"MainLeft", &MainLeft, 0, G::Unassigned, 5, 1, 1, 0},
    {"MainTop", &MainTop, 0, G::Unassigned, 5, 2, 1, 0},
    {"MainWidth", &MainWidth, 0, G::Unassigned, 5, 3, 1, 0},
    {"MainHeight", &MainHeight, 0, G::Unassigned, 5, 4, 1, 0},
    {"ConfigureLeft", &ConfigureLeft, 0, G::Unassigned, 6, 1, 1, 0},
    {"ConfigureTop", &ConfigureTop, 0, G::Unassigned, 6, 2, 1, 0},
    {"ConfigureWidth", &ConfigureWidth, 0, G::Unassigned, 6, 3, 1, 0},
    {"ConfigureHeight", &ConfigureHeight, 0, G::Unassigned, 6, 4, 1, 0},
    {"SolutionsLeft", &SolutionsLeft, 0, G::Unassigned, 6, 6, 1, 0},
    {"SolutionsTop", &SolutionsTop, 0, G::Unassigned, 6, 7, 1, 0},
    {"SolutionsWidth", &SolutionsWidth, 0, G::Unassigned, 6, 8, 1, 0},
    {"SolutionsHeight", &SolutionsHeight, 0, G::Unassigned, 6, 9, 1, 0},
    {"FileDialogLeft", &FileDialogLeft, 0, G::Unassigned, 7, 1, 1, 0},
    {"FileDialogTop", &FileDialogTop, 0, G::Unassigned, 7, 2, 1, 0},
    {"FileDialogWidth", &FileDialogWidth, 0, G::Unassigned, 7, 3, 1, 0},
    {"FileDialogHeight", &FileDialogHeight, 0, G::Unassigned, 7, 4, 1, 0},
    {"StatisticsLeft", &StatisticsLeft, 0, G::Unassigned, 7, 6, 1, 0},
    {"StatisticsTop", &StatisticsTop, 0, G::Unassigned, 7, 7, 1, 0},
    {"SettingsReservedValue", &SettingsReservedValue, 0, G::Unassigned, 2, 3, 1, 0},
    // The sound choices start at 0; BuildSoundLists picks them.
    {"AnnouncerSound", &AnnouncerSound, 0, G::Unassigned, 11, 0, 1, 0},
    {"AlertSound", &AlertSound, 0, G::Unassigned, 11, 1, 1, 0},
    {"WinSound", &WinSound, 0, G::Unassigned, 11, 2, 1, 0},
});

// These rows have no group, so ApplyGroup does not reach them; SetSettingStartValues writes them
// in a loop of its own.
constexpr auto kInchSettings = std::to_array<InchSetting>({
    {"PrintWidth", &PrintWidth, 5.0, 8, 5},
    {"PrintHeight", &PrintHeight, 5.0, 8, 6},
    {"PrintLeft", &PrintLeft, 0.0, 8, 7},
    {"PrintTop", &PrintTop, 0.0, 8, 8},
});

// Copied whole into HighlightColors, so both arrays must keep the same length.
constexpr std::int32_t kHighlightColors[11] = {
    0,        0x8080FF, 0x80FF80, 0xFFFF80, 0xFFFF, 0xC0C0C0,
    0xFF,     0xFF00,   0xFF0000, 0xC0C0,   0xFFFFFF,
};

// Scans the whole table and resets only the rows of one group. A row belongs to exactly one group,
// so the order in which groups are applied does not matter among themselves.
void ApplyGroup(SettingGroup group) {
  for (const IntSetting& s : kIntSettings)
    if (s.group == group) *s.value = s.start;
}

// Folds case byte by byte, for comparing only; the names put in the lists keep their own spelling.
std::string Lower(std::string text) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 can have.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return text;
}

// The names of the regular files of the folder with the given extension
// (".alr"), in name order; case is ignored in both.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension) {
  // The extension must be passed in lower case, since only the file name's ending is lowered
  // before the comparison. A folder that cannot be opened gives an empty list.
  std::vector<std::string> names;
  std::error_code error;
  // increment(error): a folder that fails while it is read ends the list, it does not throw.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // A separate error code, so that one entry whose type cannot be read is skipped without ending
    // the loop, which stops on `error`.
    std::error_code type_error;
    if (!it->is_regular_file(type_error)) continue;
    const std::string name = it->path().filename().string();
    // The strict size test keeps the substr offset from wrapping below zero on short names, and
    // also leaves out a file named just ".alr".
    if (name.size() > extension.size() &&
        Lower(name.substr(name.size() - extension.size())) == extension)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return Lower(a) < Lower(b);
  });
  return names;
}

// Entry 0 of the list is the number of files as text and the names follow from index 1, so a
// choice is a direct index. With files a, b and c the list is "3", a, b, c and the choice becomes
// 1.
void BuildSoundList(const std::string& folder, const std::string& extension,
                    std::vector<std::string>& list, std::int32_t& choice) {
  const std::vector<std::string> names = ListFiles(folder, extension);
  list.assign(1, std::to_string(names.size()));
  list.insert(list.end(), names.begin(), names.end());
  // With no files the choice is left alone, so the caller must have zeroed it if it is not to
  // point past the list.
  if (!names.empty()) choice = 1;
}

}  // namespace

// The span views a table of static storage and stays valid for the whole run. The rows are const,
// but the variables they point to can be written.
std::span<const IntSetting> IntSettings() { return kIntSettings; }
std::span<const InchSetting> InchSettings() { return kInchSettings; }

// Resets Colors[11] along with the rest but does not touch MarginTextColor; SetMarginTextColor has
// to follow for the two to agree.
void SetDefaultBoardStyle() { ApplyGroup(SettingGroup::BoardStyle); }

void SetMarginTextColor() {
  // The sum is unweighted. Parts of 117, 117 and 116 make 350 and give white text; one more in any
  // part makes 351 and gives black.
  const int sum = RedOf(Colors[11]) + GreenOf(Colors[11]) + BlueOf(Colors[11]);
  MarginTextColor = sum <= 350 ? 0xFFFFFF : 0;
}

void BuildSoundLists(const std::string& folder) {
  BuildSoundList(folder, ".ano", AnnouncerSounds, AnnouncerSound);
  BuildSoundList(folder, ".alr", AlertSounds, AlertSound);
  // Starts at 1 to skip the count in entry 0. Without a match the alert stays at what
  // BuildSoundList chose, the first file in name order.
  for (std::size_t i = 1; i < AlertSounds.size(); ++i)
    if (Lower(AlertSounds[i]) == "ring 2.alr") AlertSound = static_cast<std::int32_t>(i);
  BuildSoundList(folder, ".win", WinSounds, WinSound);
}

// Overwrites whatever the variables hold, so it must run before stored settings are applied, not
// after.
void SetSettingStartValues(const std::string& soundFolder) {
  SetDefaultBoardStyle();
  ApplyGroup(SettingGroup::StartUp);
  for (const InchSetting& s : kInchSettings) *s.value = s.start;
  // Must come before BuildSoundLists: this group zeroes the three sound choices, which would
  // otherwise undo the picks. It also leaves 0 as the choice for a kind of sound the folder lacks.
  ApplyGroup(SettingGroup::Unassigned);
  std::copy(std::begin(kHighlightColors), std::end(kHighlightColors), HighlightColors);
  // A plain reset, not worked out from Colors[11]; SetMarginTextColor does that.
  MarginTextColor = 0;
  BuildSoundLists(soundFolder);
}

}  // namespace quill
