// The circle's entry in the main menu, under the top-level menu of its kind;
// Previous and Next step through that menu's entries.

#include "SetupCtrls/TBoardHighlight.h"

#include "SetupCtrls/HighlightKind.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TPopupForm.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/QueuedCall.h"
#include "toolkit/forms/MainMenu.h"

using namespace toolkit;

QString TBoardHighlight::TypeCaption(THighlightType type)
{
  return SetupCtrls::MenuCaption(type);
}

void TBoardHighlight::menuStep()
{
  if (ParentIsBoard()) {
    linkedMenu_ = static_cast<TBoardImage *>(Parent())->Menu();
    if (linkedMenu_)
      BuildMenuEntry();
  } else {
    linkedMenu_ = nullptr;
  }
}

TMenuItem *TBoardHighlight::typeMenu() const
{
  if (!linkedMenu_)
    return nullptr;
  const QString caption = TypeCaption(highlightType_);
  TMenuItem *bar = linkedMenu_->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    if (bar->Items(i)->Caption() == caption)
      return bar->Items(i);
  }
  return nullptr;
}

bool TBoardHighlight::hasEntryIn(TMenuItem *menu) const
{
  for (int i = 0; i < menu->Count(); ++i) {
    if (menu->Items(i)->Caption() == title_)
      return true;
  }
  return false;
}

TMenuItem *TBoardHighlight::ownEntry() const
{
  // Every top-level menu of the kind's caption is searched, in order: one
  // put in by hand may stand before the one the circles made.
  if (!linkedMenu_)
    return nullptr;
  const QString caption = TypeCaption(highlightType_);
  TMenuItem *bar = linkedMenu_->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem *menu = bar->Items(i);
    if (menu->Caption() != caption)
      continue;
    for (int j = 0; j < menu->Count(); ++j) {
      if (menu->Items(j)->Caption() == title_)
        return menu->Items(j);
    }
  }
  return nullptr;
}

void TBoardHighlight::BuildMenuEntry()
{
  if (!linkedMenu_)
    return;
  TComponent *owner = linkedMenu_->Owner();
  TMenuItem *menu = typeMenu();
  if (!menu) {
    menu = new TMenuItem(owner);
    menu->setObjectName(UniqueComponentName(owner, SetupCtrls::KindOf(highlightType_).BaseName));
    menu->SetCaption(TypeCaption(highlightType_));
    TMenuItem *bar = linkedMenu_->Items();
    const QStringList before = SetupCtrls::CaptionsBefore(highlightType_);
    int position = bar->Count();
    for (int i = 0; i < bar->Count(); ++i) {
      if (before.contains(bar->Items(i)->Caption())) {
        position = i;
        break;
      }
    }
    bar->Insert(position, menu);
  } else if (hasEntryIn(menu)) {
    return; // a linked circle made the entry
  }
  if (title_.isEmpty())
    return;
  auto *entry = new TMenuItem(owner);
  // A title with no letter gives no identifier: the kind's name stands in,
  // since a bare number is no name.
  const QString base = identTitle_.isEmpty() ? SetupCtrls::KindOf(highlightType_).BaseName : identTitle_;
  entry->setObjectName(UniqueComponentName(owner, base));
  entry->SetCaption(title_);
  entry->OnClick = [this](TComponent *sender) { MenuItemClick(sender); };
  menu->Add(entry);
}

void TBoardHighlight::SetMenuCheck(bool value)
{
  if (TMenuItem *entry = ownEntry())
    entry->SetChecked(value);
  // Every pinning and closing passes here; a closing window is still shown
  // until its close ends, so screen readers hear of it once back in the loop.
  QueueCall(this, [this] { TellPinnedChanged(); });
}

void TBoardHighlight::MenuItemClick(TComponent *Sender)
{
  auto *item = IsClass(Sender, "TMenuItem") ? static_cast<TMenuItem *>(Sender) : nullptr;
  if (item && item->Checked()) {
    if (popup_) {
      popup_->Close();
    } else if (ParentIsBoard()) {
      for (TBoardHighlight *circle : LinkedCircles()) {
        if (circle->popup_)
          circle->MenuItemClick(Sender);
      }
    }
    return;
  }
  PointerEnter(0);
  PinPopup();
  PointerLeave(0);
}

void TBoardHighlight::step(int direction)
{
  TMenuItem *entry = ownEntry();
  TMenuItem *menu = entry ? entry->ParentItem() : nullptr;
  if (!menu)
    return; // without a menu entry the window stays open
  const int n = menu->Count();
  const int j = menu->IndexOf(entry);
  const int target = direction < 0 ? (j == 0 ? n - 1 : j - 1) : (j == n - 1 ? 0 : j + 1);
  if (popup_)
    popup_->Close();
  // Entries put in by hand may have no click event: nothing to open then.
  Raise(menu->Items(target)->OnClick, this);
}

void TBoardHighlight::PreviousClick(TComponent *)
{
  step(-1);
}

void TBoardHighlight::NextClick(TComponent *)
{
  step(+1);
}
