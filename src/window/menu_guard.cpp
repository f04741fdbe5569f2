#include "window/menu_guard.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace quill {

MenuGuard::MenuGuard(QObject* parent, std::function<bool()> busy, std::function<void()> opening)
    : QObject(parent), busy_(std::move(busy)), opening_(std::move(opening)) {}

void MenuGuard::Watch(QWidget& window) {
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) bar->installEventFilter(this);
  for (QMenu* menu : window.findChildren<QMenu*>()) menu->installEventFilter(this);
  for (QAction* item : window.findChildren<QAction*>()) item->installEventFilter(this);
}

bool MenuGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Shortcut:  // a menu's Alt letter, an item's own key (F12)
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  if (!busy_()) return false;
  if (auto* menu = qobject_cast<QMenu*>(watched)) {
    // Open since before the search, or opened by keys typed ahead: it goes.
    menu->hide();
  } else if (event->type() == QEvent::Shortcut ||
             (event->type() == QEvent::MouseButtonPress && qobject_cast<QMenuBar*>(watched))) {
    // A press or a menu key on a menu bar, or an item's own key (F1, F12),
    // which is a key like any other then.
    opening_();
  }
  return true;
}

}  // namespace quill
