// Folder stdctrls: the standard controls and the rich-text reader.

#include "toolkit/stdctrls/Button.h"

#include <QPushButton>

namespace toolkit {

static QPushButton *pushButton(const TWinControl *control)
{
  return static_cast<QPushButton *>(control->Handle());
}

TButton::TButton(TComponent *owner) : TWinControl(owner)
{
  auto *handle = new QPushButton(Surface());
  // Enter and Esc are the window's business, not the Qt button's.
  handle->setAutoDefault(false);
  SetHandle(handle);
  connect(handle, &QPushButton::clicked, this, [this] { Click(); });
}

QString TButton::Caption() const
{
  return pushButton(this)->text();
}

void TButton::SetCaption(const QString &value)
{
  pushButton(this)->setText(value);
}

void TButton::SetDefault(bool value)
{
  default_ = value;
  pushButton(this)->setDefault(value); // drawn as the default button
}

void TButton::Click()
{
  Raise(OnClick, this);
}

} // namespace toolkit
