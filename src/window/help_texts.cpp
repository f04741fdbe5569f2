/*
 * Builds message strings from plain values and the shared settings, with no window involved. The
 * report text is worked out from its arguments alone, while the two checks for a new game read the
 * settings globals and change none of them. Both checks answer with an empty string when there is
 * nothing to tell the user, so callers test for emptiness. Lines within a message are separated by
 * a bare carriage return.
 */
#include "window/help_texts.h"

#include "engine/grid.h"
#include "engine/options.h"
#include "game/settings.h"

namespace quill {
namespace {

constexpr char CR = '\r';

bool IsWordCharacter(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// The report lines of the techniques, by their bit.
struct UsedLine {
  // An index into Pow2, not the mask value itself.
  int bit;
  const char* line;
};
// Table order is the order of the report's lines. A mask bit without an entry here adds no line.
constexpr UsedLine kUsedLines[] = {
    {1, "    Naked single"},      {2, "    Hidden single"},   {3, "    Naked pair"},
    {4, "    Hidden pair"},       {5, "    Naked triple"},    {6, "    Hidden triple"},
    {7, "    Naked quad"},        {8, "    Hidden quad"},     {9, "    Col/row/box intersection"},
    {10, "    X-wing"},           {11, "    Swordfish"},       {12, "    Jellyfish"},
    {13, "    XY-wing"},          {14, "    Remote pairs"},    {15, "    XY-chain"},
    {16, "    XYZ-wing"},         {17, "    Hinge-wing"},      {18, "    Singles chain"},
    {30, "    Trial & error"},
};

// Rating words 1..6.
constexpr const char* kRatingWords[7] = {"", "easy", "medium", "hard", "very hard", "extreme", "multiple solutions"};

bool Chosen(int level) { return (ChosenLevels & Pow2[level]) != 0; }

}  // namespace

std::string FixArticles(std::string text) {
  // Resuming one past the match keeps a skipped "a 8" from being found forever.
  for (std::size_t at = text.find("a 8"); at != std::string::npos; at = text.find("a 8", at + 1)) {
    // In "3a 8b" the "3" before the "a" makes it part of a cell name, so it stays; "(a 8" becomes
    // "(an 8".
    const bool starts_word = at == 0 || !IsWordCharacter(text[at - 1]);
    if (starts_word) text.insert(at + 1, "n");
  }
  return text;
}

// Ratings 0 and 7 return early and ignore the mask.
std::string LogicNeededText(std::int32_t rating, std::int32_t used_mask) {
  if (rating == 0) return "This sudoku has no rating because it has no unknown cells to solve.";
  if (rating == 7) return std::string("This sudoku has no solution.") + CR + CR + "Rating: impossible";
  std::string text = std::string("Logic needed to solve:  ") + CR + CR;
  for (const UsedLine& u : kUsedLines)
    if (used_mask & Pow2[u.bit]) text += std::string(u.line) + CR;
  text += CR;
  text += "Rating: ";
  // The range test guards the array index; any other rating leaves the word blank.
  if (rating >= 1 && rating <= 6) text += kRatingWords[rating];
  return text;
}

// The checks run in order and the first failure is the one reported.
std::string NewGameSettingsProblem() {
  const std::string q = "\"";
  if (ChosenLevels == 0)
    return "Please select one or more level's of difficulty" + std::string(1, CR) + "on the " + q + "New Games" +
           q + " tab of the configuration screen.";
  // Level 5 passes without a look at its mask; levels 1 to 4 need at least one technique.
  bool levels_have_techniques = Chosen(5);
  for (int i = 1; i <= 4; ++i)
    if (Chosen(i) && LevelMask[i] > 0) levels_have_techniques = true;
  if (!levels_have_techniques)
    return "There area no logic techniques that meet your requested level of difficulty." + std::string(2, CR) +
           "On the configuration screen:" + std::string(2, CR) +
           "Please select one or more different levels of difficulty on the " + q + "New Games" + q + " tab" + CR +
           "and/or change the difficulty rating of the logic techniques on the " + q + "Logic" + q + " tab." + CR;
  if (ApplySolveLogic != 0 && !Chosen(5)) {
    bool leaves_work = false;
    // A chosen level leaves work when some technique of its mask is outside SolveMask: with masks
    // 6 and 2, 6 & 2 is 2, not 6, so work remains; with 6 and 7 none does.
    for (int i = 1; i <= 5; ++i)
      if (Chosen(i) && LevelMask[i] > 0 && (LevelMask[i] & SolveMask) != LevelMask[i]) leaves_work = true;
    if (!leaves_work)
      return "You've chosen to apply selected solve logic to your new games." + std::string(2, CR) +
             "However, the techniques you've selected for solving on the logic tab will not" + CR +
             "allow you to generate a game that meets your requested level of difficulty." + std::string(2, CR) +
             "Please select one or more different levels of difficulty on the " + q + "New Games" + q + " tab" +
             CR + "and/or change your solve selections on the " + q + "Logic" + q + " tab.";
  }
  // Equal limits pass.
  if (MaxGivens < MinGivens)
    return "A new game cannot be generated because the minimum # of givens exceeds" + std::string(1, CR) +
           "the maximum # of givens on the " + q + "New Games" + q + " tab of the configuration screen.";
  return {};
}

std::string FewGivensQuestion() {
  // A maximum of 17 asks nothing; 16 does.
  if (MaxGivens > 16) return {};
  const std::string q = "\"";
  return "The maximum # of givens is set to " + std::to_string(MaxGivens) + " on the " + q + "New Games" + q +
         " tab of the configuration screen," + CR + "yet a single-solution game with less than 17 givens has never been found." +
         std::string(2, CR) + "Would you like to continue searching anyway?";
}

}  // namespace quill
