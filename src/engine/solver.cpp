#include "engine/solver.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/counter.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/technique.h"
#include "engine/technique_table.h"
#include "engine/ui.h"
#include "engine/units.h"

namespace quill {

std::int32_t SolutionCount;
std::string SolutionsText;
std::int32_t UsedMask;
std::int32_t Searching;

void SetSolverStartValues() {
  SolutionCount = 0;
  SolutionsText.clear();
  UsedMask = 0;
  Searching = 0;
}

namespace {

constexpr int kMaxListed = 25;
constexpr int kGuessesPerPoll = 4;

bool HasEmptyCell() {
  Words4 empty = kNone4;
  CellWord nine = CellCandidates;
  for (int c = 1; c <= 9; ++c) {
    empty |= ((LoadWords4(&Grid[c][1]) & kCandidates4) == kNone4) | ((LoadWords4(&Grid[c][5]) & kCandidates4) == kNone4);
    nine &= Grid[c][9] & CellCandidates ? CellCandidates : 0;
  }
  return (empty[0] | empty[1] | empty[2] | empty[3]) || !nine;
}

// Two cells of one unit holding the same single digit, givens included, or
// with `givens_only` two givens. The singles empty such a non-given cell at
// their next run, but never touch a given, so two equal givens would keep a
// dead board alive for the whole tree.
bool HasClash(bool givens_only) {
  const CellWord counted = givens_only ? CellGiven : 0;
  const auto singles_of = [counted](Words4 words) {
    return SingleValues(words) & ((words & counted) == Words4{counted, counted, counted, counted});
  };
  GridArray singles = {};
  for (int c = 1; c <= 9; ++c) {
    const Words4 a = singles_of(LoadWords4(&Grid[c][1])), b = singles_of(LoadWords4(&Grid[c][5]));
    std::memcpy(&singles[c][1], &a, sizeof a);
    std::memcpy(&singles[c][5], &b, sizeof b);
    singles[c][9] = singles_of(Words4{Grid[c][9], 0, 0, 0})[0];
  }
  UnitDigitCounts counts;
  counts.Of(singles);
  CellWord twice = 0;
  for (const CellWord digits : counts.twice) twice |= digits;
  return twice;
}

// A unit in which some digit is a candidate of no cell: no guess below can
// fill it. The singles notice only a cell without candidates, which such a
// unit may never come to show before the guessing has walked the rest of the
// board.
bool HasDigitWithoutPlace() {
  for (const auto& unit : Units.unit) {
    CellWord digits = 0;
    for (const CellRef cell : unit) digits |= At(cell);
    if ((digits & CellCandidates) != CellCandidates) return true;
  }
  return false;
}

void AppendSolution() {
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) {
      const CellWord word = CandidatesOf(Grid[c][r]);
      SolutionsText += static_cast<char>('0' + (word ? DigitOf(word) : 0));
    }
}

// The open guesses of one call, [1..81] by depth; the guess cell holds its
// current digit alone while the guess is open.
struct GuessStack {
  int depth = 0;
  CellRef cell[82];
  int digit[82];
  CellWord candidates[82];

  void Set(int k) {
    CellWord& word = At(cell[k]);
    word = (word & ~CellCandidates) | Pow2[digit[k]];
  }
};

}  // namespace

std::string SolutionsCountCaption(std::int32_t count) {
  if (count <= 0) return "No solutions";
  if (count > kMaxListed) return "More than 25 solutions";
  return std::to_string(count) + (count == 1 ? " solution" : " solutions");
}

