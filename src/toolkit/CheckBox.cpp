#include "toolkit/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace toolkit {

static QCheckBox *checkBox(const TWinControl *control)
{
  return static_cast<QCheckBox *>(control->Handle());
}

TCheckBox::TCheckBox(QWidget *parent) : TWinControl(parent)
{
  auto *handle = new QCheckBox(this);
  SetHandle(handle);
  // The box has toggled itself already when it tells of the change. Every
  // change that is not a write in code is the user's: a click, Space, or a
  // screen reader's toggle, which never tells of a click.
  connect(handle, &QCheckBox::toggled, this, [this] { Raise(OnClick, this); });
}

QString TCheckBox::Caption() const
{
  return checkBox(this)->text();
}

void TCheckBox::SetCaption(const QString &value)
{
  checkBox(this)->setText(value);
}

bool TCheckBox::Checked() const
{
  return checkBox(this)->isChecked();
}

void TCheckBox::SetChecked(bool value)
{
  const QSignalBlocker inCode(checkBox(this));
  checkBox(this)->setChecked(value);
}

void TCheckBox::Click()
{
  SetChecked(!Checked());
  Raise(OnClick, this);
}

} // namespace toolkit
