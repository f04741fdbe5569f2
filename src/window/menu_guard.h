// Keeps every menu command from running while a long search lets the event
// loop run: the window's menu bars, their menus and the items' shortcuts
// take no input then, so keys typed ahead (Alt+G, Down, Return) reach no
// item. Trying to open a top-level menu, or pressing an item's own key,
// meanwhile runs a callback instead (the busy guard, which offers to stop a
// generation).
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace quill {

class MenuGuard : public QObject {
 public:
  // `busy` tells whether a search runs now; `opening` runs meanwhile for a
  // press or a menu key on a menu bar and for an item's own key.
  MenuGuard(QObject* parent, std::function<bool()> busy, std::function<void()> opening);

  // Watches the menu bars, menus and items that the window holds now.
  void Watch(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> busy_;
  std::function<void()> opening_;
};

}  // namespace quill
