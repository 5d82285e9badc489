#include "SetupCtrls/Registration.h"

#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTwoJumper.h"
#include "toolkit/streaming/ClassRegistry.h"

namespace SetupCtrls {

void RegisterClasses()
{
  using toolkit::ClassRegistry::RegisterWidget;
  toolkit::RegisterStandardClasses();
  RegisterWidget<TBoardImage>("TBoardImage");
  RegisterWidget<TBoardHighlight>("TBoardHighlight");
  RegisterWidget<TRadioPanel>("TRadioPanel");
  RegisterWidget<TDipSwitch>("TDipSwitch");
  RegisterWidget<TBaseAddress>("TBaseAddress");
  RegisterWidget<TTwoJumper>("TTwoJumper");
  toolkit::ClassRegistry::RegisterComponent<TSetupSupporter>("TSetupSupporter");
}

} // namespace SetupCtrls
