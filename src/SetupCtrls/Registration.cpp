#include "SetupCtrls/Registration.h"

#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TRadioPanel.h"
#include "toolkit/ClassRegistry.h"

namespace SetupCtrls {

void RegisterClasses()
{
  using toolkit::ClassRegistry::RegisterWidget;
  toolkit::RegisterStandardClasses();
  RegisterWidget<TBoardImage>("TBoardImage");
  RegisterWidget<TBoardHighlight>("TBoardHighlight");
  RegisterWidget<TRadioPanel>("TRadioPanel");
}

} // namespace SetupCtrls
