// The settings the engine reads. They are process-wide like every other
// setting; the game layer gives them their start values and stores them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quill {

// Cell and unit names.
extern std::int32_t ColumnFormat;    // 0 digits, 1 "A".."J", 2 "a".."j", 3 "C"n, 4 "c"n
extern std::int32_t RowFormat;       // as ColumnFormat with "R"/"r"
extern std::int32_t CoordSeparator;  // 0 none, 1 ",", 2 "-", 3 "/"
extern std::int32_t CoordBrackets;   // 0 none, 1 "()", 2 "{}", 3 "[]", 4 "<>"
extern std::int32_t CoordRowFirst;   // -1 row part first

// Techniques.
extern std::int32_t SolveMask;
extern std::int32_t AlertMask;
extern std::int32_t LevelMask[7];    // 1..5 difficulty levels, 6 required techniques; 0 unused
extern std::int32_t IncludeSingles;
extern std::int32_t MaxSinglesLinks;
extern std::int32_t MaxRPLinks;
extern std::int32_t MaxXYLinks;

// New games.
extern std::int32_t ChosenLevels;
extern std::int32_t MinGivens;
extern std::int32_t MaxGivens;
extern std::int32_t RevealPattern;

// The current puzzle's rating: 0 none, 1..5 Easy..Extreme, 6 multiple, 7 impossible.
extern std::int32_t Rating;

// Sounds: each list holds its count as text in element 0, then the file names.
extern std::vector<std::string> AnnouncerSounds;
extern std::vector<std::string> AlertSounds;
extern std::vector<std::string> WinSounds;
extern std::int32_t AnnouncerSound;
extern std::int32_t AlertSound;
extern std::int32_t WinSound;
extern std::int32_t Volume[4];       // 0 announcer, 1 clicks, 2 alert, 3 win; 0..65535
extern std::int32_t DisableAllSound;

}  // namespace quill
