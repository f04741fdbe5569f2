/*
 * Defines the settings as plain globals, zero until other code fills them in.
 */
#include "engine/options.h"

namespace quill {

std::int32_t ColumnFormat;
std::int32_t RowFormat;
std::int32_t CoordSeparator;
std::int32_t CoordBrackets;
std::int32_t CoordRowFirst;

std::int32_t SolveMask;
std::int32_t AlertMask;
std::int32_t LevelMask[7];
std::int32_t IncludeSingles;
std::int32_t MaxSinglesLinks;
std::int32_t MaxRPLinks;
std::int32_t MaxXYLinks;

std::int32_t ChosenLevels;
std::int32_t MinGivens;
std::int32_t MaxGivens;
std::int32_t RevealPattern;

std::int32_t Rating;

// Element 0 is the count as text, so a list without sounds still has one element, and code that
// adds names must keep that count in step.
std::vector<std::string> AnnouncerSounds{"0"};
std::vector<std::string> AlertSounds{"0"};
std::vector<std::string> WinSounds{"0"};
std::int32_t AnnouncerSound;
std::int32_t AlertSound;
std::int32_t WinSound;
std::int32_t Volume[4];
std::int32_t DisableAllSound;

}  // namespace quill
