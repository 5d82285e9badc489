#include "toolkit/stdctrls/ComboBox.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/stdctrls/ComboBoxAccessible.h"
#include "toolkit/stdctrls/EditAccessible.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace toolkit {

namespace {

// Draws the drop-down list's lines at the combo box's ItemHeight.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
  TItemHeightDelegate(const TComboBox *box, QObject *parent) : QStyledItemDelegate(parent), box_(box) {}
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
  {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), box_->ItemHeight());
  }

private:
  const TComboBox *box_;
};

} // namespace

static QComboBox *comboBox(const TWinControl *control)
{
  return static_cast<QComboBox *>(control->Handle());
}

TComboBox::TComboBox(TComponent *owner) : TWinControl(owner)
{
  TComboBoxAccessible::Install();
  TEditAccessible::Install();
}

void TComboBox::SetAccessibleName(const QString &value)
{
  TWinControl::SetAccessibleName(value);
  if (QComboBox *box = HandleAllocated() ? comboBox(this) : nullptr)
    box->lineEdit()->setAccessibleName(value);
}

QWidget *TComboBox::CreateHandle()
{
  auto *handle = new QComboBox(Surface());
  handle->setEditable(true);
  handle->setInsertPolicy(QComboBox::NoInsert);
  handle->setItemDelegate(new TItemHeightDelegate(this, handle));
  handle->lineEdit()->setAccessibleName(AccessibleName());
  if (!items_.isEmpty()) {
    handle->addItems(items_);
    handle->setCurrentIndex(-1);
    items_.clear();
  }
  connect(handle, &QComboBox::activated, this, [this](int index) {
    itemIndex_ = index;
    Raise(OnChange, this);
  });
  // Editing the text is a change too: the item is the one whose text the box
  // now shows exactly, or none.
  connect(handle->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
    takeTypedItem(comboBox(this)->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    Raise(OnChange, this);
  });
  // Leaving the box takes what it shows as Enter does, completion included:
  // an item named in any case is chosen, and shown as the list has it.
  connect(handle->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    QComboBox *box = comboBox(this);
    const int named = box->findText(box->currentText(), Qt::MatchFixedString);
    if (named == itemIndex_)
      return;
    if (named >= 0)
      SetItemIndex(named);
    else
      takeTypedItem(-1);
    Raise(OnChange, this);
  });
  return handle;
}

void TComboBox::takeTypedItem(int index)
{
  // The list's own current item is where the arrow keys and the wheel step
  // from: it is the typed one, or none, while the text stays as typed.
  itemIndex_ = index;
  QComboBox *box = comboBox(this);
  if (box->currentIndex() == index)
    return;
  if (index >= 0) {
    box->setCurrentIndex(index); // its text is the one typed: the box keeps it
    return;
  }
  // No item leaves the list with no text: the typed text and the caret come
  // back.
  QLineEdit *edit = box->lineEdit();
  const QString typed = edit->text();
  const int caret = edit->cursorPosition();
  box->setCurrentIndex(-1);
  edit->setText(typed);
  edit->setCursorPosition(caret);
}

QStringList TComboBox::Items() const
{
  if (!HandleAllocated())
    return items_;
  QStringList items;
  for (int i = 0; i < comboBox(this)->count(); ++i)
    items.append(comboBox(this)->itemText(i));
  return items;
}

void TComboBox::SetItems(const QStringList &items)
{
  if (!HandleAllocated()) {
    items_ = items;
    itemIndex_ = -1;
    return;
  }
  QComboBox *box = comboBox(this);
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(-1);
  itemIndex_ = -1;
}

void TComboBox::SetItem(int index, const QString &text)
{
  QComboBox *box = comboBox(this);
  if (index < 0 || index >= box->count())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  box->setItemText(index, text);
}

void TComboBox::SetItemIndex(int index)
{
  QComboBox *box = comboBox(this);
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
  itemIndex_ = box->currentIndex();
  if (itemIndex_ >= 0)
    box->setEditText(box->itemText(itemIndex_));
}

void TComboBox::SetItemHeight(int value)
{
  itemHeight_ = std::max(1, value);
}

QString TComboBox::Text() const
{
  return comboBox(this)->currentText();
}

void TComboBox::SetText(const QString &value)
{
  comboBox(this)->setEditText(value);
}

} // namespace toolkit
