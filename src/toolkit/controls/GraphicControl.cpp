#include "toolkit/controls/GraphicControl.h"

namespace toolkit {

TGraphicControl::TGraphicControl(QWidget *parent) : TControl(parent)
{
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
}

} // namespace toolkit
