#pragma once

#include "toolkit/controls/Control.h"

namespace toolkit {

// A painted control that takes no focus and holds no other controls. Its
// surface is transparent: what the parent painted shows through wherever it
// does not paint.
class TGraphicControl : public TControl {
  Q_OBJECT
public:
  explicit TGraphicControl(TComponent *owner = nullptr);
};

} // namespace toolkit
