// The protocol every logic technique follows. A technique scans the grid in
// its own fixed order and hands each target of each find, as it meets it, to
// ActOnTarget, which turns it into the action of the mode: apply, alert,
// explain, or one of the three hint levels. The scan loops never look at the
// mode themselves.
#pragma once

#include <cstdint>
#include <string>

#include "engine/grid.h"

namespace quill {

// TechniqueNumber: technique n is bit Pow2[n] of every technique mask.
enum TechniqueNumber : int {
  kNakedSingles = 1,
  kHiddenSingles = 2,
  kNakedPairs = 3,
  kHiddenPairs = 4,
  kNakedTriples = 5,
  kHiddenTriples = 6,
  kNakedQuads = 7,
  kHiddenQuads = 8,
  kIntersections = 9,
  kXWing = 10,
  kSwordfish = 11,
  kJellyfish = 12,
  kXYWing = 13,
  kRemotePairs = 14,
  kXYChains = 15,
  kXYZWing = 16,
  kWXYZWing = 17,
  kSinglesChains = 18,
  kInferenceChains = 19,  // in the masks only; no routine
  kTrialAndError = 30,
};

// TechniqueMode: the first argument of every technique routine.
enum TechniqueMode : int {
  kApply = 0,    // apply every find to the grid (the solver)
  kAlert = 1,    // mark the targets with CellAlert
  kExplain = 2,  // explain the find whose target is the selected cell
  kHint1 = 3,    // name the technique of the first find
  kHint2 = 4,    // that name and one detail line
  kHint3 = 5,    // select the first find's target and explain it
};

// QuickSolveMask: naked and hidden singles, naked pairs, intersections and trial and error.
inline constexpr std::int32_t QuickSolveMask = 0x4000020E;

// The text the routines build in modes 2 to 5 (lines separated by a lone
// carriage return), and the title of an explanation.
extern std::string Msg;
extern std::string MsgTitle;

inline constexpr char CR = '\r';

// One target of a find: the cell and what mode 0 does to it, either removing
// the candidates of `remove`, or (when `place` is a digit 1..9) leaving that
// digit as its only candidate.
struct Target {
  int column;
  int row;
  CellWord remove = 0;
  int place = 0;
};

// What a routine's describe callback is asked for.
enum class Text { kHint1, kHint2, kExplain };

// Acts on one target by the mode. `describe(Text)` is called only when text is
// needed: for kHint1 and kHint2 it replaces Msg with the level-1 line (and for
// kHint2 a CR and the detail line); for kExplain it sets MsgTitle, adds the
// explanation to Msg and sets the explanation marks. Returns true when the
// routine must return at once.
template <class Describe>
bool ActOnTarget(int mode, const Target& target, std::int32_t& changed, Describe&& describe) {
  CellWord& word = Grid[target.column][target.row];
  switch (mode) {
    case kApply:
      if (target.place)
        word = (word & ~CellCandidates) | Pow2[target.place];
      else
        word &= ~target.remove;
      changed = -1;
      return false;
    case kAlert:
      word |= CellAlert;
      return false;
    case kHint1:
      describe(Text::kHint1);
      return true;
    case kHint2:
      describe(Text::kHint2);
      return true;
    case kHint3:
      word |= CellSelected;
      [[fallthrough]];
    default:
      if (!(word & CellSelected)) return false;
      describe(Text::kExplain);
      return true;
  }
}

// The hint texts of a describe callback: for Text::kHint1 Msg becomes `line`,
// for Text::kHint2 `line`, a CR and `detail`. Returns false for
// Text::kExplain, which the routine writes itself.
bool WriteHint(Text text, const std::string& line, const std::string& detail);

// Sets a highlight bit on every cell of a column, row or box.
void HighlightColumn(int column, CellWord bit);
void HighlightRow(int row, CellWord bit);
void HighlightBox(int column, int row, CellWord bit);

// The digit in decimal.
inline std::string Digit(int d) { return std::string(1, static_cast<char>('0' + d)); }

}  // namespace quill
