#include "SetupCtrls/TTechForm.h"

#include "toolkit/stdctrls/Memo.h"

using namespace toolkit;

TTechForm::TTechForm(TComponent *owner) : TTextWindow(owner)
{
  setObjectName("TechForm");
  SetCaption(QStringLiteral("Technical Support"));
  // Placed by the window manager it may land over the main window's menu
  // bar and, staying on top, keep the menus out of reach: it opens centred
  // on the main window, as the instructions do.
  SetPosition(poMainFormCenter);
}

void TTechForm::Build(const QString &text, TNotifyEvent closeClick)
{
  TechMemo = AddMemo("TechMemo");
  TechMemo->SetLines(text.split(QStringLiteral("\r\n")));
  TechMemo->SetAccessibleName(QStringLiteral("How to reach technical support"));
  AddCloseButton(ButtonDesignedLeft, std::move(closeClick));
  FitAndAnchor(TechMemo, true);
}
