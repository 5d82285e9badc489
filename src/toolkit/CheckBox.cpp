#include "toolkit/CheckBox.h"

namespace toolkit {

TCheckBox::TCheckBox(QWidget *parent) : QCheckBox(parent)
{
  connect(this, &QCheckBox::clicked, this, [this] { Raise(OnClick, this); });
}

} // namespace toolkit
