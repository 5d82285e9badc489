#pragma once

#include "toolkit/forms/MenuItem.h"

#include <QPointer>

class QKeyEvent;
class QMenuBar;
class QMenu;

namespace toolkit {

// A form's menu bar: a root item whose sub-items are the top-level menus.
// The tree is the truth; the QMenuBar of the form mirrors it.
class TMainMenu : public TComponent {
  Q_OBJECT
public:
  explicit TMainMenu(TComponent *owner = nullptr);
  ~TMainMenu() override;

  TMenuItem *Items() const { return root_; }

  void AttachTo(QMenuBar *bar);
  void Detach();
  // The tree changed; the menu bar is rebuilt once control returns to the
  // event loop, so a burst of changes costs one rebuild.
  void Changed();
  // Rebuilds the menu bar now.
  void Rebuild();
  // Chooses the item whose shortcut the key is, if any: whether there was one.
  bool IsShortCut(const QKeyEvent *event);

private:
  void fill(QMenu *menu, TMenuItem *item);
  QAction *actionFor(QWidget *owner, TMenuItem *item);

  TMenuItem *root_;
  QPointer<QMenuBar> bar_;
  bool rebuildPending_ = false;
};

} // namespace toolkit
