/*
 * Mirrors a tree of menu items into a QMenuBar and sends chosen actions and shortcut keys back to
 * the items. Edits to the tree arrive at Changed(), which queues a Rebuild() on a zero timer; that
 * drops the bar's actions and walks the tree again through fill() and actionFor(). Without an
 * attached bar nothing is built, though shortcuts are still found.
 */
#include "toolkit/forms/MainMenu.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace toolkit {

TMainMenu::TMainMenu(TComponent *owner) : TComponent(owner), root_(new TMenuItem(this))
{
  root_->mainMenu_ = this;
}

TMainMenu::~TMainMenu()
{
  // Items destroyed after this body may still report changes; with the link cut they find no main
  // menu instead of a half-destroyed one.
  root_->mainMenu_ = nullptr;
}

void TMainMenu::AttachTo(QMenuBar *bar)
{
  bar_ = bar;
  Rebuild();
}

void TMainMenu::Detach()
{
  if (bar_)
    bar_->clear();
  bar_ = nullptr;
}

void TMainMenu::Changed()
{
  if (!bar_ || rebuildPending_)
    return;
  rebuildPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (rebuildPending_)
      Rebuild();
  });
}

QAction *TMainMenu::actionFor(QWidget *owner, TMenuItem *item)
{
  auto *action = new QAction(item->Caption(), owner);
  action->setCheckable(item->Checked());
  action->setChecked(item->Checked());
  action->setShortcut(item->KeySequence());
  // An old action can outlive its item until its deferred deletion, so the item is held by a
  // guarded pointer.
  QPointer<TMenuItem> target = item;
  connect(action, &QAction::triggered, this, [target, action] {
    if (!target)
      return;
    // The model decides the check mark, not Qt's automatic toggling.
    action->setCheckable(target->Checked());
    action->setChecked(target->Checked());
    target->Click();
  });
  // Lets later check mark and shortcut changes update this action without a rebuild.
  item->action_ = action;
  return action;
}

void TMainMenu::fill(QMenu *menu, TMenuItem *item)
{
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem *sub = item->Items(i);
    if (sub->Caption() == QLatin1String("-")) {
      menu->addSeparator();
    } else if (sub->Count() > 0) {
      QMenu *child = menu->addMenu(sub->Caption());
      fill(child, sub);
    } else {
      menu->addAction(actionFor(menu, sub));
    }
  }
}

namespace {

// The item of tree whose shortcut keys is, depth first; none if no item has it.
TMenuItem *itemWithShortCut(TMenuItem *tree, const QKeySequence &keys)
{
  for (int i = 0; i < tree->Count(); ++i) {
    TMenuItem *item = tree->Items(i);
    // An item with sub-items is only searched through; a shortcut of its own is ignored.
    if (item->Count() > 0) {
      if (TMenuItem *inner = itemWithShortCut(item, keys))
        return inner;
    } else if (!item->KeySequence().isEmpty() && item->KeySequence() == keys) {
      return item;
    }
  }
  return nullptr;
}

} // namespace

bool TMainMenu::IsShortCut(const QKeyEvent *event)
{
  // The keypad's keys are the same keys to a shortcut.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  TMenuItem *item = itemWithShortCut(root_, QKeySequence(QKeyCombination(modifiers, Qt::Key(event->key()))));
  if (!item)
    return false;
  item->Click();
  return true;
}

void TMainMenu::Rebuild()
{
  // Clearing the flag makes a timer already queued do nothing, so a direct call is not followed by
  // a second rebuild.
  rebuildPending_ = false;
  if (!bar_)
    return;
  // Old menus go later: a rebuild may run from one of their own actions.
  const QList<QAction *> old = bar_->actions();
  for (QAction *action : old) {
    bar_->removeAction(action);
    if (QMenu *menu = action->menu())
      menu->deleteLater();
    else
      action->deleteLater();
  }
  for (int i = 0; i < root_->Count(); ++i) {
    TMenuItem *top = root_->Items(i);
    // A childless top item with a handler becomes a directly clickable entry; without one it is an
    // empty menu.
    if (top->Count() > 0 || !top->OnClick) {
      auto *menu = new QMenu(top->Caption(), bar_);
      fill(menu, top);
      bar_->addMenu(menu);
    } else {
      bar_->addAction(actionFor(bar_, top));
    }
  }
}

} // namespace toolkit
