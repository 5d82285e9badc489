#include "SetupCtrls/HighlightKind.h"

#include "toolkit/core/Translation.h"

namespace SetupCtrls {

const THighlightKind &KindOf(THighlightType type)
{
  // In the order of the enumeration: options, settings, calibration. The
  // menus end up "&Settings", "&Calibration", "&Options", all before "&Help".
  static const THighlightKind kinds[] = {
      //: the main window's menu of the circles on the card's options
      {0xFF0000, 0.25f, 0.5f, 1.0f, TRANSLATABLE("HighlightKind", "&Options"), QStringLiteral("Options"), {}},
      //: the main window's menu of the circles on the card's settings
      {0x00FFFF,
       0.5f,
       0.75f,
       1.0f,
       TRANSLATABLE("HighlightKind", "&Settings"),
       QStringLiteral("Settings"),
       {htCalibration, htOptions}},
      //: the main window's menu of the circles on calibrating the card
      {0x0000FF,
       0.5f,
       0.75f,
       1.0f,
       TRANSLATABLE("HighlightKind", "&Calibration"),
       QStringLiteral("Calibration"),
       {htOptions}},
  };
  const int index = int(type);
  return kinds[index >= 0 && index < 3 ? index : int(htSettings)];
}

QString MenuCaption(THighlightType type)
{
  return toolkit::Translate("HighlightKind", KindOf(type).Caption);
}

QStringList CaptionsBefore(THighlightType type)
{
  QStringList captions;
  for (const THighlightType other : KindOf(type).Before)
    captions << MenuCaption(other);
  // The Help menu's caption as the main window's description gives it, in
  // the same context: it reads in the user's language as that menu does.
  return captions << toolkit::Translate("MainForm.Help1", "&Help");
}

} // namespace SetupCtrls