// Passes of the techniques of SolveMask level by level, where the first
// technique that changes the grid starts the next pass; then, with bit 30 of
// SolveMask, depth-first guessing that backs up by restoring the entry board
// from slot 102 and replaying the guesses still open.
std::int32_t SolveGridByPasses(int mode) {
  Searching = -1;
  UsedMask = 0;
  SolutionCount = 0;
  bool any_change = false;
  GuessStack guess;
  SaveCells(kSolverBackupSlot);

  // The technique numbers of one pass, in level order then number order
  // (technique 19 has no routine and never runs).
  int plan[5 * 18 + 1];
  int plan_size = 0;
  for (int level = 1; level <= 5; ++level)
    for (int n = 1; n <= 18; ++n)
      if (LevelMask[level] & SolveMask & Pow2[n]) plan[plan_size++] = n;
  const bool trial_and_error = SolveMask & Pow2[kTrialAndError];
  // Guessing needs the naked singles: they take a guess's digit from its
  // peers, empty a cell that clashes with it, and narrow the last open cell
  // to one candidate before a guess could fill it, so that every dead end
  // shows as a cell without candidates and every solution at a pass top.
  // Without them the guesses would fill every cell and never back up until
  // the whole tree was tried. Where the mask or the levels leave them out,
  // they run last in each pass.
  if (trial_and_error && std::find(plan, plan + plan_size, kNakedSingles) == plan + plan_size)
    plan[plan_size++] = kNakedSingles;

  const auto finish = [](std::int32_t result) {
    Searching = 0;
    return result;
  };
  // Every guess tried, or none can help: mode 0 tells the user so.
  const auto no_solution = [&] {
    if (mode == kSolveApplyLogic) Ui().MessageBox("This sudoku has no solution.", 0, "Quillmere");
    RestoreCells(kSolverBackupSlot);
    return finish(0);
  };
  const auto store_if_changed = [&] {
    if (any_change && (mode == kSolveApplyLogic || mode == kSolveGame)) PushUndoState();
  };

  enum class Step { kPassTop, kTechniques, kNextDigit, kBacktrack };
  Step step = Step::kPassTop;
  // A clash that arises later involves a cell the singles empty at their
  // next run, or two givens, which each guess looks for; so only the entry
  // board needs the full test (modes 1 to 4).
  bool at_entry = mode != kSolveApplyLogic;
  // Givens that each hold one digit and do not clash keep that digit for the
  // whole search (none is guessed, the techniques leave it), so only a board
  // with a clash or a given of several candidates needs the test at each guess.
  bool givens_may_clash = HasClash(true);
  for (const CellRef cell : Units.order)
    givens_may_clash |= (At(cell) & CellGiven) && CandidateCount(At(cell)) != 1;
  int guesses_to_poll = 1;
  for (;;) {
    switch (step) {
      case Step::kPassTop:
        Ui().DoEvents();
        if (Searching != -1) return -2;
        ClearBitsAllCells(ClearForSolverPass);
        if ((std::exchange(at_entry, false) && HasClash(false)) || HasEmptyCell()) {
          // Without a guess to take back, applying the logic ends here: on a
          // board without solution its techniques could otherwise undo each
          // other's work for ever.
          if (mode == kSolveApplyLogic && guess.depth == 0) return finish(0);
          step = Step::kBacktrack;
          break;
        }
        if (IsGridSolved() == -1) {
          ++SolutionCount;
          if (mode == kSolveCount) {
            if (SolutionCount == 1) {
              step = Step::kBacktrack;
              break;
            }
            RestoreCells(kSolverBackupSlot);
            return finish(0);
          }
          if (mode == kSolveList) {
            Ui().SetSolutionsCountCaption(SolutionsCountCaption(SolutionCount));
            if (SolutionCount > kMaxListed) {
              RestoreCells(kSolverBackupSlot);
              return finish(0);
            }
            AppendSolution();
            step = Step::kBacktrack;
            break;
          }
          store_if_changed();
          return finish(-1);
        }
        [[fallthrough]];

      case Step::kTechniques: {
        bool progress = false;
        for (int i = 0; i < plan_size && !progress; ++i) {
          std::int32_t changed = 0;
          RunSolverTechnique(plan[i], mode, changed);
          if (Searching != -1) return -2;  // a chain walk met a stop
          if (changed) {
            progress = any_change = true;
            UsedMask |= Pow2[plan[i]];
          }
        }
        if (progress) {
          step = Step::kPassTop;
          break;
        }
        if (!trial_and_error) {
          store_if_changed();
          if (mode == kSolveCount || mode == kSolveList) RestoreCells(kSolverBackupSlot);
          return finish(0);
        }
        UsedMask |= Pow2[kTrialAndError];
        step = Step::kBacktrack;
        // A dead end is taken back before guessing below it: the walk under it
        // could find nothing, and without this it may have to try every way
        // to fill the rest of the board first (UsedMask then lacks what that
        // walk would have used).
        if (HasDigitWithoutPlace()) {
          if (guess.depth == 0) return no_solution();
          break;
        }
        for (const CellRef cell : Units.order) {
          if (CandidateCount(At(cell)) >= 2) {
            ++guess.depth;
            guess.cell[guess.depth] = cell;
            guess.digit[guess.depth] = 0;
            guess.candidates[guess.depth] = CandidatesOf(At(cell));
            step = Step::kNextDigit;
            break;
          }
        }
        break;
      }

      case Step::kNextDigit: {
        const int k = guess.depth;
        do {
          ++guess.digit[k];
        } while (guess.digit[k] < 10 && !(guess.candidates[k] & Pow2[guess.digit[k]]));
        if (guess.digit[k] < 10) {
          guess.Set(k);
          // Two givens of a unit with one digit are a dead end the singles
          // never show, as they leave givens alone: mode 0 makes no entry
          // test, and a given of several candidates can be given the digit
          // of another.
          if (givens_may_clash && HasClash(true)) break;
          // Without a technique that changes the grid no pass top comes; a
          // guess and the pass after it take well under 10 ms.
          if (--guesses_to_poll == 0) {
            guesses_to_poll = kGuessesPerPoll;
            if (PollSearch()) return -2;
          }
          step = Step::kTechniques;
          break;
        }
        if (k > 1) {
          --guess.depth;
          step = Step::kBacktrack;
          break;
        }
        return no_solution();
      }

      case Step::kBacktrack:
        RestoreCells(kSolverBackupSlot);
        if (guess.depth == 0) return finish(0);
        for (int k = 1; k < guess.depth; ++k) guess.Set(k);
        step = Step::kNextDigit;
        break;
    }
  }
}

std::int32_t SolveGrid(int mode) {
  // Counting up to two needs none of the techniques where the exact counter
  // gives the count the passes would.
  if (mode == kSolveCount && ExactCounterServes()) return CountSolutionsExactly();
  return SolveGridByPasses(mode);
}

}  // namespace quill
