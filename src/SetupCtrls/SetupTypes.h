#pragma once
// Types the set-up controls share.

#include "toolkit/core/Types.h"

namespace SetupCtrls {
Q_NAMESPACE

// How a switch or jumper picture turns its upright drawing on the screen.
enum TOrientationType : quint8 { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)

// The kind of part a highlight circle marks: its tint, its menu, its
// popup window's Tag (the ordinal).
enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)

} // namespace SetupCtrls

using SetupCtrls::THighlightType;
using SetupCtrls::TOrientationType;
using enum SetupCtrls::THighlightType;
using enum SetupCtrls::TOrientationType;
