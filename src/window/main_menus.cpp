// The main window's menu tree: the items by control name, the busy guard on
// every top-level menu, and the commands each item runs.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "window/main_window.h"
#include "window/window_helpers.h"

namespace quill {

// Builds the menu tree and files each item and menu under its control name in actions_ and menus_,
// where the window's other code looks them up. BuildMenus has to run first: it creates the tree
// and disables almost all of it. ConnectCommands then enables and connects the commands that have
// handlers, and RewriteMenuCaptions adds the key texts stored with the items. A lookup gives null
// for an unknown name, so a caller that uses the result directly relies on the exact spelling.
QAction* frmMain::Action(const std::string& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* frmMain::Menu(const std::string& name) const {
  const auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

QAction* frmMain::AddItem(QMenu* menu, const std::string& name, const QString& label, const QString& key) {
  auto* action = menu->addAction(label);
  action->setObjectName(Q(name));
  // The key text is shown after a tab once the captions are rewritten; the
  // board's key handler does the work.
  action->setProperty("keyText", key);
  // The caption without its key text is kept apart, so RewriteMenuCaptions can build the full
  // caption from it each time.
  action->setProperty("label", label);
  // Names must be unique. A second item with the same name would take over this entry, and Action
  // could no longer find the first.
  actions_[name] = action;
  return action;
}

// A given bar makes a top-level menu and parent is ignored. With a null bar, parent must not be
// null.
QMenu* frmMain::AddMenu(QMenuBar* bar, QMenu* parent, const std::string& name, const QString& caption) {
  QMenu* menu = bar ? bar->addMenu(caption) : parent->addMenu(caption);
  menu->setObjectName(Q(name));
  menus_[name] = menu;
  return menu;
}

void frmMain::GuardMenu(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    if (!BusyGuard()) {
      // The signal arrives before the menu is on screen, so closing it here would come too early.
      // The zero timer closes it on the next turn of the event loop, and having the menu as
      // context drops the call if the menu is destroyed first.
      QTimer::singleShot(0, menu, &QMenu::close);
      return;
    }
    // The opener is looked up at each showing, so one registered after GuardMenu still runs. A
    // menu without an opener simply opens.
    const auto opener = menu_openers_.find(menu);
    if (opener != menu_openers_.end()) opener->second();
  });
}

void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* game = AddMenu(bar, nullptr, "mnuGame", "&Game");
  QMenu* fresh = AddMenu(nullptr, game, "mnuNew", "&New");
  AddItem(fresh, "mnuGameRandom", "&Random", "Ctrl+N");
  AddItem(fresh, "mnuGameClipboard", "From &clipboard", "Ctrl+V");
  AddItem(fresh, "mnuGameTextString", "From &text string", "Ctrl+T");
  AddItem(fresh, "mnuGameBlankGrid", "&Blank grid", "Ctrl+B");
  AddItem(game, "mnuRestartSameGame", "&Restart", "Ctrl+R");
  AddItem(game, "mnuOpen", "&Open", "Ctrl+O");
  AddItem(game, "mnuSave", "&Save", "Ctrl+S");
  AddItem(game, "mnuSaveAs", "Save &As", "Ctrl+A");
  QMenu* copy = AddMenu(nullptr, game, "mnuCopy2Clipboard", "Copy to clip&board");
  AddItem(copy, "mnuCopyGridFormat", "&Grid format", "Ctrl+C");
  AddItem(copy, "mnuCopySingleLineFormat", "&Single-line format", "Ctrl+ -");
  AddItem(game, "mnuPrint", "&Print", "Ctrl+P");
  game->addSeparator();
  AddItem(game, "mnuConfigure", "&Configure ...");

