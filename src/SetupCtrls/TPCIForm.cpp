#include "SetupCtrls/TPCIForm.h"

#include "toolkit/core/Translation.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/stdctrls/Memo.h"

using namespace toolkit;

TPCIForm::TPCIForm(TComponent *owner) : TTextWindow(owner)
{
  setObjectName("PCIForm");
}

void TPCIForm::Build(const QString &cardName, TNotifyEvent closeClick)
{
  //: the title of the window listing the installed cards; %1 is the card's name
  SetCaption(Translate("TPCIForm", "%1 Cards installed").arg(cardName));
  PCIMemo = AddMemo("PCIMemo");
  TFont font;
  font.Name = QStringLiteral("Tahoma");
  font.SetSize(MemoPoints);
  font.Bold = true;
  PCIMemo->SetFont(font);
  // Placed by the outer width before fitting, and left there.
  AddCloseButton((Width() - ButtonWidth) / 2, std::move(closeClick));
  FitAndAnchor(PCIMemo, false);
}
