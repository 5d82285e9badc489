#include "toolkit/ComboBox.h"

#include <QLineEdit>

namespace toolkit {

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [this](int index) {
    itemIndex_ = index;
    Raise(OnChange, this);
  });
  // Editing the text is a change too: the item is the one whose text the box
  // now shows exactly, or none.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
    itemIndex_ = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Raise(OnChange, this);
  });
}

QStringList TComboBox::Items() const
{
  QStringList items;
  for (int i = 0; i < count(); ++i)
    items.append(itemText(i));
  return items;
}

void TComboBox::SetItems(const QStringList &items)
{
  clear();
  addItems(items);
  setCurrentIndex(-1);
  itemIndex_ = -1;
}

void TComboBox::SetItemIndex(int index)
{
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
  itemIndex_ = currentIndex();
  if (currentIndex() >= 0)
    setEditText(itemText(currentIndex()));
}

} // namespace toolkit
