#pragma once

#include "toolkit/core/Types.h"

#include <QFont>
#include <QMetaType>

class QWidget;
#include <QString>

namespace toolkit {

// A font as a stored description gives it: family, height in pixels (negative:
// character height) or size in points, colour, bold.
class TFont {
public:
  QString Name = QStringLiteral("MS Sans Serif");
  int Height = -11; // character height in pixels when negative
  TColor Color = clWindowText;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;

  void SetSize(int points); // points at 96 dots per inch
  int Size() const;
  QFont ToQFont() const;
  // The height of a line of text in this font, in pixels.
  int TextHeight() const;
};

// Applies font to widget: face, size, style and the colour of its text.
void ApplyFont(QWidget *widget, const TFont &font);

// The window fonts the program names are not on every machine: map each to
// the nearest face fontconfig offers with the same widths. Safe to call often.
void EnsureFontSubstitutes();
// Has fontconfig read its configuration and the list of fonts, once, with
// the memory that takes made sure of first: fontconfig crashes where an
// allocation fails while it reads them. Throws std::bad_alloc when the
// memory is not there.
void LoadFontList();

} // namespace toolkit

Q_DECLARE_METATYPE(toolkit::TFont)
