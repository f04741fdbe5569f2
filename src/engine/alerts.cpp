/*
 * Runs the given-cell conflicts and then the enabled techniques in level order, stopping at the
 * first that ends the pass. A copy of the grid taken beforehand tells new alerts from old ones
 * when the sound is chosen.
 */
#include "engine/alerts.h"

#include <cstring>

#include "engine/conflicts.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/technique.h"
#include "engine/technique_table.h"
#include "engine/ui.h"
#include "engine/units.h"
#include "engine/util.h"

namespace quill {
namespace {

void RunAlertTechniques(int mode) {
  Msg.clear();
  CheckGivenConflicts(mode);
  if (!Msg.empty()) return;
  for (int level = 1; level <= 5; ++level) {
    for (int n = 1; n <= 18; ++n) {
      // A technique runs at a level only when its bit is set in both masks.
      if (!(LevelMask[level] & AlertMask & Pow2[n])) continue;
      std::int32_t changed = 0;
      if (RunAlertTechnique(n, mode, changed)) return;
    }
  }
}

// Plays the alert sound at the first cell, in cell order, that is alerted now
// and was not in `before`; at most once.
void SoundNewAlert(const GridArray& before) {
  // Index 0 or below means no sound, and an index past the list is ignored.
  if (AlertSound <= 0 || DisableAllSound || AlertSound >= static_cast<int>(AlertSounds.size())) return;
  for (const CellRef cell : Units.order) {
    if ((At(cell) & CellAlert) && !(before[cell.column][cell.row] & CellAlert)) {
      Ui().PlaySound(AlertSounds[AlertSound], VolumeWord(Volume[2]));
      return;
    }
  }
}

}  // namespace

void CheckAlerts(int mode) {
  FoundCol[0] = 0;
  GridArray before;
  // Copied before the marks are cleared; otherwise an alert that merely persists would sound
  // again.
  std::memcpy(before, Grid, sizeof before);
  if (mode == kAlert) ClearBitsAllCells(ClearForAlerts);
  if (AlertMask == 0 && mode < kHint1) return;
  Ui().SetBusyPointer(true);
  const std::int32_t alert_mask = AlertMask;
  // All bits set lets hints use techniques the user left out of alerts; the saved mask is put back
  // after the run.
  if (mode >= kHint1) AlertMask = -1;
  RunAlertTechniques(mode);
  AlertMask = alert_mask;
  Ui().SetBusyPointer(false);
  SoundNewAlert(before);
}

}  // namespace quill