  QMenu* action = AddMenu(bar, nullptr, "mnuAction", "&Action");
  AddItem(action, "mnuUndo", "&UnDo (Page Up)", "Ctrl+Z");
  AddItem(action, "mnuReDo", "R&eDo (Page Dn)", "Ctrl+Y");
  action->addSeparator();
  QMenu* set = AddMenu(nullptr, action, "mnuSet", "Place ca&ndidates");
  for (int d = 1; d <= 9; ++d) AddItem(set, ItemName("mnuSetNumbers", d), QString("&%1").arg(d));
  QMenu* insert = AddMenu(nullptr, action, "mnuInsert", "&Add candidates");
  AddItem(insert, "mnuInsertNumber(0)", "&All", "Insert");
  // The key text is only shown. The digit branch of picBoard_KeyDown does the adding for Ctrl and
  // the removing for Shift, so a change there needs a matching change in these texts.
  for (int d = 1; d <= 9; ++d)
    AddItem(insert, ItemName("mnuInsertNumber", d), QString("&%1").arg(d), QString("Ctrl+%1").arg(d));
  QMenu* remove = AddMenu(nullptr, action, "mnuDelete", "Re&move candidates");
  AddItem(remove, "mnuDeleteNumber(0)", "&All", "Del");
  for (int d = 1; d <= 9; ++d)
    AddItem(remove, ItemName("mnuDeleteNumber", d), QString("&%1").arg(d), QString("Shift+%1").arg(d));
  action->addSeparator();
  AddItem(action, "mnuTakeSnapshot", "Take &snapshot", "S");
  AddItem(action, "mnuUseSnapshot", "&Use snapshot", "U");
  action->addSeparator();
  AddItem(action, "mnuSelectColumn", "Select &column", "C");
  AddItem(action, "mnuSelectRow", "Select &row", "R");
  AddItem(action, "mnuSelectBox", "Select &box", "B");
  AddItem(action, "mnuSelectDomain", "Select &domain", "D");
  AddItem(action, "mnuSelectPeers", "Select &peers", "P");
  AddItem(action, "mnuSelectIntersection", "Select &intersection", "I");
  AddItem(action, "mnuSelectWholeGrid", "Select &whole grid", "W");
  action->addSeparator();
  QMenu* orientation = AddMenu(nullptr, action, "mnuGridOrientation", "Grid &orientation");
  // The degree sign lies outside ASCII, so the text is explicitly decoded as UTF-8.
  AddItem(orientation, "mnuRotateGrid90Left", QString::fromUtf8("Rotate 90\u00B0 &left"), "Shift+L");
  AddItem(orientation, "mnuRotateGrid90Right", QString::fromUtf8("Rotate 90\u00B0 &right"), "Shift+R");
  AddItem(orientation, "mnuMirrorGrid", "&Mirror (horizontal)", "Shift+M");
  AddItem(orientation, "mnuFlipGrid", "&Flip (vertical)", "Shift+F");

  QMenu* view = AddMenu(bar, nullptr, "mnuView", "&View");
  AddItem(view, "mnuViewToolBar", "&Toolbar")->setCheckable(true);
  AddItem(view, "mnuViewToolTips", "T&oolbar tips")->setCheckable(true);
  AddItem(view, "mnuViewCoordinates", "&Coordinates")->setCheckable(true);
  AddItem(view, "mnuAlerts", "&Alerts ...");
  QMenu* strong = AddMenu(nullptr, view, "mnuStrong", "&Strong links");
  // The position in this list becomes the index in the item's name, 0 for Never up to 2 for
  // Always, so reordering the labels would change what each name stands for.
  const char* strong_labels[3] = {"&Never", "&Only in isolated views", "&Always"};
  for (int i = 0; i < 3; ++i)
    AddItem(strong, ItemName("mnuStrongLinks", i), strong_labels[i])->setCheckable(true);
  QMenu* isolated = AddMenu(nullptr, view, "mnuIsolatedNumbers", "&Isolated numbers");
  AddItem(isolated, "mnuGridView(0)", "&All", "Ctrl+Shift+0")->setCheckable(true);
  for (int d = 1; d <= 9; ++d)
    AddItem(isolated, ItemName("mnuGridView", d), QString("&%1").arg(d), QString("Ctrl+Shift+%1").arg(d))
        ->setCheckable(true);

  // Made without AddItem, because it sits on the bar itself. It is entered in actions_ by hand so
  // that it is disabled and enabled along with the rest. It has no stored key text, so
  // RewriteMenuCaptions leaves its caption alone.
  auto* statistics = bar->addAction("&Statistics");
  statistics->setObjectName("mnuStatistics");
  actions_["mnuStatistics"] = statistics;

  QMenu* help = AddMenu(bar, nullptr, "mnuHelp", "&Help");
  AddItem(help, "mnuHelpContents", "&Contents ...");
  help->addSeparator();
  AddItem(help, "mnuHint", "&Hint", "H");
  AddItem(help, "mnuShowAlertReason", "Show reason for &alert in selected cell", "A");
  AddItem(help, "mnuShowLogicNeeded", "Show &logic needed to solve", "L");
  AddItem(help, "mnuApplyLogic", "Apply selected solve l&ogic", "Ctrl+L");
  AddItem(help, "mnuShowSolution", "Show &solution(s)");
  AddItem(help, "mnuSolveGame", "Solve this ga&me", "Shift+Z");
  help->addSeparator();
  AddItem(help, "mnuHideSelectedCellsConditional", "Hide selected cells (co&nditional)", "Ctrl+H");
  AddItem(help, "mnuHideSelectedCellsForce", "Hide selected cells (a&bsolute)", "Shift+H");
  AddItem(help, "mnuExposeSelectedCells", "E&xpose selected cells", "Ctrl+X");
  AddItem(help, "mnuMakeGiven", "Make selected cells &given", "Ctrl+G");
  help->addSeparator();
  AddItem(help, "mnuAbout", "Abo&ut Quillmere ...");

