/*
 * Keeps the parent and child links of the menu tree in step and passes edits on to what is
 * displayed. Caption and structure changes climb to the root and ask its main menu for a rebuild,
 * while check mark and shortcut changes go straight to the live action if there is one. In a tree
 * whose root has no main menu, changes request nothing.
 */
#include "toolkit/forms/MenuItem.h"

#include "toolkit/forms/MainMenu.h"

#include <QAction>

namespace toolkit {

TMenuItem::TMenuItem(TComponent *owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
  // Sub-items belong to their owners, so they are orphaned here, not deleted.
  for (TMenuItem *item : items_)
    item->parentItem_ = nullptr;
  if (parentItem_)
    parentItem_->Remove(this);
}

void TMenuItem::SetCaption(const QString &value)
{
  if (caption_ == value)
    return;
  caption_ = value;
  changed();
}

void TMenuItem::SetChecked(bool value)
{
  if (checked_ == value)
    return;
  checked_ = value;
  if (action_) {
    // Only a checked entry shows a check box: an unchecked one looks plain.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
  }
}

void TMenuItem::SetShortCut(int value)
{
  if (shortCut_ == value)
    return;
  shortCut_ = value;
  if (action_)
    action_->setShortcut(KeySequence());
}

QKeySequence TMenuItem::KeySequenceOf(int shortCut)
{
  constexpr int KeyCodeMask = 0xFF;
  constexpr int FirstFunctionKeyCode = 0x70; // F1
  constexpr int FunctionKeys = 12;
  // For example, CtrlShortCut | 0x71 has code 0x71, one past F1, and so yields Ctrl+F2.
  const int code = shortCut & KeyCodeMask;
  int key = 0;
  // Letters and digits have the same codes in both.
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
    key = code;
  else if (code >= FirstFunctionKeyCode && code < FirstFunctionKeyCode + FunctionKeys)
    key = Qt::Key_F1 + (code - FirstFunctionKeyCode);
  if (key == 0)
    return QKeySequence();
  Qt::KeyboardModifiers modifiers;
  if (shortCut & ShiftShortCut)
    modifiers |= Qt::ShiftModifier;
  if (shortCut & CtrlShortCut)
    modifiers |= Qt::ControlModifier;
  if (shortCut & AltShortCut)
    modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

void TMenuItem::Insert(int index, TMenuItem *item)
{
  if (!item || item == this)
    return;
  // Detaching comes before clamping because it can shrink this very list: moving the first of
  // three items to index 3 leaves two, so the index becomes 2, the end.
  if (item->parentItem_)
    item->parentItem_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(index, item);
  item->parentItem_ = this;
  changed();
}

void TMenuItem::Remove(TMenuItem *item)
{
  if (items_.removeOne(item)) {
    item->parentItem_ = nullptr;
    changed();
  }
}

void TMenuItem::Click()
{
  Raise(OnClick, this);
}

TMainMenu *TMenuItem::menu() const
{
  const TMenuItem *root = this;
  while (root->parentItem_)
    root = root->parentItem_;
  return root->mainMenu_;
}

void TMenuItem::changed()
{
  if (TMainMenu *main = menu())
    main->Changed();
}

} // namespace toolkit
