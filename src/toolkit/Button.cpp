/*
 * Passes a push button's clicks to OnClick, with auto-default turned off.
 */
#include "toolkit/Button.h"

namespace toolkit {

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Raise(OnClick, this); });
}

} // namespace toolkit
