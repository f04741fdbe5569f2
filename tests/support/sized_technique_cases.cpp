/*
 * Runs technique routines against the rows of a case table. Each test builds a pencil-mark board,
 * calls the routine and reads what it left in the shared globals Grid, Msg and MsgTitle. A find is
 * called twice on the same board, first to alert and then to apply, and both calls must hit the
 * same cells. The fixture's SetUp resets the globals first, so cases do not depend on their order.
 */
#include "support/sized_technique_cases.h"

#include <algorithm>

#include "support/marks.h"

namespace quill::testing {
namespace {

void ApplyMarks(const std::vector<const char*>& marks) {
  // Starting from an empty list drops what an earlier call left, so the same edits give the same
  // board again.
  SetMarks({});
  for (const char* edit : marks) ApplyMark(edit);
}

// The cell names of "A1:35 A2:35".
std::string NamesOf(const std::string& after) {
  std::string names;
  std::size_t i = 0;
  while (i < after.size()) {
    names += (names.empty() ? "" : " ") + after.substr(i, 2);
    const std::size_t space = after.find(' ', i);
    if (space == std::string::npos) break;
    i = space + 1;
  }
  return names;
}

}  // namespace

TEST_P(FindTest, AlertsAndAppliesTheSameTargets) {
  const FindCase& p = GetParam();
  IncludeSingles = p.include_singles;
  std::int32_t changed = 0;
  ApplyMarks(p.marks);
  p.routine(kAlert, changed, p.size);
  EXPECT_EQ(CellsWith(CellAlert), p.alerts);
  EXPECT_EQ(changed, 0);

  ApplyMarks(p.marks);
  GridArray before;
  std::copy(&Grid[0][0], &Grid[0][0] + 100, &before[0][0]);
  p.routine(kApply, changed, p.size);
  EXPECT_EQ(changed, std::string(p.alerts).empty() ? 0 : -1);
  EXPECT_EQ(Msg, "");
  // The added spaces let the first and last names match like the others. With no alerts no name is
  // found, and all 81 cells are compared.
  const std::string alerts = std::string(" ") + p.alerts + " ";
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (alerts.find(" " + CellName(c, r) + " ") == std::string::npos) {
        EXPECT_EQ(Grid[c][r] & ~CellScratch, before[c][r] & ~CellScratch) << CellName(c, r);
      }
  EXPECT_EQ(Marks(NamesOf(p.after)), p.after);
}

TEST_P(TextTest, TextHighlightsAndSelection) {
  const TextCase& p = GetParam();
  IncludeSingles = p.include_singles;
  ApplyMarks(p.marks);
  if (*p.selected) CellAt(p.selected) |= CellSelected;
  Msg = kPreviousMsg;
  MsgTitle = kPreviousTitle;
  std::int32_t changed = 0;
  p.routine(p.mode, changed, p.size);
  EXPECT_EQ(Msg, p.msg);
  EXPECT_EQ(MsgTitle, p.title);
  EXPECT_EQ(CellsWith(CellHighlightA), p.highlight_a);
  EXPECT_EQ(CellsWith(CellHighlightB), p.highlight_b);
  EXPECT_EQ(CellsWith(CellSelected), p.selected_after);
  EXPECT_EQ(CellsWith(CellAlert), "");
  EXPECT_EQ(changed, 0);
}

}  // namespace quill::testing
