/*
 * Keeps a painted control's surface out of focus handling and without automatic background
 * filling.
 */
#include "toolkit/controls/GraphicControl.h"

#include <QWidget>

namespace toolkit {

TGraphicControl::TGraphicControl(TComponent *owner) : TControl(owner)
{
  Surface()->setFocusPolicy(Qt::NoFocus);
  Surface()->setAutoFillBackground(false);
}

} // namespace toolkit
