/*
 * Resolves colour values and colour names to fixed RGB. ToQColor goes through ColorToRGB, so
 * system colours are settled before the channels are split.
 */
#include "toolkit/core/Types.h"

#include <QHash>

namespace toolkit {

TColor ColorToRGB(TColor color)
{
  if ((color & clSystemColor) == 0)
    return color & 0xFFFFFF;
  // The low byte picks the system colour: clBtnFace carries 15 and gives 0xF0F0F0. An unlisted
  // index gives black.
  switch (color & 0xFF) {
  case 5: // window background
    return 0xFFFFFF;
  case 8: // window text
    return 0x000000;
  case 15: // button face: the light grey of classic dialogs
    return 0xF0F0F0;
  default:
    return 0x000000;
  }
}

QColor ToQColor(TColor color)
{
  const TColor rgb = ColorToRGB(color);
  // Red sits in the lowest byte, so clMaroon, 0x000080, becomes QColor(128, 0, 0).
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

bool IdentToColor(const QString &ident, TColor &color)
{
  static const QHash<QString, TColor> names = {
      {"clblack", clBlack},     {"clmaroon", clMaroon},         {"clgreen", clGreen},   {"clgray", clGray},
      {"clred", clRed},         {"clyellow", clYellow},         {"clblue", clBlue},     {"clwhite", clWhite},
      {"clbtnface", clBtnFace}, {"clwindowtext", clWindowText}, {"clwindow", clWindow}, {"clnone", clNone},
  };
  // The keys are stored in lower case, so the lookup must fold ident too. On failure color is left
  // untouched.
  const auto it = names.find(ident.toLower());
  if (it == names.end())
    return false;
  color = *it;
  return true;
}

} // namespace toolkit
