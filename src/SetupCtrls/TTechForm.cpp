#include "SetupCtrls/TTechForm.h"

#include "toolkit/Button.h"
#include "toolkit/Memo.h"

using namespace toolkit;

TTechForm::TTechForm(QWidget *owner) : TForm(owner)
{
  setObjectName("TechForm");
  SetCaption(QStringLiteral("Technical Support"));
  SetFormStyle(fsStayOnTop);
  SetPosition(poDefault);
}

void TTechForm::Build(const QString &text, TNotifyEvent closeClick)
{
  TechMemo = new TMemo;
  TechMemo->SetName("TechMemo");
  TechMemo->SetParent(this);
  TechMemo->SetBounds(MemoLeft, MemoTop, MemoWidth, MemoHeight);
  TechMemo->SetReadOnly(true);
  TechMemo->SetLines(text.split(QStringLiteral("\r\n")));

  CloseButton = new TButton;
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  CloseButton->SetBounds(ButtonDesignedLeft, ButtonTop, ButtonWidth, ButtonHeight);
  CloseButton->SetCaption(QStringLiteral("Close"));
  CloseButton->SetTabOrder(0);
  CloseButton->SetCancel(true);
  CloseButton->OnClick = std::move(closeClick);

  FitToControls();
  TechMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
  CloseButton->SetBounds((ClientWidth() - ButtonWidth) / 2, ButtonTop, ButtonWidth, ButtonHeight);
  CloseButton->SetAnchors(TAnchors(akBottom));
}
