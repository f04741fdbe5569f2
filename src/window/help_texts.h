// Texts of the Help menu's commands that do not depend on a window.
#pragma once

#include <cstdint>
#include <string>

namespace quill {

// "a 8" becomes "an 8" wherever "a" stands as a word of its own, so cell
// names such as "3a 8b" stay as they are.
std::string FixArticles(std::string text);

// The logic-needed report for a rating and the techniques that made progress.
std::string LogicNeededText(std::int32_t rating, std::int32_t used_mask);

// The checks of the settings before a new random game: the message that
// refuses them, or empty when a game can be generated.
std::string NewGameSettingsProblem();

// The Yes/No question for a maximum below 17 givens; empty when not needed.
std::string FewGivensQuestion();

}  // namespace quill
