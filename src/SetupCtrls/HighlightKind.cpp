#include "SetupCtrls/HighlightKind.h"

namespace SetupCtrls {

const THighlightKind &KindOf(THighlightType type)
{
  // In the order of the enumeration: options, settings, calibration. The
  // menus end up "&Settings", "&Calibration", "&Options", all before "&Help".
  static const THighlightKind kinds[] = {
      {0xFF0000, 0.25f, 0.5f, 1.0f, QStringLiteral("&Options"), QStringLiteral("Options"), {QStringLiteral("&Help")}},
      {0x00FFFF,
       0.5f,
       0.75f,
       1.0f,
       QStringLiteral("&Settings"),
       QStringLiteral("Settings"),
       {QStringLiteral("&Calibration"), QStringLiteral("&Options"), QStringLiteral("&Help")}},
      {0x0000FF,
       0.5f,
       0.75f,
       1.0f,
       QStringLiteral("&Calibration"),
       QStringLiteral("Calibration"),
       {QStringLiteral("&Options"), QStringLiteral("&Help")}},
  };
  const int index = int(type);
  return kinds[index >= 0 && index < 3 ? index : int(htSettings)];
}

} // namespace SetupCtrls
