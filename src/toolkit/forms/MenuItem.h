#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/core/Types.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>

class QAction;

namespace toolkit {

class TMainMenu;

// One entry of a main menu: a caption ("&" marks the access key), a check
// mark, a shortcut key, a click event and its own sub-items, in order. Items are owned by the
// component that created them (their owner); the tree is separate.
class TMenuItem : public TComponent {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Caption")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
  Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)

public:
  explicit TMenuItem(TComponent *owner = nullptr);
  ~TMenuItem() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString &value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  // The shortcut as stored: a key code in the low byte (letters and digits
  // as their upper-case character, F1 as 0x70 onward) with the modifier bits
  // ShiftShortCut, CtrlShortCut and AltShortCut; 0 for none.
  int ShortCut() const { return shortCut_; }
  void SetShortCut(int value);
  // The shortcut as the window system takes it: empty for none, and for a
  // key code it does not know.
  QKeySequence KeySequence() const { return KeySequenceOf(shortCut_); }
  static QKeySequence KeySequenceOf(int shortCut);
  static constexpr int ShiftShortCut = 0x2000;
  static constexpr int CtrlShortCut = 0x4000;
  static constexpr int AltShortCut = 0x8000;

  int Count() const { return int(items_.size()); }
  TMenuItem *Items(int index) const { return items_.value(index); }
  int IndexOf(const TMenuItem *item) const { return int(items_.indexOf(const_cast<TMenuItem *>(item))); }
  void Insert(int index, TMenuItem *item);
  void Add(TMenuItem *item) { Insert(Count(), item); }
  void Remove(TMenuItem *item);
  TMenuItem *ParentItem() const { return parentItem_; }

  // What choosing the item does: raises OnClick.
  virtual void Click();

  TNotifyEvent OnClick;

private:
  friend class TMainMenu;
  void changed();
  TMainMenu *menu() const;

  QString caption_;
  bool checked_ = false;
  int shortCut_ = 0;
  QList<TMenuItem *> items_;
  TMenuItem *parentItem_ = nullptr;
  TMainMenu *mainMenu_ = nullptr; // set on the root item only
  QPointer<QAction> action_;
};

} // namespace toolkit
