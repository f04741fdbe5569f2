// The subset and fish techniques in both dispatch tables: the alert table
// runs them in modes 1 to 5, the solver's table in mode 0.
#include "engine/technique_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/technique.h"
#include "support/technique_cases.h"

namespace quill {
namespace {

// One board and the results of three runs on it. The board must contain the technique numbered n,
// since hint, alerts and solver are all checked against it.
struct TableCase {
  const char* name;
  int n;  // TechniqueNumber
  std::vector<const char*> marks;
  const char* hint;    // level-1 hint of the alert table
  const char* alerts;  // mode 1 of the alert table
  bool solver;         // whether the solver's table changes the grid in mode 0
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class TechniqueTableTest : public ::testing::TestWithParam<TableCase> {
 protected:
  void SetUp() override { testing::ResetEngineState(); }
  // A run can leave alert bits or fewer candidates in the grid, so the marks are loaded again
  // before each of the three runs.
  void Load() { testing::SetMarks(GetParam().marks); }
};

TEST_P(TechniqueTableTest, RunsTheTechniqueInEveryMode) {
  const TableCase& p = GetParam();
  std::int32_t changed = 0;
  Load();
  // The hint run returns true when it has a message to show; the alert run below returns false
  // even though it marks its targets.
  EXPECT_TRUE(RunAlertTechnique(p.n, kHint1, changed));
  EXPECT_EQ(Msg, p.hint);
  Msg.clear();
  Load();
  EXPECT_FALSE(RunAlertTechnique(p.n, kAlert, changed));
  EXPECT_EQ(testing::CellsWith(CellAlert), p.alerts);
  // Alerting must not count as a change. With changed still 0 here, the value checked at the end
  // comes from the solver's run alone, where -1 reports a change.
  EXPECT_EQ(changed, 0);
  Load();
  RunSolverTechnique(p.n, 2, changed);
  EXPECT_EQ(changed, p.solver ? -1 : 0);
}

// The fish alerts can be checked by counting. The X-wing in columns B and G has its 9s in rows 3
// and 8, so the seven other columns give 7 x 2 = 14 cells; the Swordfish gives 6 x 3 = 18 and the
// Jellyfish 5 x 4 = 20. kXWing appears twice because one number covers both columns and rows.
const TableCase kTable[] = {
    {"NakedSingleAfterUnplacedSingles", kNakedSingles, {"B*-5", "*4-5", "B4#-5", "B4=5", "F4:25"},
     "There's a conflict with a naked single.", "F4", true},
    {"HiddenSingleAfterHiddenSingles", kHiddenSingles, {"E5#-6", "E5:26"}, "There's a hidden single.", "E5",
     true},
    {"NakedPairAlertsOnly", kNakedPairs, {"D*-35", "D2:35", "D6:35", "D8:39"},
     "There's a conflict with a naked pair.", "D8", true},
    {"HiddenPair", kHiddenPairs, {"A*-35", "A1:358", "A2:359"}, "There's a hidden pair.", "A1 A2", true},
    {"NakedTriple", kNakedTriples, {"*5-123", "B5:12", "E5:13", "H5:23", "J5+3"},
     "There's a conflict with a naked triple.", "J5", true},
    {"HiddenTriple", kHiddenTriples, {"*4-357", "A4:358", "B4:379", "C4:579"}, "There's a hidden triple.",
     "A4 B4 C4", true},
    {"NakedQuad", kNakedQuads, {"E1:12", "E2:34", "E3:13", "E4:24"}, "There's a conflict with a naked quad.",
     "E5 E6 E7 E8 E9", true},
    {"HiddenQuad", kHiddenQuads, {"J*-1234", "J1:128", "J2:349", "J3:137", "J4:246"},
     "There's a hidden quad.", "J1 J2 J3 J4", true},
    {"XWingInColumns", kXWing, {"B*-9", "B3+9", "B8+9", "G*-9", "G3+9", "G8+9"},
     "There's a conflict with an X-wing.", "A3 A8 C3 C8 D3 D8 E3 E8 F3 F8 H3 H8 J3 J8", true},
    {"XWingInRows", kXWing, {"*2-4", "C2+4", "H2+4", "*7-4", "C7+4", "H7+4"},
     "There's a conflict with an X-wing.", "C1 C3 C4 C5 C6 C8 C9 H1 H3 H4 H5 H6 H8 H9", true},
    {"Swordfish", kSwordfish, {"A*-9", "A1+9", "A5+9", "E*-9", "E5+9", "E9+9", "J*-9", "J1+9", "J9+9"},
     "There's a conflict with a Swordfish.", "B1 B5 B9 C1 C5 C9 D1 D5 D9 F1 F5 F9 G1 G5 G9 H1 H5 H9", true},
    {"Jellyfish", kJellyfish,
     {"A*-9", "A1+9", "A2+9", "C*-9", "C2+9", "C3+9", "E*-9", "E3+9", "E4+9", "G*-9", "G1+9", "G4+9"},
     "There's a conflict with a Jellyfish.", "B1 B2 B3 B4 D1 D2 D3 D4 F1 F2 F3 F4 H1 H2 H3 H4 J1 J2 J3 J4",
     true},
};

INSTANTIATE_TEST_SUITE_P(Subsets, TechniqueTableTest, ::testing::ValuesIn(kTable),
                         testing::CaseName<TableCase>);

}  // namespace
}  // namespace quill
