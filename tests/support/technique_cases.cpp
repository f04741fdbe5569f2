/*
 * Checks technique routines by building a board, calling the routine and comparing what it leaves
 * in the grid flags, Msg and MsgTitle. Boards made from marks go through the two parameterized
 * tests, boards made by a function through CheckTextCase; both ways share ExpectTexts for texts
 * and highlights. All of it works on global engine state, so the reset comes first, then the
 * board, then the selected cell, then the call.
 */
#include "support/technique_cases.h"

#include <functional>
#include <set>
#include <utility>


namespace quill::testing {
namespace {

// The cell names of "A1:35 A2:35".
std::string NamesOf(const std::string& after) {
  std::string names;
  std::size_t i = 0;
  // For "A1:35 A2:35" the name at 0 is taken, the space at 5 moves i to 6, and no further space is
  // found, which gives "A1 A2".
  while (i < after.size()) {
    names += (names.empty() ? "" : " ") + after.substr(i, 2);
    const std::size_t space = after.find(' ', i);
    if (space == std::string::npos) break;
    i = space + 1;
  }
  return names;
}

// Calls `run` with the previous texts in Msg and MsgTitle, then checks the
// texts and highlights it leaves and that it reported no change.
void ExpectTexts(const std::function<void(std::int32_t&)>& run, const std::string& msg, const std::string& title,
                 const std::string& highlight_a, const std::string& highlight_b) {
  Msg = kPreviousMsg;
  MsgTitle = kPreviousTitle;
  std::int32_t changed = 0;
  run(changed);
  EXPECT_EQ(Msg, msg);
  EXPECT_EQ(MsgTitle, title);
  EXPECT_EQ(CellsWith(CellHighlightA), highlight_a);
  EXPECT_EQ(CellsWith(CellHighlightB), highlight_b);
  EXPECT_EQ(changed, 0);
}

}  // namespace

std::string UnitCells(std::initializer_list<int> units) {
  // A cell shared by two units goes in once, and (1, 9) sorts before (2, 1).
  std::set<std::pair<int, int>> cells;  // (column, row): cell order
  for (const int u : units)
    for (const CellRef cell : Units.unit[u]) cells.insert({cell.column, cell.row});
  std::string names;
  for (const auto& [c, r] : cells) names += (names.empty() ? "" : " ") + CellName(c, r);
  return names;
}

void CheckTextCase(const BoardTextCase& tc, Routine routine) {
  ResetEngineState();
  tc.board();
  if (!tc.selected.empty()) CellAt(tc.selected) |= CellSelected;
  ExpectTexts([&](std::int32_t& changed) { routine(tc.mode, changed); }, tc.msg, tc.title, tc.highlight_a,
              tc.highlight_b);
  // A case whose expected text is still the previous one expects no explanation, so its selection
  // is not counted.
  if (tc.mode == kHint3 && tc.msg != kPreviousMsg) {
    EXPECT_EQ(CountCellsWith(CellSelected), 1);
  }
}

TEST_P(FindTest, AlertsAndAppliesTheSameTargets) {
  const FindCase& p = GetParam();
  IncludeSingles = p.include_singles;
  std::int32_t changed = 0;
  SetMarks(p.marks);
  p.routine(kAlert, changed, p.size);
  EXPECT_EQ(CellsWith(CellAlert), p.alerts);
  EXPECT_EQ(changed, 0);

  // The alert call has left its flags in the grid, so the board is set again before the snapshot.
  SetMarks(p.marks);
  const auto before = GridSnapshot::Take();
  p.routine(kApply, changed, p.size);
  EXPECT_EQ(changed, std::string(p.alerts).empty() ? 0 : -1);
  EXPECT_EQ(Msg, "");
  const std::string alerts = std::string(" ") + p.alerts + " ";
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (alerts.find(" " + CellName(c, r) + " ") == std::string::npos) {
        // A cell outside the alert list may differ in its CellScratch bits and in nothing else.
        EXPECT_EQ(Grid[c][r] & ~CellScratch, before.cells[c][r] & ~CellScratch) << CellName(c, r);
      }
  EXPECT_EQ(Marks(NamesOf(p.after)), p.after);
}

TEST_P(TextTest, TextHighlightsAndSelection) {
  const TextCase& p = GetParam();
  IncludeSingles = p.include_singles;
  SetMarks(p.marks);
  if (*p.selected) CellAt(p.selected) |= CellSelected;
  ExpectTexts([&p](std::int32_t& changed) { p.routine(p.mode, changed, p.size); }, p.msg, p.title, p.highlight_a,
              p.highlight_b);
  EXPECT_EQ(CellsWith(CellSelected), p.selected_after);
  EXPECT_EQ(CellsWith(CellAlert), "");
}

}  // namespace quill::testing
