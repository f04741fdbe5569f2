// The board edits behind the main window's keys, toolbar and menus: digits in
// each mode and shift state, the selection commands, the orientations and
// the undo steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/grid.h"
#include "engine/history.h"
#include "game/cell_editing.h"
#include "game/orientation.h"
#include "game/selection.h"
#include "game/undo_steps.h"
#include "game/view.h"

namespace quill {
namespace {

// Usable in the case tables, which are built before the grid model is.
constexpr CellWord Digits(const char* digits) {
  // Bit d stands for digit d, so Digits("12") is 2 + 4 = 6 and bit 0 stays clear as long as no '0'
  // is passed. Repeated digits change nothing, since the bits are ORed in.
  CellWord word = 0;
  for (; *digits; ++digits) word |= 1 << (*digits - '0');
  return word;
}

// The digits come out in ascending order and other bits, such as the selected or given flag, are
// left out. Expected texts must therefore be written in ascending order: Digits("31") reads back
// as "13".
std::string DigitsOf(CellWord word) {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (word & Pow2[d]) s += static_cast<char>('0' + d);
  return s;
}

using CellSet = std::set<std::pair<int, int>>;

// Grid, ViewMask, the found chain and the undo counters are globals shared by the whole test
// program, so a test that uses them has to derive from this fixture or it would see what an
// earlier test left. Cells are addressed as Grid[column][row], counted from 1.
class Board : public ::testing::Test {
 protected:
  // The tests lean on the state this leaves: a grid of zero words, a view that shows all nine
  // digits and an undo count of 0. StepTest, for example, expects 0 in a cell it never wrote when
  // a step is refused.
  void SetUp() override {
    InitGridModel();
    SetViewStartValues();
    SetHistoryStartValues();
  }
  static void Select(std::initializer_list<std::pair<int, int>> cells) {
    for (auto [c, r] : cells) Grid[c][r] |= CellSelected;
  }
  // A sorted set makes the comparison independent of the order in which cells were selected or
  // listed. Row 0 and column 0 are not looked at.
  static CellSet SelectedCells() {
    CellSet cells;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r)
        if (Grid[c][r] & CellSelected) cells.insert({c, r});
    return cells;
  }
};

// -- digits in the edit, highlight, select and view modes ----------------------

struct NumKeyCase {
  const char* name;
  // In the table below, mode 0 edits, 1 colours, 10 selects single-digit cells and 20 changes the
  // view, while shift 0 sets, 1 removes and 2 adds. The raw numbers are given so that an undefined
  // mode such as 7 can be listed too.
  int num_key, mode, shift;
  std::int32_t view;       // ViewMask before
  CellWord before, after;  // word of the selected cell (1, 1)
  // This is the return value of ApplyNumKey. It is kept apart from undo_steps because a changed
  // selection or view returns true without storing a step.
  bool changed;
  int undo_steps;
};

// Board already derives from testing::Test, so only the parameter interface is added here.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class NumKeyTest : public Board, public ::testing::WithParamInterface<NumKeyCase> {};

TEST_P(NumKeyTest, ChangesTheSelectedCellAndStoresAStepOnlyForEdits) {
  const NumKeyCase& c = GetParam();
  ViewMask = c.view;
  // The selected flag is what exposes the cell to edits and colours. It is added here so that the
  // table can list words without it.
  Grid[1][1] = c.before | CellSelected;
  Grid[2][1] = Digits("12");  // not selected: never touched by an edit
  EXPECT_EQ(ApplyNumKey(c.num_key, c.mode, c.shift), c.changed);
  // The selected flag is masked out because the modes treat it differently: colouring deselects
  // the cell, an edit may not. The tables thus say nothing about the flag itself.
  EXPECT_EQ(Grid[1][1] & ~CellSelected, c.after) << DigitsOf(Grid[1][1]);
  EXPECT_EQ(Grid[2][1], Digits("12"));
  EXPECT_EQ(UndoCount, c.undo_steps);
}

// The colour is a number in a field of its own above the digits, not a set of bits like the
// candidates. ORing it into a word without a colour leaves the digits as they are.
const CellWord kColor4 = 4 << CellColorShift;

// An edit needs a cell that is not given and a digit that is on view; key 0 skips the view test
// and works on all nine digits. Removing 2 from Digits("123") takes 4 from 14 and leaves 10, which
// is digits 1 and 3. Colouring is open to givens as well. A key that would leave the word as it is
// returns false and stores no step.
INSTANTIATE_TEST_SUITE_P(
    Modes, NumKeyTest,
    ::testing::Values(
        NumKeyCase{"SetMakesTheDigitTheOnlyCandidate", 4, 0, 0, ViewAllDigits, Digits("1234"), Digits("4"), true, 1},
        NumKeyCase{"SetOfTheCellsOwnSingleChangesNothing", 4, 0, 0, ViewAllDigits, Digits("4"), Digits("4"), false, 0},
        NumKeyCase{"RemoveTakesTheDigitOut", 2, 0, 1, ViewAllDigits, Digits("123"), Digits("13"), true, 1},
        NumKeyCase{"AddPutsTheDigitIn", 9, 0, 2, ViewAllDigits, Digits("1"), Digits("19"), true, 1},
        NumKeyCase{"SetZeroGivesAllNine", 0, 0, 0, ViewAllDigits, Digits("3"), CellCandidates, true, 1},
        NumKeyCase{"RemoveZeroEmptiesTheCell", 0, 0, 1, ViewAllDigits, Digits("35"), 0, true, 1},
        NumKeyCase{"DigitHiddenFromViewIsIgnored", 4, 0, 0, Digits("3"), Digits("1234"), Digits("1234"), false, 0},
        NumKeyCase{"ZeroIgnoresTheView", 0, 0, 2, Digits("3"), Digits("1"), CellCandidates, true, 1},
        NumKeyCase{"GivenCellIsNeverEdited", 5, 0, 0, ViewAllDigits, CellGiven | Digits("3"), CellGiven | Digits("3"),
                   false, 0},
        NumKeyCase{"HighlightColoursAndDeselects", 4, 1, 0, ViewAllDigits, Digits("12"), Digits("12") | kColor4, true,
                   1},
        NumKeyCase{"HighlightColoursGivenCellsToo", 4, 1, 2, ViewAllDigits, CellGiven, CellGiven | kColor4, true, 1},
        NumKeyCase{"HighlightWithItsOwnColourIsNoChange", 4, 1, 0, ViewAllDigits, kColor4, kColor4, false, 0},
        NumKeyCase{"HighlightZeroRemovesFrozenColour", 0, 1, 0, ViewAllDigits, 11 << CellColorShift, 0, true, 1},
        NumKeyCase{"SelectSinglesStoresNoStep", 4, 10, 0, ViewAllDigits, Digits("4"), Digits("4"), true, 0},
        NumKeyCase{"ViewOnlyDigitChangesNoCell", 4, 20, 0, ViewAllDigits, Digits("12"), Digits("12"), true, 0},
        NumKeyCase{"ViewOfTheDigitAlreadyIsolatedIsNoChange", 4, 20, 0, Digits("4"), Digits("12"),
                   Digits("12"), false, 0},
        NumKeyCase{"UnknownModeDoesNothing", 4, 7, 0, ViewAllDigits, Digits("12"), Digits("12"), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ViewCase {
  const char* name;
  int num_key, shift;
  const char* before;
  const char* after;
};

class ViewTest : public Board, public ::testing::WithParamInterface<ViewCase> {};

// The view is compared as text, so a failure shows digits instead of a mask.
TEST_P(ViewTest, ChangesOnlyTheDigitsOnView) {
  const ViewCase& c = GetParam();
  ViewMask = Digits(c.before);
  const bool changed = ApplyNumKey(c.num_key, kModeView, c.shift);
  EXPECT_EQ(DigitsOf(ViewMask), c.after);
  // Converting one side to std::string compares the characters; two plain char pointers would be
  // compared by address. The expected return value follows from the two texts, so they must both
  // list their digits in ascending order.
  EXPECT_EQ(changed, std::string(c.before) != c.after);
}

// Key 0 shows all nine digits even in the remove state, and taking away the last visible digit is
// allowed, which leaves an empty view. Shift 5 is neither set nor remove and is handled as add:
// "6" with key 2 gives "26".
INSTANTIATE_TEST_SUITE_P(Digits, ViewTest,
                         ::testing::Values(ViewCase{"ZeroShowsAll", 0, 1, "3", "123456789"},
                                           ViewCase{"SetIsolates", 6, 0, "123456789", "6"},
                                           ViewCase{"RemoveOfTheOnlyDigitLeavesNone", 6, 1, "6", ""},
                                           ViewCase{"AddShowsAsWell", 2, 2, "6", "26"},
                                           ViewCase{"AnyOtherShiftAdds", 2, 5, "6", "26"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three calls build on one another, so their order matters. Set replaces the selection, remove
// takes matching cells out of it and add puts them back in, with key 0 standing for a single of
// whichever digit.
TEST_F(Board, SelectSinglesByDigitAndShiftState) {
  Grid[1][1] = Digits("4") | CellHighlightA;
  Grid[2][2] = Digits("4") | CellGiven;
  Grid[3][3] = Digits("5");
  // Two candidates make this no single, so the set call has to drop its existing selection.
  Grid[4][4] = Digits("45") | CellSelected;
  ApplyNumKey(0, kModeSelectSingles, kShiftSet);
  EXPECT_EQ(SelectedCells(), (CellSet{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_FALSE(Grid[1][1] & CellHighlightA) << "a new selection drops the explanation highlights";
  // Only the two cells holding a lone 4 leave the selection; the lone 5 in (3, 3) stays.
  ApplyNumKey(4, kModeSelectSingles, kShiftRemove);
  EXPECT_EQ(SelectedCells(), (CellSet{{3, 3}}));
  ApplyNumKey(4, kModeSelectSingles, kShiftAdd);
  EXPECT_EQ(SelectedCells(), (CellSet{{1, 1}, {2, 2}, {3, 3}}));
}

// In this mode the key is compared with the number of candidates in a cell, so 0 means cells with
// no candidate and is not a wildcard as it is for singles.
TEST_F(Board, SelectByCountZeroTakesTheEmptyCells) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = Digits("12");
  Grid[5][6] = 0;
  Grid[7][8] = 0;
  // A cell with two candidates is selected beforehand to show that the set state clears what does
  // not match.
  Grid[1][1] |= CellSelected;
  ApplyNumKey(0, kModeSelectCount, kShiftSet);
  EXPECT_EQ(SelectedCells(), (CellSet{{5, 6}, {7, 8}}));
  // The 79 cells with two candidates join the two empty ones already selected, which makes 81.
  ApplyNumKey(2, kModeSelectCount, kShiftAdd);
  EXPECT_EQ(SelectedCells().size(), 81u);
}

// The domain of a cell is its column, row and box together, itself included: 9 + 8 + 4 = 21 cells.
// Here the domains of the matching singles are selected, not just the singles.
TEST_F(Board, SelectSinglesAndDomains) {
  Grid[2][2] = Digits("7");
  Grid[3][3] = Digits("78");
  ApplyNumKey(7, kModeSelectDomains, kShiftRemove);  // the shift state is not used
  // Exactly 21 shows that (3, 3) added no domain of its own: it contains a 7 but is not a single.
  // It is selected all the same, as part of the box of (2, 2).
  EXPECT_EQ(SelectedCells().size(), 21u);
  EXPECT_TRUE(Grid[2][9] & CellSelected);
  EXPECT_TRUE(Grid[9][2] & CellSelected);
  EXPECT_TRUE(Grid[3][1] & CellSelected);
  // The extra 5 turns the 79 empty cells into singles, while (2, 2) becomes 57 and (3, 3) becomes
  // 578. With key 0 the domains of those 79 singles cover the grid.
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] |= Digits("5");
  ApplyNumKey(0, kModeSelectDomains, kShiftSet);
  EXPECT_EQ(SelectedCells().size(), 81u);
}

// One matching candidate is enough, whether the cell has others or is given. Key 0 takes cells
// with at least one digit, so the 78 empty cells stay out.
TEST_F(Board, SelectCellsContainingADigit) {
  Grid[1][1] = Digits("39");
  Grid[9][9] = Digits("9") | CellGiven;
  Grid[5][5] = Digits("1");
  ApplyNumKey(9, kModeSelectDigit, kShiftSet);
  EXPECT_EQ(SelectedCells(), (CellSet{{1, 1}, {9, 9}}));
  ApplyNumKey(0, kModeSelectDigit, kShiftSet);
  EXPECT_EQ(SelectedCells().size(), 3u);
}

TEST_F(Board, InsertAndDeleteFollowTheViewAndStoreAStepEvenWithoutChange) {
  Grid[1][1] = CellCandidates | CellSelected;
  // A selected given sits beside the editable cell through all the calls to show that neither
  // command alters it.
  Grid[2][1] = CellGiven | Digits("5") | CellSelected;
  EXPECT_TRUE(InsertCandidates(false));
  EXPECT_EQ(UndoCount, 1) << "a step is stored although no word changed";
  // With only 3 on view, delete takes out just the 3 and the next insert puts it back, leaving the
  // other eight digits alone.
  ViewMask = Digits("3");
  EXPECT_TRUE(DeleteCandidates(false));
  EXPECT_EQ(DigitsOf(Grid[1][1]), "12456789");
  EXPECT_TRUE(InsertCandidates(false));
  EXPECT_EQ(DigitsOf(Grid[1][1]), "123456789");
  // The view is still limited to 3 here, yet the cell is emptied: passing true makes the command
  // work on all digits instead of the visible ones.
  EXPECT_TRUE(DeleteCandidates(true));
  EXPECT_EQ(DigitsOf(Grid[1][1]), "");
  EXPECT_EQ(Grid[2][1], CellGiven | Digits("5") | CellSelected);
  // Without an editable cell in the selection the command returns false and stores nothing, so the
  // count stays at the 4 steps of the earlier calls.
  Grid[1][1] &= ~CellSelected;
  EXPECT_FALSE(DeleteCandidates(false)) << "only a given is selected";
  EXPECT_EQ(UndoCount, 4);
}

// -- selection commands ---------------------------------------------------------

using Cells = std::vector<std::pair<int, int>>;

struct SelectCase {
  const char* name;
  SelectCommand command;
  Cells selected;
  Cells expected;  // empty with `count` set: only the number is given
  std::size_t count;
};

// Both ranges include their ends, columns first. UnitCells(4, 6, 7, 9) is the box in the lower
// middle, and a range of one column gives a whole column.
Cells UnitCells(int c0, int c1, int r0, int r1) {
  Cells cells;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) cells.push_back({c, r});
  return cells;
}

// The first list is taken by value, so the shared constants passed in below are not changed.
Cells Without(Cells cells, const Cells& out) {
  std::erase_if(cells, [&](const auto& cell) { return std::find(out.begin(), out.end(), cell) != out.end(); });
  return cells;
}

// Cells already present are skipped, so overlapping units can be joined without double entries:
// column 1, row 1 and the first box give 21 cells, not 27.
Cells Union(Cells a, const Cells& b) {
  for (const auto& cell : b)
    if (std::find(a.begin(), a.end(), cell) == a.end()) a.push_back(cell);
  return a;
}

class SelectTest : public Board, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectTest, GivesTheCellsOfTheUnits) {
  const SelectCase& c = GetParam();
  for (auto [x, y] : c.selected) Grid[x][y] |= CellSelected;
  // These bits are set in a cell that several cases select and others do not. They must survive
  // either way, because a selection command may alter only the selected flag.
  Grid[4][4] |= CellHighlightA | Digits("7");
  // The command returns true whenever it had something to work from, even if the resulting
  // selection is empty, as with the peers of three corners.
  ASSERT_TRUE(SelectCells(c.command));
  const auto got = SelectedCells();
  const CellSet expected(c.expected.begin(), c.expected.end());
  EXPECT_EQ(got, expected);
  // Bits 28 and 29 serve as marks while the command works and must be clear in all 81 cells once
  // it returns.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) EXPECT_EQ(Grid[x][y] & 0x30000000, 0) << "scratch marks left at " << x << y;
  EXPECT_EQ(Grid[4][4] & ~CellSelected, CellHighlightA | Digits("7"));
}

// Globals in one source are initialised from top to bottom, so the row and box must stay above the
// domain that is built from them.
const Cells kRow1 = UnitCells(1, 9, 1, 1), kBox1 = UnitCells(1, 3, 1, 3);
const Cells kDomain11 = Union(Union(UnitCells(1, 1, 1, 9), kRow1), kBox1);

// Columns, rows, boxes and domains are joined over the selected cells; an intersection keeps what
// lies in the domain of each of them, and peers are that intersection without the selected cells.
// For (1, 1) and (5, 2), row 2 crosses the first box in (1..3, 2) and row 1 crosses the second box
// in (4..6, 1). For the three corners only (1, 1) is common, and as it is selected itself no peer
// remains.
INSTANTIATE_TEST_SUITE_P(
    Commands, SelectTest,
    ::testing::Values(
        SelectCase{"ColumnOfOneCell", SelectCommand::kColumn, {{1, 1}}, UnitCells(1, 1, 1, 9), 0},
        SelectCase{"RowOfOneCell", SelectCommand::kRow, {{1, 1}}, kRow1, 0},
        SelectCase{"BoxOfOneCell", SelectCommand::kBox, {{1, 1}}, kBox1, 0},
        SelectCase{"BoxOfTheLowerMiddle", SelectCommand::kBox, {{5, 8}}, UnitCells(4, 6, 7, 9), 0},
        SelectCase{"DomainOfOneCell", SelectCommand::kDomain, {{1, 1}}, kDomain11, 0},
        SelectCase{"IntersectionOfOneCellIsItsDomain", SelectCommand::kIntersection, {{1, 1}}, kDomain11, 0},
        SelectCase{"PeersOfOneCell", SelectCommand::kPeers, {{1, 1}}, Without(kDomain11, {{1, 1}}), 0},
        SelectCase{"IntersectionInOneRowOfTwoBoxes", SelectCommand::kIntersection, {{1, 1}, {5, 1}}, kRow1, 0},
        SelectCase{"PeersInOneRowOfTwoBoxes", SelectCommand::kPeers, {{1, 1}, {5, 1}},
                   Without(kRow1, {{1, 1}, {5, 1}}), 0},
        SelectCase{"IntersectionInOneBoxAndRow", SelectCommand::kIntersection, {{1, 1}, {2, 1}}, Union(kRow1, kBox1), 0},
        SelectCase{"PeersInOneBoxAndRow", SelectCommand::kPeers, {{1, 1}, {2, 1}},
                   Without(Union(kRow1, kBox1), {{1, 1}, {2, 1}}), 0},
        SelectCase{"IntersectionAcrossBandsAndStacks", SelectCommand::kIntersection, {{1, 1}, {5, 5}},
                   {{1, 5}, {5, 1}}, 0},
        SelectCase{"PeersAcrossBandsAndStacks", SelectCommand::kPeers, {{1, 1}, {5, 5}}, {{1, 5}, {5, 1}}, 0},
        SelectCase{"IntersectionInOneBand", SelectCommand::kIntersection, {{1, 1}, {5, 2}},
                   {{1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 1}}, 0},
        SelectCase{"IntersectionOfThreeCorners", SelectCommand::kIntersection, {{1, 1}, {9, 1}, {1, 9}}, {{1, 1}}, 0},
        SelectCase{"PeersOfThreeCornersIsEmpty", SelectCommand::kPeers, {{1, 1}, {9, 1}, {1, 9}}, {}, 0},
        SelectCase{"PeersOfEverythingIsEmpty", SelectCommand::kPeers, UnitCells(1, 9, 1, 9), {}, 0},
        SelectCase{"ColumnsKeepOtherSelectedCells", SelectCommand::kColumn, {{2, 5}, {7, 1}},
                   Union(UnitCells(2, 2, 1, 9), UnitCells(7, 7, 1, 9)), 0},
        SelectCase{"WholeGrid", SelectCommand::kWholeGrid, {}, UnitCells(1, 9, 1, 9), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole-grid command is left out because it needs no selection to start from. The highlight
// shows that a refused command leaves the other bits alone too.
TEST_F(Board, SelectionCommandsWithoutASelectionChangeNothing) {
  Grid[3][3] = CellHighlightB;
  for (SelectCommand command : {SelectCommand::kColumn, SelectCommand::kRow, SelectCommand::kBox,
                                SelectCommand::kDomain, SelectCommand::kPeers, SelectCommand::kIntersection}) {
    EXPECT_FALSE(SelectCells(command));
    EXPECT_TRUE(SelectedCells().empty());
  }
  EXPECT_EQ(Grid[3][3], CellHighlightB);
}

// -- orientation ------------------------------------------------------------------

// Every cell a word of its own with every kind of bit, the sign bit included.
void FillDistinctWords() {
  // The cell number 0 to 99 is copied into all four bytes, so (2, 1), number 21 or 0x15, becomes
  // 0x95151515 with the sign bit. The last term alters just the lowest bit, so the upper bytes
  // keep the words distinct. The sum is done unsigned to stay clear of signed overflow.
  for (int c = 0; c <= 9; ++c)
    for (int r = 0; r <= 9; ++r)
      Grid[c][r] = static_cast<CellWord>(0x80000000u | (static_cast<unsigned>(c * 10 + r) * 0x01010101u) |
                                         static_cast<unsigned>((c + r) & 1));
}

// Entry 0 is a header, with the length in FoundCol and a kind in FoundRow; the cells follow from
// entry 1. An orientation must move the cells and leave the header as it is.
void LoadChain(const Cells& cells, int kind) {
  FoundCol[0] = static_cast<int>(cells.size());
  FoundRow[0] = kind;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    FoundCol[k + 1] = cells[k].first;
    FoundRow[k + 1] = cells[k].second;
  }
}

// Both lists are run from the same starting board and must end in the same board and chain.
struct OrientCase {
  const char* name;
  std::vector<Orientation> moves;
  std::vector<Orientation> same_as;  // empty: the identity
};

class OrientTest : public Board, public ::testing::WithParamInterface<OrientCase> {};

TEST_P(OrientTest, MovesEveryBitOfEveryCellAndTheChain) {
  const OrientCase& c = GetParam();
  const Cells chain = {{2, 1}, {9, 3}, {5, 5}, {1, 9}};
  // The grid and chain are filled afresh on each call, so runs do not build on each other. The
  // result is copied out because the next run overwrites the globals.
  auto run = [&](const std::vector<Orientation>& moves, GridArray& out, Cells& out_chain) {
    FillDistinctWords();
    LoadChain(chain, -4);
    for (Orientation m : moves) OrientGrid(m);
    // GridArray is a plain array and cannot be assigned. The copy takes in row 0 and column 0, so
    // the comparison below covers them as well.
    std::memcpy(out, Grid, sizeof(GridArray));
    out_chain.clear();
    for (int k = 1; k <= FoundCol[0]; ++k) out_chain.push_back({FoundCol[k], FoundRow[k]});
    EXPECT_EQ(FoundCol[0], 4);
    EXPECT_EQ(FoundRow[0], -4);
  };
  GridArray moved, expected;
  Cells moved_chain, expected_chain;
  run(c.moves, moved, moved_chain);
  run(c.same_as, expected, expected_chain);
  EXPECT_EQ(std::memcmp(moved, expected, sizeof(GridArray)), 0);
  EXPECT_EQ(moved_chain, expected_chain);
  // The chain still points at the cells it pointed at before the moves.
  run(c.moves, moved, moved_chain);
  // Grid now holds the starting words again while moved keeps the result. As no two words are
  // equal, a match proves that a chain entry followed its own cell.
  FillDistinctWords();
  for (std::size_t k = 0; k < chain.size(); ++k)
    EXPECT_EQ(moved[moved_chain[k].first][moved_chain[k].second], Grid[chain[k].first][chain[k].second]);
}

using O = Orientation;
// Flip sends (2, 1) to (2, 9) and mirror sends that to (8, 9). Two left turns go by way of (1, 8)
// to the same (8, 9).
INSTANTIATE_TEST_SUITE_P(
    Properties, OrientTest,
    ::testing::Values(OrientCase{"FourLeftTurns", {O::kRotateLeft, O::kRotateLeft, O::kRotateLeft, O::kRotateLeft}, {}},
                      OrientCase{"FourRightTurns",
                                 {O::kRotateRight, O::kRotateRight, O::kRotateRight, O::kRotateRight},
                                 {}},
                      OrientCase{"FlipTwice", {O::kFlip, O::kFlip}, {}},
                      OrientCase{"MirrorTwice", {O::kMirror, O::kMirror}, {}},
                      OrientCase{"LeftThenRight", {O::kRotateLeft, O::kRotateRight}, {}},
                      OrientCase{"FlipThenMirrorIsTwoLeftTurns", {O::kFlip, O::kMirror},
                                 {O::kRotateLeft, O::kRotateLeft}},
                      OrientCase{"ThreeLeftTurnsAreOneRight", {O::kRotateLeft, O::kRotateLeft, O::kRotateLeft},
                                 {O::kRotateRight}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CellMoveCase {
  const char* name;
  Orientation move;
  std::pair<int, int> from, to;
};

class CellMoveTest : public Board, public ::testing::WithParamInterface<CellMoveCase> {};

// The property cases would still pass if left and right, or flip and mirror, were swapped. Fixed
// start and end cells pin down the direction of each move.
TEST_P(CellMoveTest, TakesTheCellToItsPlace) {
  const CellMoveCase& c = GetParam();
  Grid[c.from.first][c.from.second] = CellSelected | Digits("5") | CellAlert;
  Grid[0][3] = 77;  // row 0 and column 0 stay
  LoadChain({c.from}, 5);
  OrientGrid(c.move);
  EXPECT_EQ(Grid[c.to.first][c.to.second], CellSelected | Digits("5") | CellAlert);
  EXPECT_EQ(Grid[0][3], 77);
  EXPECT_EQ(std::make_pair(FoundCol[1], FoundRow[1]), c.to);
}

// A left turn takes (c, r) to (r, 10 - c), so (2, 1) lands on (1, 8), and a right turn takes it to
// (10 - r, c). Flip changes the row to 10 - r, mirror the column to 10 - c.
INSTANTIATE_TEST_SUITE_P(Moves, CellMoveTest,
                         ::testing::Values(CellMoveCase{"LeftTurnTopRightToTopLeft", O::kRotateLeft, {9, 1}, {1, 1}},
                                           CellMoveCase{"LeftTurnOf2_1", O::kRotateLeft, {2, 1}, {1, 8}},
                                           CellMoveCase{"RightTurnTopLeftToTopRight", O::kRotateRight, {1, 1}, {9, 1}},
                                           CellMoveCase{"FlipTopToBottom", O::kFlip, {3, 2}, {3, 8}},
                                           CellMoveCase{"MirrorLeftToRight", O::kMirror, {3, 2}, {7, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A length of 0 means that entry 1 is a leftover and not a cell of a chain. Had it been turned,
// (2, 3) would read (3, 8).
TEST_F(Board, AnEmptyChainRecordStaysAsItIs) {
  FoundCol[0] = 0;
  FoundCol[1] = 2;
  FoundRow[1] = 3;
  OrientGrid(O::kRotateLeft);
  EXPECT_EQ(FoundCol[1], 2);
  EXPECT_EQ(FoundRow[1], 3);
}

// -- undo steps ---------------------------------------------------------------------

struct StepCase {
  const char* name;
  // Position 1 is the newest state and higher positions are older, so undo counts up and redo
  // counts down.
  int count, pos;
  bool older;
  bool stepped;
  int pos_after;
};

class StepTest : public Board, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, StaysInsideTheHistory) {
  const StepCase& c = GetParam();
  // Each slot carries its own number in the middle cell, so the grid afterwards tells which slot
  // was loaded. The fill runs past slot 100 so that a step beyond the limit would show up as well.
  for (int slot = 0; slot < 105; ++slot) GridHistory[slot][5][5] = slot;
  UndoCount = c.count;
  UndoPos = c.pos;
  EXPECT_EQ(StepHistory(c.older), c.stepped);
  EXPECT_EQ(UndoPos, c.pos_after);
  EXPECT_EQ(Grid[5][5], c.stepped ? c.pos_after : 0);
}

// Undo stops at the stored count or at slot 100, whichever comes first: with 500 steps counted,
// position 100 is still the end. A refused step leaves both position and grid alone, also from
// positions outside the history such as 150 or -5. Position 0 is accepted, and undo leads from
// there to 1.
INSTANTIATE_TEST_SUITE_P(
    Counters, StepTest,
    ::testing::Values(StepCase{"UndoToTheOlderState", 3, 1, true, true, 2},
                      StepCase{"UndoAtTheOldestDoesNothing", 3, 3, true, false, 3},
                      StepCase{"RedoToTheNewerState", 3, 3, false, true, 2},
                      StepCase{"RedoAtTheNewestDoesNothing", 3, 1, false, false, 1},
                      StepCase{"UndoReachesSlot100", 100, 99, true, true, 100},
                      StepCase{"UndoPastSlot100IsRefused", 500, 100, true, false, 100},
                      StepCase{"RedoFromBeyondTheHistoryIsRefused", 100, 150, false, false, 150},
                      StepCase{"UndoFromANegativePositionIsRefused", 5, -5, true, false, -5},
                      StepCase{"UndoFromZeroGoesToTheNewest", 2, 0, true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quill
