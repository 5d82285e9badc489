#pragma once

#include "toolkit/Types.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;

namespace toolkit {

class TMainMenu;

// One entry of a main menu: a caption ("&" marks the access key), a check
// mark, a click event and its own sub-items, in order. Items are owned by the
// component that created them (their QObject parent); the tree is separate.
class TMenuItem : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Tag MEMBER Tag)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
  Q_PROPERTY(toolkit::TNotifyEvent OnClick MEMBER OnClick)

public:
  explicit TMenuItem(QObject *owner = nullptr);
  ~TMenuItem() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString &value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);

  int Count() const { return int(items_.size()); }
  TMenuItem *Items(int index) const { return items_.value(index); }
  int IndexOf(const TMenuItem *item) const { return int(items_.indexOf(const_cast<TMenuItem *>(item))); }
  void Insert(int index, TMenuItem *item);
  void Add(TMenuItem *item) { Insert(Count(), item); }
  void Remove(TMenuItem *item);
  TMenuItem *ParentItem() const { return parentItem_; }

  // What choosing the item does: raises OnClick.
  virtual void Click();

  int Tag = 0;
  TNotifyEvent OnClick;

private:
  friend class TMainMenu;
  void changed();
  TMainMenu *menu() const;

  QString caption_;
  bool checked_ = false;
  QList<TMenuItem *> items_;
  TMenuItem *parentItem_ = nullptr;
  TMainMenu *mainMenu_ = nullptr; // set on the root item only
  QPointer<QAction> action_;
};

} // namespace toolkit
