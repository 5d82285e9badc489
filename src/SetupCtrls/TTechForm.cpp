#include "SetupCtrls/TTechForm.h"

#include "toolkit/Memo.h"

using namespace toolkit;

TTechForm::TTechForm(QWidget *owner) : TTextWindow(owner)
{
  setObjectName("TechForm");
  SetCaption(QStringLiteral("Technical Support"));
}

void TTechForm::Build(const QString &text, TNotifyEvent closeClick)
{
  TechMemo = AddMemo("TechMemo");
  TechMemo->SetLines(text.split(QStringLiteral("\r\n")));
  AddCloseButton(ButtonDesignedLeft, std::move(closeClick));
  FitAndAnchor(TechMemo, true);
}
