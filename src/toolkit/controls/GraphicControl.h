#pragma once

#include "toolkit/controls/Control.h"

namespace toolkit {

// A windowless control: it paints on its parent's surface (what the parent
// painted shows through wherever it does not paint) and takes no focus.
class TGraphicControl : public TControl {
  Q_OBJECT
public:
  explicit TGraphicControl(QWidget *parent = nullptr);
};

} // namespace toolkit
