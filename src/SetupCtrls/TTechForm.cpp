#include "SetupCtrls/TTechForm.h"

#include "toolkit/core/Translation.h"
#include "toolkit/stdctrls/Memo.h"

using namespace toolkit;

TTechForm::TTechForm(TComponent *owner) : TTextWindow(owner)
{
  setObjectName("TechForm");
  //: the technical-support window's title
  SetCaption(Translate("TTechForm", "Technical Support"));
  // Placed by the window manager it may land over the main window's menu
  // bar and, staying on top, keep the menus out of reach: it opens centred
  // on the main window, as the instructions do.
  SetPosition(poMainFormCenter);
}

void TTechForm::Build(const QString &text, TNotifyEvent closeClick)
{
  TechMemo = AddMemo("TechMemo");
  TechMemo->SetLines(text.split(QStringLiteral("\r\n")));
  //: what a screen reader calls the technical-support text
  TechMemo->SetAccessibleName(Translate("TTechForm", "How to reach technical support"));
  AddCloseButton(ButtonDesignedLeft, std::move(closeClick));
  FitAndAnchor(TechMemo, true);
}
