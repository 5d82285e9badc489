#include "toolkit/CheckBox.h"

#include <QCheckBox>

namespace toolkit {

static QCheckBox *checkBox(const TWinControl *control)
{
  return static_cast<QCheckBox *>(control->Handle());
}

TCheckBox::TCheckBox(QWidget *parent) : TWinControl(parent)
{
  auto *handle = new QCheckBox(this);
  SetHandle(handle);
  // The box has toggled itself already when it tells of a click.
  connect(handle, &QCheckBox::clicked, this, [this] { Raise(OnClick, this); });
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
  checkBox(this)->setChecked(value);
}

void TCheckBox::Click()
{
  SetChecked(!Checked());
  Raise(OnClick, this);
}

} // namespace toolkit
