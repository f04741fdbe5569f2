// The alert and hint dispatcher.
#pragma once

namespace quill {

// Runs the given-cell conflicts and then the techniques level by level in a
// TechniqueMode 1..5: mode 1 marks every alert cell, mode 2 explains the
// selected cell's alert, modes 3 to 5 give the three hint levels (with every
// technique). Shows the busy pointer while it works and sounds the alert once
// for a newly alerted cell.
void CheckAlerts(int mode);

}  // namespace quill
