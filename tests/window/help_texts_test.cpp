/*
 * Checks the wording and the decisions behind the help texts and the questions asked before a new
 * game. The text functions are called directly with masks and ratings. The checks for a new game
 * take no arguments and read the global settings, so each test sets the globals first and then
 * compares the returned text, where an empty string means no objection.
 */
#include "window/help_texts.h"

#include <gtest/gtest.h>

#include "engine/grid.h"
#include "engine/options.h"
#include "game/settings.h"

namespace quill {
namespace {

// Just a separate word "a" in front of a number starting with 8 changes; a letter belonging to a
// cell name such as "3a" stays.
TEST(FixArticlesTest, OnlyTheWordA) {
  const std::pair<const char*, const char*> cases[] = {
      {"which is a 8.", "which is an 8."},
      {"a 8 and a 8", "an 8 and an 8"},
      {"cells 3a 8b", "cells 3a 8b"},
      {"[Ca 8]", "[Ca 8]"},
      {"(a 8)", "(an 8)"},
      {"a 80", "an 80"},
      {"no digit here", "no digit here"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(FixArticles(in), out) << in;
}

TEST(LogicNeededTextTest, ListsTheUsedTechniquesInOrder) {
  InitGridModel();
  EXPECT_EQ(LogicNeededText(1, Pow2[1] | Pow2[2]),
            "Logic needed to solve:  \r\r    Naked single\r    Hidden single\r\rRating: easy");
  EXPECT_EQ(LogicNeededText(6, Pow2[30] | Pow2[9]),
            "Logic needed to solve:  \r\r    Col/row/box intersection\r    Trial & error\r\rRating: multiple solutions");
  EXPECT_EQ(LogicNeededText(0, 0), "This sudoku has no rating because it has no unknown cells to solve.");
  EXPECT_EQ(LogicNeededText(7, 0), "This sudoku has no solution.\r\rRating: impossible");
}

// The folder does not exist, so no stored file there can alter the start values.
class NewGameChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGridModel();
    SetSettingStartValues("/nonexistent/");
  }
};

TEST_F(NewGameChecksTest, StartValuesPass) {
  EXPECT_EQ(NewGameSettingsProblem(), "");
  EXPECT_EQ(FewGivensQuestion(), "");
}

TEST_F(NewGameChecksTest, ExtremeAlonePassesEvenWithSolveLogic) {
  ChosenLevels = Pow2[5];
  ApplySolveLogic = -1;
  SolveMask = -1;
  EXPECT_EQ(NewGameSettingsProblem(), "");
}

TEST_F(NewGameChecksTest, SolveLogicCoveringTheLevelIsRefused) {
  ApplySolveLogic = -1;
  SolveMask = LevelMask[1];
  // rfind with position 0 looks at the beginning alone, so a result of 0 means "starts with".
  EXPECT_EQ(NewGameSettingsProblem().rfind("You've chosen to apply selected solve logic", 0), 0u);
  SolveMask = Pow2[1];
  EXPECT_EQ(NewGameSettingsProblem(), "");
}

TEST_F(NewGameChecksTest, LevelsWithoutTechniques) {
  ChosenLevels = Pow2[2];
  LevelMask[2] = 0;
  EXPECT_EQ(NewGameSettingsProblem().rfind("There area no logic techniques", 0), 0u);
}

TEST_F(NewGameChecksTest, GivensLimits) {
  MinGivens = 30;
  MaxGivens = 20;
  EXPECT_EQ(NewGameSettingsProblem().rfind("A new game cannot be generated", 0), 0u);
  MinGivens = 10;
  // The limit lies between 17, which passes, and 16, which asks.
  MaxGivens = 17;
  EXPECT_EQ(FewGivensQuestion(), "");
  MaxGivens = 16;
  EXPECT_EQ(FewGivensQuestion().rfind("The maximum # of givens is set to 16 on the \"New Games\" tab", 0), 0u);
}

}  // namespace
}  // namespace quill
