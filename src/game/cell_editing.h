// Edits of the selected cells by a digit: candidates, highlight colours,
// selection by content and the digits on view. The main window's keys,
// toolbar and menus all come here.
#pragma once

#include <cstdint>

namespace quill {

// Modes of a digit, the toolbar's mode codes.
inline constexpr int kModeEdit = 0, kModeHighlight = 1, kModeSelectSingles = 10, kModeSelectDomains = 11,
                     kModeSelectCount = 12, kModeSelectDigit = 13, kModeView = 20;
// Shift states: 0 set (select anew), 1 remove (de-select), 2 add.
inline constexpr int kShiftSet = 0, kShiftRemove = 1, kShiftAdd = 2;

// Applies digit `num_key` (0 all nine) in a mode and shift state to the
// board and ViewMask; true when anything changed. A change in the edit and
// highlight modes is stored as an undo step; the other modes store none.
bool ApplyNumKey(int num_key, int mode, int shift_stat);

// Insert and Delete on the selected non-given cells: all nine candidates, or
// only the digits on view while some digit is hidden (unless `all`). True
// when some selected non-given cell was there, changed or not.
bool InsertCandidates(bool all);
bool DeleteCandidates(bool all);

}  // namespace quill
