// The Logic page: per technique a level label (its popup changes the level
// or marks the technique required), a "Solve" box for SolveMask and an
// "Alert" box for AlertMask; the chain-length boxes; Select all and
// De-select all for both columns.
//
// While a long search runs, the page changes nothing: the alert checker and
// the rater would work on the search's grid, and the rater and the generator
// put SolveMask and the chain limits back when they end, so a change made
// meanwhile would be lost. A tick is taken back and a typed limit restored.
#include <QAction>
#include <QMenu>

#include "config/configure.h"
#include "config/configure_page_helpers.h"
#include "engine/alerts.h"
#include "engine/grid.h"
#include "engine/options.h"
#include "engine/rater.h"
#include "window/main_window.h"

namespace quill {
namespace {

constexpr int kRowTop[20] = {0,   24,  41,  64,  81,  104, 121, 144, 161, 184,
                             207, 224, 241, 264, 281, 298, 321, 338, 361, 378};
constexpr const char* kTechniqueCaptions[20] = {
    "",
    "   Naked singles",
    "   Hidden singles",
    "   Naked pairs",
    "   Hidden pairs",
    "   Naked triples",
    "   Hidden triples",
    "   Naked quads",
    "   Hidden quads",
    "   Col-row-box intersections",
    "   X-wing",
    "   Swordfish",
    "   Jellyfish",
    "   XY-wing",
    "   Remote pairs",
    "   XY-chains",
    "   XYZ-wing",
    "   WXYZ-wing",
    "   Singles chains",
    "   Inference chains",
};
constexpr int kHiddenRow = 19;
constexpr std::int32_t kRed = 0x0000FF, kBlack = 0x000000;
constexpr int kChainBoxLeft = 304;

}  // namespace

void frmConfigure::BuildLogicPage() {
  SurfaceWidget* page = picTabLogic();
  page->SetSurfaceSize(343, 465);
  PlacedLabel("Solve", page, 70, 4, 34, 17, Qt::AlignLeft | Qt::AlignVCenter);
  PlacedLabel("Alert", page, 104, 4, 40, 17, Qt::AlignLeft | Qt::AlignVCenter);

  // The chain-length boxes sit on their rows; rows 14 and 15 lie only 17
  // apart, so their 22-pixel boxes lean up and down to stay clear of each other.
  struct ChainBox {
    int row;
    int top;
    TextBox** box;
  };
  const ChainBox chain_boxes[4] = {{14, kRowTop[14] - 5, &txtMaxRPLinks},
                                   {15, kRowTop[15], &txtMaxXYLinks},
                                   {18, kRowTop[18] - 2, &txtMaxSinglesLinks},
                                   {19, kRowTop[19] - 2, &txtMaxInferenceLinks}};

  for (int t = 1; t <= 19; ++t) {
    const int y = kRowTop[t];
    lblDifficulty[t] = PlacedLabel("", page, 1, y, 65, 17, Qt::AlignRight | Qt::AlignVCenter);
    lblDifficulty[t]->MouseDown = [this, t](int button) { lblDifficulty_MouseDown(t, button); };
    chkUseLogic[t] = new CheckBox("", page);
    Place(*chkUseLogic[t], 80, y, 17, 17);
    chkUseLogic[t]->Click = [this, t] { chkUseLogic_Click(t); };
    chkShowConflicts[t] = new CheckBox(kTechniqueCaptions[t], page);
    const bool boxed = t == 14 || t == 15 || t == 18 || t == 19;
    Place(*chkShowConflicts[t], 104, y, boxed ? 116 : 236, 17);
    chkShowConflicts[t]->Click = [this, t] { chkShowConflicts_Click(t); };
  }
  for (const ChainBox& c : chain_boxes) {
    Label* label = PlacedLabel("max # links:", page, kChainBoxLeft - 84, c.top, 82, 22,
                            Qt::AlignRight | Qt::AlignVCenter);
    *c.box = new TextBox("81", page, 2);
    TextBox& box = **c.box;
    Place(box, kChainBoxLeft, c.top, 25, 22);
    MakeNumericBox(box);
    if (c.row == kHiddenRow) {
      label->hide();
      box.hide();
    } else {
      box.Change = [this, &box] { txtMaxLinks_Change(&box); };
    }
  }
  lblDifficulty[kHiddenRow]->hide();
  chkUseLogic[kHiddenRow]->hide();
  chkShowConflicts[kHiddenRow]->hide();

  const auto square = [page](CommandButton*& button, int left, int top, Handler click) {
    button = new CommandButton("", page);
    Place(*button, left, top, 17, 17);
    button->Click = std::move(click);
  };
  square(cmdSelectAllSolves, 80, 400, [this] { cmdSelectAllSolves_Click(true); });
  square(cmdSelectAllAlerts, 104, 400, [this] { cmdSelectAllAlerts_Click(); });
  square(cmdDeselectAllSolves, 80, 420, [this] { cmdSelectAllSolves_Click(false); });
  square(cmdDeselectAllAlerts, 104, 420, [this] { cmdDeselectAllAlerts_Click(); });
  PlacedLabel("Select all", page, 128, 400, 120, 17, Qt::AlignLeft | Qt::AlignVCenter);
  PlacedLabel("De-select all", page, 128, 420, 120, 17, Qt::AlignLeft | Qt::AlignVCenter);
  lblRequireMsg = PlacedLabel(" * required", page, 1, 448, 120, 17, Qt::AlignLeft | Qt::AlignVCenter);

  chkIncludeSingles = new CheckBox(" Include singles in naked && hidden pairs/triples/quads", page);
  Place(*chkIncludeSingles, 1, 0, 330, 17);
  chkIncludeSingles->hide();
  chkIncludeSingles->Click = [this] { chkIncludeSingles_Click(); };

  mnuRatings = new QMenu("Ratings", this);
  const char* items[7] = {"", "Easy", "Medium", "Hard", "Very hard", "Extreme", "Require (*)"};
  for (int level = 1; level <= 6; ++level) {
    mnuLevel[level] = mnuRatings->addAction(items[level]);
    connect(mnuLevel[level], &QAction::triggered, this, [this, level] { mnuLevel_Click(level); });
  }
}

void frmConfigure::chkShowConflicts_Click(int t) {
  if (Loading != 0) return;
  if (UndoTickDuringSearch(*chkShowConflicts[t])) return;
  if (chkShowConflicts[t]->Value())
    AlertMask |= Pow2[t];
  else
    AlertMask &= ~Pow2[t];
  CheckAlerts(1);
  main().DrawBoard();
}

void frmConfigure::chkUseLogic_Click(int t) {
  if (Loading != 0) return;
  if (UndoTickDuringSearch(*chkUseLogic[t])) return;
  if (chkUseLogic[t]->Value())
    SolveMask |= Pow2[t];
  else
    SolveMask &= ~Pow2[t];
}

void frmConfigure::cmdSelectAllSolves_Click(bool select) {
  if (SearchRunning()) return;
  // Each box that changes adds or removes its own bit.
  for (int t = 1; t <= 19; ++t) chkUseLogic[t]->SetValue(select ? 1 : 0);
}

void frmConfigure::cmdSelectAllAlerts_Click() {
  if (SearchRunning()) return;
  const std::int32_t was_loading = Loading;
  Loading = -1;
  for (int t = 1; t <= 19; ++t) {
    chkShowConflicts[t]->SetValue(1);
    AlertMask |= Pow2[t];
  }
  Loading = was_loading;
  // The checker runs once for the whole column, not once per box.
  CheckAlerts(1);
  main().DrawBoard();
}

void frmConfigure::cmdDeselectAllAlerts_Click() {
  if (SearchRunning()) return;
  const std::int32_t was_loading = Loading;
  Loading = -1;
  for (int t = 1; t <= 19; ++t) chkShowConflicts[t]->SetValue(0);
  Loading = was_loading;
  AlertMask = 0;
  ClearBitsAllCells(CellAlert);
  main().DrawBoard();
}

void frmConfigure::lblDifficulty_MouseDown(int t, int button) {
  if (button != 2 || t < 1 || t > 19) return;
  if (SearchRunning()) return;
  RatingTechnique = t;
  Label& label = *lblDifficulty[t];
  label.SetForeColor(kRed);
  // Just below the label, wherever the page is scrolled to.
  const QPoint at(100, picTabContainer->y() + picTabLogic()->y() + label.y() + 16);
  mnuRatings->exec(mapToGlobal(at));
  label.SetForeColor(kBlack);
}

void frmConfigure::mnuLevel_Click(int level) {
  const int t = RatingTechnique;
  if (t < 1 || t > 19 || level < 1 || level > 6) return;
  if (SearchRunning()) return;
  Label& label = *lblDifficulty[t];
  if (level == 6) {
    const QString caption = label.Caption();
    if (!caption.startsWith('*')) {
      label.SetCaption("*  " + caption);
      LevelMask[6] |= Pow2[t];
    } else {
      label.SetCaption(caption.mid(3));
      LevelMask[6] &= ~Pow2[t];
    }
    lblRequireMsg->setVisible(LevelMask[6] != 0);
    return;
  }
  label.SetCaption(LevelWord(level));
  for (int e = 1; e <= 6; ++e) LevelMask[e] &= ~Pow2[t];
  LevelMask[level] |= Pow2[t];
  lblRequireMsg->setVisible(LevelMask[6] != 0);
  RateGame();
  // The margin shows the puzzle's rating.
  main().Refresh();
}

void frmConfigure::txtMaxLinks_Change(TextBox* box) {
  if (UndoTextDuringSearch(*box)) return;
  const std::int32_t limit = WholeNumberOf(*box);
  if (box == txtMaxRPLinks)
    MaxRPLinks = limit;
  else if (box == txtMaxXYLinks)
    MaxXYLinks = limit;
  else if (box == txtMaxSinglesLinks)
    MaxSinglesLinks = limit;
  else
    return;
  CheckAlerts(1);
  main().DrawBoard();
}

void frmConfigure::chkIncludeSingles_Click() {
  if (Loading != 0) return;
  if (UndoTickDuringSearch(*chkIncludeSingles)) return;
  IncludeSingles = FlagOf(*chkIncludeSingles);
  CheckAlerts(1);
  main().DrawBoard();
}

}  // namespace quill
