#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A drop-down list with an edit field. OnChange follows the user: a choice
// from the list, or an edit of the text, after which ItemIndex is the item
// whose text matches exactly (-1 for none), and the focus leaving the box,
// which chooses the item its text names in any case, as Enter does. The
// arrow keys step from ItemIndex. Setting ItemIndex in code raises nothing.
class TComboBox : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Items")
  Q_CLASSINFO("Kept", "Text")
  Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
  Q_PROPERTY(toolkit::TNotifyEvent OnChange MEMBER OnChange)
public:
  explicit TComboBox(TComponent *owner = nullptr);
  QStringList Items() const;
  void SetItems(const QStringList &items); // leaves no item selected
  // Replaces the text of one item; the chosen item stays chosen. An index
  // outside the list raises EListError.
  void SetItem(int index, const QString &text);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  QString Text() const;
  void SetText(const QString &value);
  // The height of each line of the drop-down list, in pixels.
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  // The box and its edit field, where the focus is while the list is shut,
  // go by the one name.
  void SetAccessibleName(const QString &value) override;
  TNotifyEvent OnChange;

protected:
  QWidget *CreateHandle() override;

private:
  void takeTypedItem(int index);

  QStringList items_; // the items until the handle is made
  int itemIndex_ = -1;
  int itemHeight_ = 16;
};

} // namespace toolkit
