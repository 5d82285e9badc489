/*
 * Gives derived windows the shared pieces they assemble themselves from: the memo, then the Close
 * button, then the fitting, which dereferences CloseButton and so must come after AddCloseButton.
 */
#include "SetupCtrls/TTextWindow.h"

#include "toolkit/core/Translation.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/Memo.h"

using namespace toolkit;

TTextWindow::TTextWindow(TComponent *owner) : TForm(owner)
{
  SetFormStyle(fsStayOnTop);
  // Only a starting value: a derived constructor runs later and may replace it, as TTechForm does
  // with poMainFormCenter.
  SetPosition(poDefault);
}

TMemo *TTextWindow::AddMemo(const QString &memoName)
{
  auto *memo = new TMemo(this);
  memo->SetName(memoName);
  memo->SetParent(this);
  memo->SetBounds(MemoLeft, MemoTop, MemoWidth, MemoHeight);
  memo->SetReadOnly(true);
  return memo;
}

void TTextWindow::AddCloseButton(int closeLeft, TNotifyEvent closeClick)
{
  CloseButton = new TButton(this);
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  CloseButton->SetBounds(closeLeft, ButtonTop, ButtonWidth, ButtonHeight);
  //: the button that puts the window away
  CloseButton->SetCaption(Translate("TTextWindow", "Close"));
  CloseButton->SetTabOrder(0);
  CloseButton->SetCancel(true);
  CloseButton->OnClick = std::move(closeClick);
}

void TTextWindow::FitAndAnchor(TMemo *memo, bool recentreClose)
{
  FitToControls();
  memo->SetAnchors(akLeft | akTop | akRight | akBottom);
  // The left edge is worked out from the client width after fitting, so this must follow
  // FitToControls: a width of 321 gives (321 - 73) / 2 = 124.
  if (recentreClose)
    CloseButton->SetBounds((ClientWidth() - ButtonWidth) / 2, ButtonTop, ButtonWidth, ButtonHeight);
  CloseButton->SetAnchors(TAnchors(akBottom));
}