  // The Time menu stands at the right end of the menu bar.
  time_bar_ = new QMenuBar(bar);
  QMenu* time = AddMenu(time_bar_, nullptr, "mnuTime", "&Time");
  bar->setCornerWidget(time_bar_, Qt::TopRightCorner);
  QAction* pause = AddItem(time, "mnuPauseTime", "&Pause");
  // Unlike the key texts elsewhere in the menus, this is a real Qt shortcut and does not pass
  // through the board's key handler.
  pause->setShortcut(QKeySequence(Qt::Key_F12));
  pause->setShortcutContext(Qt::WindowShortcut);
  addAction(pause);  // F12 works while the menu is closed
  AddItem(time, "mnuResetTime", "&Reset");

  // Submenus need no guard of their own, since they open from a menu that has one.
  for (QMenu* menu : {game, action, view, help, time}) GuardMenu(menu);

  // Commands that later work brings are present but not yet available.
  for (auto& [name, item] : actions_) item->setEnabled(false);
  // These three are connected at the end of this method, so they can be used before
  // ConnectCommands has run.
  for (const char* name : {"mnuPauseTime", "mnuResetTime", "mnuAbout"}) actions_[name]->setEnabled(true);
  // A disabled submenu cannot be opened even if its items are enabled, so each of these needs
  // enabling on its own. ConnectCommands does it for New and for Copy to clipboard.
  for (const char* name : {"mnuNew", "mnuCopy2Clipboard", "mnuSet", "mnuInsert", "mnuDelete",
                           "mnuGridOrientation", "mnuStrong", "mnuIsolatedNumbers"})
    menus_[name]->setEnabled(false);
  connect(pause, &QAction::triggered, this, &frmMain::mnuPauseTime_Click);
  connect(actions_["mnuResetTime"], &QAction::triggered, this, &frmMain::mnuResetTime_Click);
  connect(actions_["mnuAbout"], &QAction::triggered, this, &frmMain::mnuAbout_Click);
}

void frmMain::ConnectCommands() {
  // Each name must match one registered by BuildMenus, since the loop below uses the result of
  // Action without a null check. A new command needs its item there and its row here.
  const std::pair<const char*, void (frmMain::*)()> commands[] = {
      {"mnuGameRandom", &frmMain::mnuGameRandom_Click},
      {"mnuGameClipboard", &frmMain::mnuGameClipboard_Click},
      {"mnuGameTextString", &frmMain::mnuGameTextString_Click},
      {"mnuGameBlankGrid", &frmMain::mnuGameBlankGrid_Click},
      {"mnuRestartSameGame", &frmMain::mnuRestartSameGame_Click},
      {"mnuOpen", &frmMain::mnuOpen_Click},
      {"mnuSave", &frmMain::mnuSave_Click},
      {"mnuSaveAs", &frmMain::mnuSaveAs_Click},
      {"mnuCopyGridFormat", &frmMain::mnuCopyGridFormat_Click},
      {"mnuCopySingleLineFormat", &frmMain::mnuCopySingleLineFormat_Click},
      {"mnuStatistics", &frmMain::mnuStatistics_Click},
      {"mnuConfigure", &frmMain::mnuConfigure_Click},
      {"mnuAlerts", &frmMain::mnuAlerts_Click},
      {"mnuPrint", &frmMain::mnuPrint_Click},
      {"mnuHint", &frmMain::mnuHint_Click},
      {"mnuShowAlertReason", &frmMain::mnuShowAlertReason_Click},
      {"mnuShowLogicNeeded", &frmMain::mnuShowLogicNeeded_Click},
      {"mnuApplyLogic", &frmMain::mnuApplyLogic_Click},
      {"mnuShowSolution", &frmMain::mnuShowSolution_Click},
      {"mnuSolveGame", &frmMain::mnuSolveGame_Click},
      {"mnuExposeSelectedCells", &frmMain::mnuExposeSelectedCells_Click},
  };
  for (const auto& [name, handler] : commands) {
    QAction* item = Action(name);
    item->setEnabled(true);
    // Enabling and connecting happen together, so an item enabled by this loop has a handler
    // behind it. The loop must run only once, because a second connection would run each command
    // twice per click.
    connect(item, &QAction::triggered, this, handler);
  }
  for (const char* name : {"mnuNew", "mnuCopy2Clipboard"}) Menu(name)->setEnabled(true);
  ConnectHelp();
}

void frmMain::RewriteMenuCaptions() {
  for (auto& [name, item] : actions_) {
    const QString key = item->property("keyText").toString();
    // Qt shows the text after a tab in the menu's shortcut column, as in "&Random", tab, "Ctrl+N".
    // Starting from the stored label and not from the current text means that a repeated call does
    // not add the key twice.
    if (!key.isEmpty()) item->setText(item->property("label").toString() + '\t' + key);
  }
}

}  // namespace quill
