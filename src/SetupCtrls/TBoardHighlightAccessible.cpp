// The circle as a screen reader meets it: a push button named by its plain
// title, checked while the group's window is pinned, whose press opens and
// pins that window.

#include "SetupCtrls/TBoardHighlight.h"

#include "SetupCtrls/TPopupForm.h"

using namespace toolkit;

QString TBoardHighlight::AccessibleName() const
{
  const QString name = TGraphicControl::AccessibleName();
  return name.isEmpty() ? plainTitle_ : name;
}

std::optional<bool> TBoardHighlight::AccessibleChecked() const
{
  // A linked circle's window serves the whole group; a window put away
  // keeps its circle's Pinned until it shows again, but pins nothing.
  QList<TBoardHighlight *> group = LinkedCircles();
  if (group.isEmpty())
    group.append(const_cast<TBoardHighlight *>(this));
  for (const TBoardHighlight *circle : group)
    if (circle->pinned_ && circle->popup_ && circle->popup_->Visible())
      return true;
  return false;
}

void TBoardHighlight::AccessiblePress()
{
  // As the menu entry of a window not yet pinned: the pointer's visit that
  // opens the window, then the click that pins it.
  PointerEnter(0);
  PinPopup();
  PointerLeave(0);
}

void TBoardHighlight::TellPinnedChanged() const
{
  AccessibleChanged();
  for (const TBoardHighlight *circle : LinkedCircles())
    circle->AccessibleChanged();
}
