#pragma once
// What each kind of highlight circle looks like and where it is listed: one
// row per kind.

#include "SetupCtrls/SetupTypes.h"
#include "toolkit/core/Types.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace SetupCtrls {

struct THighlightKind {
  toolkit::TColor Tint;         // $00BBGGRR
  float Resting, Lit, Active;   // strength of the tint in each look
  const char *Caption;          // the kind's top-level menu, in English (MenuCaption says it)
  QString BaseName;             // the base of that menu's component name
  QList<THighlightType> Before; // the kinds whose menus this kind's menu goes in front of
};

const THighlightKind &KindOf(THighlightType type);

// The kind's top-level menu as the user reads it.
QString MenuCaption(THighlightType type);

// The top-level captions the kind's menu goes in front of: the menus of the
// kinds it comes before, and Help.
QStringList CaptionsBefore(THighlightType type);

} // namespace SetupCtrls
