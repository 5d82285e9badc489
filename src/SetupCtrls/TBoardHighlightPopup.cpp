// The circle's popup steps: the window it opens when the pointer rests on it,
// pins on a click and closes with Done, its close box or the pointer leaving.

#include "SetupCtrls/TBoardHighlight.h"

#include "SetupCtrls/TPopupForm.h"
#include "toolkit/core/Component.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/stdctrls/Button.h"

using namespace toolkit;

bool TBoardHighlight::linkedWindowExists() const
{
  // A linked circle's window serves the whole group: a group never has two.
  for (TForm *form : Screen::Forms()) {
    if (form->Caption() == plainTitle_ && form->Tag == int(highlightType_))
      return true;
  }
  return false;
}

void TBoardHighlight::ShowPopup()
{
  if (popup_) {
    if (!popup_->Visible())
      pinned_ = false;
    popup_->Show();
    popup_->BringToFront();
    return;
  }
  if (linkedWindowExists())
    return;
  pinned_ = false;
  popup_ = new TPopupForm(this);
  popup_->OnActiveChange = [this](bool active) { SetPopupActive(active, true); };
  popup_->OnClose = [this](TComponent *sender, TCloseAction &action) { PopupClosed(sender, action); };
  popup_->Build(radioPanel_, plainTitle_, int(highlightType_));
  popup_->PreviousButton->OnClick = [this](TComponent *sender) { PreviousClick(sender); };
  popup_->NextButton->OnClick = [this](TComponent *sender) { NextClick(sender); };
  popup_->DoneButton->OnClick = [this](TComponent *sender) { DoneClick(sender); };
  popup_->PlaceOver(Parent());
  popup_->ShowFocused();
}

void TBoardHighlight::PinPopup()
{
  if (popup_) {
    pinned_ = true;
    SetMenuCheck(true);
  }
  if (ParentIsBoard()) {
    for (TBoardHighlight *circle : LinkedCircles())
      circle->PinOwnPopup();
  }
}

void TBoardHighlight::PinOwnPopup()
{
  if (!popup_)
    return;
  pinned_ = true;
  SetMenuCheck(true);
  popup_->BringToFront();
}

void TBoardHighlight::PopupClosed(TComponent *, TCloseAction &)
{
  // The window clears its own CloseOnLeave as it closes.
  SetMenuCheck(false);
  Unlight();
  if (ParentIsBoard()) {
    for (TBoardHighlight *circle : LinkedCircles())
      circle->Unlight();
  }
  // The close action stays at hiding the window.
}

void TBoardHighlight::DoneClick(TComponent *)
{
  if (popup_)
    popup_->Close();
}
