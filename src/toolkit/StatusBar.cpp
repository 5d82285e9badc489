#include "toolkit/StatusBar.h"

namespace toolkit {

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
  setSizeGripEnabled(false);
}

} // namespace toolkit
