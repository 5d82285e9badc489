#include "toolkit/ComboBox.h"

#include <QLineEdit>

namespace toolkit {

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [this] { Raise(OnChange, this); });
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
}

void TComboBox::SetItemIndex(int index)
{
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
  if (currentIndex() >= 0)
    setEditText(itemText(currentIndex()));
}

} // namespace toolkit
