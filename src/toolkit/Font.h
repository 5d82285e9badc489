#pragma once

#include "toolkit/Types.h"

#include <QFont>
#include <QString>

namespace toolkit {

// A font named as the documents name it: family, height in pixels (negative:
// character height) or size in points, colour, bold.
class TFont {
public:
  QString Name = QStringLiteral("MS Sans Serif");
  int Height = -11; // character height in pixels when negative
  TColor Color = clWindowText;
  bool Bold = false;

  void SetSize(int points); // points at 96 dots per inch
  int Size() const;
  QFont ToQFont() const;
};

// The window fonts the program names are not on every machine: map each to
// the nearest face fontconfig offers with the same widths. Safe to call often.
void EnsureFontSubstitutes();

} // namespace toolkit
