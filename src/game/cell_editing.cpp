/*
 * Applies a digit key by mode: ApplyNumKey hands it to one helper, which walks the 81 cells of
 * Grid or changes ViewMask. The editing and painting helpers compare each cell with its earlier
 * word, and ApplyNumKey stores a single undo step for the whole walk when some word differs. The
 * modes that select cells count as a change whatever they find. Inserting and deleting candidates
 * share ChangeAllCandidates, which stores its own step.
 */
#include "game/cell_editing.h"

#include "engine/grid.h"
#include "engine/history.h"
#include "game/view.h"

namespace quill {

namespace {

// Selection by content: set replaces the selection, remove de-selects the
// qualifying cells, add selects them as well.
template <class Qualifies>
void SelectWhere(int shift_stat, Qualifies qualifies) {
  if (shift_stat == kShiftSet) ClearBitsAllCells(ClearSelectionAndHighlights);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (!qualifies(Grid[c][r])) continue;
      if (shift_stat == kShiftRemove)
        Grid[c][r] &= ~CellSelected;
      else
        Grid[c][r] |= CellSelected;
    }
}

// Digit 0 stands for all nine and ignores ViewMask; a single digit that is hidden changes nothing
// in any shift state.
bool EditCandidates(int num_key, int shift_stat) {
  bool changed = false;
  const CellWord digit = num_key == 0 ? 0 : Pow2[num_key];
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord& cell = Grid[c][r];
      if (!(cell & CellSelected) || (cell & CellGiven)) continue;
      const CellWord before = cell;
      if (num_key == 0) {
        if (shift_stat == kShiftRemove)
          cell &= ~CellCandidates;
        else
          cell |= CellCandidates;
      } else if (ViewMask & digit) {
        // Set drops the other candidates, hidden ones included: {2, 7} with digit 5 becomes {5}.
        if (shift_stat == kShiftSet)
          cell = (cell & ~CellCandidates) | digit;
        else if (shift_stat == kShiftRemove)
          cell &= ~digit;
        else
          cell |= digit;
      }
      if (cell != before) changed = true;
    }
  return changed;
}

bool PaintColour(int num_key) {
  bool changed = false;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord& cell = Grid[c][r];
      if (!(cell & CellSelected)) continue;
      const CellWord before = cell;
      // The old index has to go first: painting 3 over 4 by OR alone would give 7. Digit 0 stops
      // here and so removes the colour.
      cell &= ~CellColorIndex;
      if (num_key > 0) cell |= num_key << CellColorShift;
      if (cell != before) changed = true;
      cell &= ~CellSelected;  // a de-selection alone is no change
    }
  return changed;
}

// The shift state plays no part here: the old selection is always cleared.
void SelectDomains(int num_key) {
  ClearBitsAllCells(ClearSelectionAndHighlights);
  bool qualifies[10][10] = {};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const CellWord candidates = Grid[c][r] & CellCandidates;
      // With digit 5, {5} qualifies and {5, 8} does not; digit 0 takes any cell that has
      // candidates.
      qualifies[c][r] = num_key == 0 ? candidates != 0 : candidates == Pow2[num_key];
    }
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if (!qualifies[c][r]) continue;
      for (int i = 1; i <= 9; ++i) {
        Grid[c][i] |= CellSelected;
        Grid[i][r] |= CellSelected;
      }
      for (int x = BoxStart[c]; x < BoxStart[c] + 3; ++x)
        for (int y = BoxStart[r]; y < BoxStart[r] + 3; ++y) Grid[x][y] |= CellSelected;
    }
}

bool ChangeView(int num_key, int shift_stat) {
  const std::int32_t before = ViewMask;
  if (num_key == 0)
    ViewMask = ViewAllDigits;
  else if (shift_stat == kShiftSet)
    ViewMask = Pow2[num_key];
  else if (shift_stat == kShiftRemove)
    ViewMask &= ~Pow2[num_key];
  else
    ViewMask |= Pow2[num_key];
  return ViewMask != before;
}

bool ChangeAllCandidates(bool insert, bool all) {
  bool found = false;
  // ViewMask is cut to the candidate bits so that no other bit of a cell is set or cleared.
  const CellWord digits = all || ViewMask == ViewAllDigits ? CellCandidates : (ViewMask & CellCandidates);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      CellWord& cell = Grid[c][r];
      if (!(cell & CellSelected) || (cell & CellGiven)) continue;
      if (insert)
        cell |= digits;
      else
        cell &= ~digits;
      // A visited cell counts even if its word stays the same, unlike in EditCandidates, so
      // repeating an insert still calls PushUndoState.
      found = true;
    }
  if (found) PushUndoState();
  return found;
}

}  // namespace

bool ApplyNumKey(int num_key, int mode, int shift_stat) {
  switch (mode) {
    case kModeEdit:
    case kModeHighlight: {
      const bool changed = mode == kModeEdit ? EditCandidates(num_key, shift_stat) : PaintColour(num_key);
      if (changed) PushUndoState();
      return changed;
    }
    case kModeSelectSingles:
      SelectWhere(shift_stat, [num_key](CellWord w) {
        // {7} qualifies for 7 and for 0, {2, 7} for neither.
        return CandidateCount(w) == 1 && (num_key == 0 || (w & Pow2[num_key]));
      });
      return true;
    case kModeSelectDomains:
      SelectDomains(num_key);
      return true;
    case kModeSelectCount:
      // The key is a count here, not a digit: 3 selects cells with three candidates.
      SelectWhere(shift_stat, [num_key](CellWord w) { return CandidateCount(w) == num_key; });
      return true;
    case kModeSelectDigit:
      SelectWhere(shift_stat, [num_key](CellWord w) {
        return num_key == 0 ? (w & CellCandidates) != 0 : (w & Pow2[num_key]) != 0;
      });
      return true;
    case kModeView:
      return ChangeView(num_key, shift_stat);
    default:
      return false;
  }
}

bool InsertCandidates(bool all) { return ChangeAllCandidates(true, all); }
bool DeleteCandidates(bool all) { return ChangeAllCandidates(false, all); }

}  // namespace quill
