/*
 * Asks Qt for the application's active popup, whichever window opened it.
 */
#include "toolkit/platform/DropDown.h"

#include <QApplication>

namespace toolkit {

bool DropDownOpen()
{
  // Null means no popup is open.
  return QApplication::activePopupWidget() != nullptr;
}

} // namespace toolkit
