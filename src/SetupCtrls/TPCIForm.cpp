#include "SetupCtrls/TPCIForm.h"

#include "toolkit/Button.h"
#include "toolkit/Font.h"
#include "toolkit/Memo.h"

using namespace toolkit;

TPCIForm::TPCIForm(QWidget *owner) : TForm(owner)
{
  setObjectName("PCIForm");
  SetFormStyle(fsStayOnTop);
  SetPosition(poDefault);
}

void TPCIForm::Build(const QString &cardName, TNotifyEvent closeClick)
{
  SetCaption(cardName + QStringLiteral(" Cards installed"));
  PCIMemo = new TMemo;
  PCIMemo->SetName("PCIMemo");
  PCIMemo->SetParent(this);
  PCIMemo->SetBounds(MemoLeft, MemoTop, MemoWidth, MemoHeight);
  TFont font;
  font.Name = QStringLiteral("Tahoma");
  font.SetSize(MemoPoints);
  font.Bold = true;
  PCIMemo->SetFont(font);
  PCIMemo->SetReadOnly(true);

  // Placed by the outer width before fitting, and left there.
  CloseButton = new TButton;
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  CloseButton->SetBounds((Width() - ButtonWidth) / 2, ButtonTop, ButtonWidth, ButtonHeight);
  CloseButton->SetCaption(QStringLiteral("Close"));
  CloseButton->SetTabOrder(0);
  CloseButton->SetCancel(true);
  CloseButton->OnClick = std::move(closeClick);

  FitToControls();
  PCIMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
  CloseButton->SetAnchors(TAnchors(akBottom));
}
