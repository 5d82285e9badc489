#include "toolkit/stdctrls/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace toolkit {

static QCheckBox *checkBox(const TWinControl *control)
{
  return static_cast<QCheckBox *>(control->Handle());
}

TCheckBox::TCheckBox(TComponent *owner) : TWinControl(owner) {}

QWidget *TCheckBox::CreateHandle()
{
  auto *handle = new QCheckBox(Surface());
  handle->setText(caption_);
  handle->setChecked(checked_);
  // The box has toggled itself already when it tells of the change. Every
  // change that is not a write in code is the user's: a click, Space, or a
  // screen reader's toggle, which never tells of a click.
  connect(handle, &QCheckBox::toggled, this, [this](bool checked) {
    checked_ = checked;
    Raise(OnClick, this);
  });
  return handle;
}

void TCheckBox::SetCaption(const QString &value)
{
  caption_ = value;
  if (HandleAllocated())
    checkBox(this)->setText(value);
}

void TCheckBox::SetChecked(bool value)
{
  checked_ = value;
  if (!HandleAllocated())
    return;
  const QSignalBlocker inCode(checkBox(this));
  checkBox(this)->setChecked(value);
}

void TCheckBox::Click()
{
  SetChecked(!Checked());
  Raise(OnClick, this);
}

} // namespace toolkit
