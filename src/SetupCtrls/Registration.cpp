/*
 * Registers the toolkit's standard classes and then the seven set-up controls, each under a string
 * written out by hand.
 */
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
  using toolkit::ClassRegistry::RegisterClass;
  toolkit::RegisterStandardClasses();
  // The string is not derived from the type, so renaming a class leaves its registered name
  // unchanged until this line is edited too.
  RegisterClass<TBoardImage>("TBoardImage");
  RegisterClass<TBoardHighlight>("TBoardHighlight");
  RegisterClass<TRadioPanel>("TRadioPanel");
  RegisterClass<TDipSwitch>("TDipSwitch");
  RegisterClass<TBaseAddress>("TBaseAddress");
  RegisterClass<TTwoJumper>("TTwoJumper");
  RegisterClass<TSetupSupporter>("TSetupSupporter");
}

} // namespace SetupCtrls
