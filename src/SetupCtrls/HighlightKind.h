#pragma once
// What each kind of highlight circle looks like and where it is listed: one
// row per kind.

#include "SetupCtrls/SetupTypes.h"
#include "toolkit/core/Types.h"

#include <QString>
#include <QStringList>

namespace SetupCtrls {

struct THighlightKind {
  toolkit::TColor Tint;       // $00BBGGRR
  float Resting, Lit, Active; // strength of the tint in each look
  QString Caption;            // the kind's top-level menu
  QString BaseName;           // the base of that menu's component name
  QStringList Before;         // top-level captions the kind's menu goes in front of
};

const THighlightKind &KindOf(THighlightType type);

} // namespace SetupCtrls
