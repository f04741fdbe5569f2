// STUB: the Logic page; its controls and handlers are being written.
#include "config/configure.h"

namespace quill {

void frmConfigure::BuildLogicPage() {
  SurfaceWidget* page = picTabLogic();
  page->SetSurfaceSize(343, 465);
  for (int t = 1; t <= 19; ++t) {
    lblDifficulty[t] = new Label("", page);
    chkUseLogic[t] = new CheckBox("", page);
    chkShowConflicts[t] = new CheckBox("", page);
  }
  cmdSelectAllSolves = new CommandButton("", page);
  cmdSelectAllAlerts = new CommandButton("", page);
  cmdDeselectAllSolves = new CommandButton("", page);
  cmdDeselectAllAlerts = new CommandButton("", page);
  lblRequireMsg = new Label(" * required", page);
  txtMaxRPLinks = new TextBox("81", page, 2);
  txtMaxXYLinks = new TextBox("81", page, 2);
  txtMaxSinglesLinks = new TextBox("81", page, 2);
  txtMaxInferenceLinks = new TextBox("81", page, 2);
  chkIncludeSingles = new CheckBox(" Include singles in naked && hidden pairs/triples/quads", page);
}

}  // namespace quill
